#include "handlers/competition_messages.h"

#include "app/stage_ctrl.h"
#include "handlers/handler_seams.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "scene/scene_ctrl.h"
#include "windows/control_form.h"
#include "windows/prompt_builder.h"
#include "world/role/role.h"
#include "world/map_view/gush_items.h"
#include "world/role/guardian_gods.h"

namespace {
// A chest bursts: the items it throws out fly to their landing points.
constexpr uint8_t kSubBurst = 211;
// The special arts' low-cost switches: value 1 sets the first, 2 clears it,
// 3 sets the second, 4 clears it.
constexpr uint8_t kSubLowCost = 47;
// The event switch of the attribute weapons on the link.
constexpr uint8_t kSubAttributeWeaponEvent = 195;
// The server is done with the scene effect that waits on it (an accepted
// offer, an event service): the queue moves on.
constexpr uint8_t kSubEffectDone = 113;
// Both guardian gods' records.
constexpr uint8_t kSubGuardianGods = 186;
// A list prompt of the server: its first byte names the prompt kind.
constexpr uint8_t kSubClaimLists = 151;
// The true-martial values: a counter number, its value, and the list when
// the last counter came.
constexpr uint8_t kTrueMartialKind = 45;
constexpr uint8_t kLastTrueMartialCounter = 7;
// Kinds 46..60 are the claim flags and event records.
constexpr uint8_t kFirstClaimKind = 46, kLastClaimKind = 60;
// The map event's foe counter on the control bar: the event starts (active,
// phase, shown flag, foe kind), the remaining count (u16), the phase
// changes (phase, active).
constexpr uint8_t kSubEventStart = 100, kSubEventCount = 102, kSubEventPhase = 103;

bool EventCounter(uint8_t sub, TNetMsgReader& body) {
  if (sub != kSubEventStart && sub != kSubEventCount && sub != kSubEventPhase) return false;
  // Read whole before the bar changes, so a short body changes nothing.
  if (sub == kSubEventStart) {
    const uint8_t active = body.ReadByte(), phase = body.ReadByte(), shown = body.ReadByte(),
                  kind = body.ReadByte();
    if (!qel_ControlForm) return true;
    qel_ControlForm->FEventActive = active;
    qel_ControlForm->FEventPhase = phase;
    qel_ControlForm->FEventShown = shown;
    qel_ControlForm->FEventKind = kind;
  } else if (sub == kSubEventCount) {
    const uint16_t count = body.ReadWord();
    if (qel_ControlForm) qel_ControlForm->FEventCount = count;
  } else {
    const uint8_t phase = body.ReadByte(), active = body.ReadByte();
    if (!qel_ControlForm) return true;
    qel_ControlForm->FEventPhase = phase;
    qel_ControlForm->FEventActive = active;
  }
  return true;
}

void ClaimLists(Tqel_StageCtrl& stage, int code, TNetMsgReader& body) {
  const uint8_t kind = body.AtEnd() ? 0 : body.ReadByte();
  std::string rest = body.ReadRest();
  if (kind == kTrueMartialKind) {
    if (rest.empty()) return;
    const uint8_t counter = static_cast<uint8_t>(rest[0]);
    rest.erase(0, 1);
    if (counter >= 1 && counter <= kLastTrueMartialCounter && rest.size() >= 2 && qel_Role1)
      qel_Role1->FEventCounters[counter - 1] =
          static_cast<uint16_t>(static_cast<uint8_t>(rest[0]) | static_cast<uint8_t>(rest[1]) << 8);
    if (counter < kLastTrueMartialCounter) return;
  } else if (kind >= kFirstClaimKind && kind <= kLastClaimKind) {
    // SEAM: the claim flags and event records of kinds 46..60 come with
    // the rewards that read them.
    TNetMsgReader again(rest);
    HandlerSeam(stage, code, again);
    return;
  } else if (kind != 0) {
    // The other kinds' data begins with the kind byte.
    rest.insert(rest.begin(), static_cast<char>(kind));
  }
  FillChoiceListByPrompt(0, kind, rest);
}
}  // namespace

void HandleCompetitionMessage(Tqel_StageCtrl& stage, int code, uint8_t sub, TNetMsgReader& body) {
  if (EventCounter(sub, body)) return;
  if (sub == kSubBurst) {
    THobb_GushItemMrg::EnsureGlobal().Burst(body.ReadRest());
    return;
  }
  if (sub == kSubLowCost) {
    const uint8_t value = body.ReadByte();
    if (value == 1 || value == 2) stage.FLowCostFlag1 = value == 1 ? 1 : 0;
    if (value == 3 || value == 4) stage.FLowCostFlag2 = value == 3 ? 1 : 0;
    return;
  }
  if (sub == kSubEffectDone) {
    if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
    return;
  }
  if (sub == kSubGuardianGods) return ReadGuardianGodRecords(body);
  if (sub == kSubClaimLists) {
    ClaimLists(stage, code, body);
    return;
  }
  if (sub == kSubAttributeWeaponEvent) {
    if (qel_Commute) qel_Commute->FEventFlag195 = 1;
    return;
  }
  // SEAM: the other competition messages come with their message families.
  HandlerSeam(stage, code, body);
}
