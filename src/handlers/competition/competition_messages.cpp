#include "handlers/competition/competition_messages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "app/reward_state.h"
#include "app/stage_ctrl.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "net/qel_msg_sender.h"
#include "world/lists/player_list.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/qel_util.h"
#include "features/tablegames/chance/chance_messages.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "handlers/competition/event_scenes.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "windows/dialogs/prompt_builder.h"
#include "world/role/role.h"
#include "world/map_view/gush_items.h"
#include "world/role/guardian_gods.h"

namespace {
constexpr uint8_t kCompetitionFamily = 169;
constexpr uint8_t kCouponResultKind = 58;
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
// Kinds 46..60 are the claim flags, reward counters and event records.
constexpr uint8_t kFirstClaimKind = 46, kLastClaimKind = 60;
// The general flags whole (5 bytes) or one (u16 number, on byte); the
// reward counters whole (15 bytes) or one (entry 1..5, kind, u16 value);
// the general flags' reset; the card slots whole (800 bytes) or one (u16);
// the card sets whole (50 bytes) or one (u16).
constexpr uint8_t kClaimFlags40Whole = 46, kClaimFlag40One = 47, kRewardCountersWhole = 48,
                  kRewardCounterOne = 49, kClaimFlags40Reset = 51, kCardSlotsWhole = 52,
                  kCardSlotOne = 53, kCardSetsWhole = 54, kCardSetOne = 55,
                  kEventRecordWhole = 57, kEventClock = 60;
// The claim answers that show a notice.
constexpr uint8_t kClaimTaken = 50, kClaimDone = 56, kClaimUsed = 59;
// The general flags the reset clears.
constexpr uint16_t kResetFlags = 32;
// The map event on the control bar: switched on or off (state, the
// player's side, the event mode), the remaining count (u16), the kind and
// active byte changed (kind, active).
constexpr uint8_t kSubEventStart = 100, kSubEventCount = 102, kSubEventPhase = 103;
// States 1..4 switch an event of that kind on, 0 switches it off; any
// other state changes nothing.
constexpr uint8_t kEventStates = 4;

// The own role restored in full (10), its worn slot 8 set (94) and the
// equipment strengthening table refilled (209).
constexpr uint8_t kSubRestoreAll = 10, kSubWornSlot8 = 94, kSubEnhanceRecipes = 209;
constexpr size_t kWornSlot8 = 8;
// Status counter 17 (from 0) outlives a full restore.
constexpr size_t kKeptStatusCounter = 17;

// Each handler's reader stands at its sub-code byte.
void CompetitionEventCounter(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  // Read whole before the bar changes, so a short body changes nothing.
  if (sub == kSubEventStart) {
    const uint8_t state = body.ReadByte(), side = body.ReadByte(), mode = body.ReadByte();
    if (!qel_ControlForm) return;
    Tqel_ControlForm& bar = *qel_ControlForm;
    // The side and the mode are also the foe counter's phase and shown
    // flag: the same two bytes of the event.
    if (state >= 1 && state <= kEventStates) {
      bar.FEventActive = 1;
      bar.FEventKind = state;
      bar.FEventSide = bar.FEventPhase = side;
      bar.FEventMode = bar.FEventShown = mode;
    } else if (state == 0) {
      bar.FEventSide = bar.FEventPhase = 0;
      bar.FEventMode = bar.FEventShown = 0;
      bar.FEventCount = 0;
    }
    SwitchEventNpcs(state, side);
  } else if (sub == kSubEventCount) {
    const uint16_t count = body.ReadWord();
    if (qel_ControlForm) qel_ControlForm->FEventCount = count;
  } else {
    const uint8_t kind = body.ReadByte(), active = body.ReadByte();
    if (!qel_ControlForm) return;
    qel_ControlForm->FEventKind = kind;
    qel_ControlForm->FEventActive = active;
  }
}

// Copies the whole array from the front of the data; a short data copies
// nothing and raises.
template <size_t N>
void TakeClaimArray(TNetMsgReader& data, std::array<uint8_t, N>& flags) {
  const std::string bytes = data.ReadBytes(N);
  std::copy(bytes.begin(), bytes.end(), flags.begin());
}

// The claim flags and reward counters (kinds 46..55); true when the kind
// was one of them.
bool ApplyClaimKind(Tqel_StageCtrl& stage, uint8_t kind, TNetMsgReader& data) {
  TRewardState& r = stage.FRewards;
  switch (kind) {
    case kClaimFlags40Whole:
      TakeClaimArray(data, r.ClaimFlags40);
      return true;
    case kClaimFlag40One: {
      const uint16_t n = data.ReadWord();
      SetClaimFlag40(stage, n, data.ReadByte());
      return true;
    }
    case kRewardCountersWhole: {
      const std::string bytes = data.ReadBytes(r.RewardCounters.size() * 3);
      for (size_t i = 0; i < r.RewardCounters.size(); ++i)
        r.RewardCounters[i] = {static_cast<uint8_t>(bytes[i * 3]),
                               static_cast<uint16_t>(static_cast<uint8_t>(bytes[i * 3 + 1]) |
                                                     static_cast<uint8_t>(bytes[i * 3 + 2]) << 8)};
      return true;
    }
    case kRewardCounterOne: {
      const uint8_t m = data.ReadByte();
      if (m < 1 || m > r.RewardCounters.size()) return true;
      // The kind byte is kept even when the value is missing.
      r.RewardCounters[m - 1u].Kind = data.ReadByte();
      r.RewardCounters[m - 1u].Value = data.ReadWord();
      return true;
    }
    case kClaimFlags40Reset:
      // Bits 1..32 counted plainly (bit b is bit b mod 8 of byte b div 8),
      // not by flag number: flags 1..7, 9..32 and 40 go, flag 8 stays.
      for (uint32_t bit = 1; bit <= kResetFlags; ++bit)
        SetBitField(r.ClaimFlags40, 1, bit, 0);
      return true;
    case kCardSlotsWhole:
      TakeClaimArray(data, r.ClaimFlags6400);
      return true;
    case kCardSlotOne:
      SetClaimFlag6400(stage, data.ReadWord(), 1);
      return true;
    case kCardSetsWhole:
      TakeClaimArray(data, r.ClaimFlags400);
      return true;
    case kCardSetOne:
      SetClaimFlag400(stage, data.ReadWord(), 1);
      return true;
    case kEventRecordWhole:
      TakeClaimArray(data, r.EventRecord);
      return true;
    case kEventClock: {
      const uint64_t bits = static_cast<uint64_t>(data.ReadInt64());
      std::memcpy(&r.EventClockDate, &bits, sizeof bits);
      r.EventClockTicks = qel_NowTime;
      return true;
    }
    default:
      return false;
  }
}

// The claim answers that are only a notice: already taken (50, byte 1),
// taken (56, byte 0) and used (59, byte 0); true when the kind was one.
bool ClaimNotice(uint8_t kind, TNetMsgReader& data) {
  static constexpr struct {
    uint8_t Kind, Byte;
    const char* Text;
  } kNotices[] = {
      {kClaimTaken, 1, "你已经拿过了!!"}, {kClaimDone, 0, "领取成功"}, {kClaimUsed, 0, "使用成功"}};
  for (const auto& n : kNotices) {
    if (n.Kind != kind) continue;
    if (data.ReadByte() == n.Byte)
      TellPlayerUtf8(n.Text);
    return true;
  }
  return false;
}

void CompetitionClaimLists(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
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
    TNetMsgReader data(rest);
    if (!ApplyClaimKind(stage, kind, data)) {
      if (kind == kCouponResultKind)
        // The coupon machine's result in the claim family.
        CouponSpinResult(data.ReadWord());
      else
        ClaimNotice(kind, data);
    }
    // The list of the kind from what is left. Of these kinds only 46 (the
    // special items claimed) has a list; the builder opens none above it.
    if (kind == kClaimFlags40Whole) FillChoiceListByPrompt(0, kind, data.ReadRest());
    return;
  } else if (kind != 0) {
    // The other kinds' data begins with the kind byte.
    rest.insert(rest.begin(), static_cast<char>(kind));
  }
  FillChoiceListByPrompt(0, kind, rest);
}

void CompetitionBurst(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  THobb_GushItemMrg::EnsureGlobal().Burst(body.ReadRest());
}

void CompetitionLowCost(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t value = body.ReadByte();
  if (value == 1 || value == 2) stage.FLowCostFlag1 = value == 1 ? 1 : 0;
  if (value == 3 || value == 4) stage.FLowCostFlag2 = value == 3 ? 1 : 0;
}

void CompetitionEffectDone(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
}

void CompetitionGuardianGods(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  ReadGuardianGodRecords(body);
}

void CompetitionWeaponEvent(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_Commute) qel_Commute->FEventFlag195 = 1;
}

// Jing, qi, shen and inner power at their maxima; the status counters
// cleared but one.
void RestoreAll(Tqel_Role& role) {
  role.FJing = role.FJingMax;
  role.FQi = role.FQiMax;
  role.FShen = role.FShenMax;
  role.FInnerPower = role.FInnerPowerMax;
  for (size_t i = 0; i < std::size(role.FStatus); ++i)
    if (i != kKeptStatusCounter) role.FStatus[i] = 0;
}

void CompetitionRestoreAll(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (qel_Role1) RestoreAll(*qel_Role1);
}

void CompetitionWornSlot8(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint16_t code = body.ReadWord();
  const uint16_t value = body.ReadWord();
  const uint8_t grade = body.ReadByte();
  if (!qel_Role1) return;
  WornEntry& slot = qel_Role1->FWorn[kWornSlot8];
  slot.ItemCode = code;
  slot.Value = value;
  slot.Grade = grade;
}

// Whole 47-byte records: one whose item code is listed replaces that entry,
// any other takes the next place while the table has room.
void CompetitionEnhanceRecipes(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  while (body.Remaining() >= kEnhanceRecipeRecordSize) {
    const std::string raw = body.ReadBytes(kEnhanceRecipeRecordSize);
    EnhanceRecipeRecord record;
    record.Code =
        static_cast<uint16_t>(static_cast<uint8_t>(raw[0]) | static_cast<uint8_t>(raw[1]) << 8);
    std::copy(raw.begin() + 2, raw.end(), record.Data);
    const int at = IndexOfEnhanceRecipe(record.Code);
    if (at >= 1) {
      qel_EnhanceRecipes[static_cast<size_t>(at - 1)] = record;
    } else if (qel_EnhanceRecipeCount < kMaxEnhanceRecipes) {
      qel_EnhanceRecipes[qel_EnhanceRecipeCount] = record;
      ++qel_EnhanceRecipeCount;
    }
  }
}

// The own role's event values: 59 and 192 a 16-bit value each, 150 two
// 32-bit values (0 or more) around a byte.
constexpr uint8_t kSubEventValue59 = 59, kSubEventValues150 = 150, kSubEventValue192 = 192;
// The event text entries: 214 fills them, 204 sets entry 0's value.
constexpr uint8_t kSubEventTextValue = 204, kSubEventTexts = 214;
constexpr int32_t kMaxEventTextValue = 0xFFFF;
// The event battle the server calls the player into.
constexpr uint8_t kSubEventBattle = 115;
constexpr uint32_t kEventBattleNumber = 17503;
// Event titles of players, the control bar's event arts, and ids for the
// stage controller's id list.
constexpr uint8_t kSubEventTitles = 193, kSubEventArts = 194, kSubStageIds = 208;
constexpr size_t kEventTitleRecordSize = 20, kEventArtRecordSize = 10;
constexpr uint8_t kEventTitleMax = 15;

void CompetitionEventValue(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  if (sub == kSubEventValues150) {
    const int32_t a = body.ReadInt32();
    const uint8_t b = body.ReadByte();
    const int32_t c = body.ReadInt32();
    if (a < 0 || c < 0 || !qel_Role1) return;
    qel_Role1->FEventValue150A = a;
    qel_Role1->FEventByte150 = b;
    qel_Role1->FEventValue150B = c;
    return;
  }
  const uint16_t value = body.ReadWord();
  if (!qel_Role1) return;
  if (sub == kSubEventValue59) qel_Role1->FEventValue59 = value;
  if (sub == kSubEventValue192) qel_Role1->FEventValue192 = value;
  if (sub == kSubEventTextValue) qel_Role1->FEventTexts[0].Value = value;
}

// 214: a count, then entry number, value (0..65535, in 32 bits) and text;
// a value out of range ends the message, the entries before stay.
void CompetitionEventTexts(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const uint8_t count = body.ReadByte();
  for (uint8_t r = 0; r < count; ++r) {
    const uint8_t entry = body.ReadByte();
    const int32_t value = body.ReadInt32();
    std::string text = body.ReadString();
    if (value < 0 || value > kMaxEventTextValue) return;
    if (!qel_Role1 || entry >= qel_Role1->FEventTexts.size()) continue;
    qel_Role1->FEventTexts[entry] = {std::move(text), static_cast<uint16_t>(value)};
  }
}

void CompetitionEventBattle(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (ZarnFight || !qel_MsgSender) return;
  static constexpr uint8_t kParams[5] = {1, 1, 0, 3, 0};
  qel_MsgSender->SendBattleRequest(0, kParams, 1, kEventBattleNumber, 0, 0, 0);
}

// 193: the titles of listed players; the last one given is kept with the
// player list too.
void CompetitionEventTitles(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  while (body.Remaining() >= kEventTitleRecordSize) {
    const int32_t id = body.ReadInt32();
    const uint8_t length = body.ReadByte();
    const std::string raw = body.ReadBytes(kEventTitleMax);
    if (id < 0) return;
    const int index = qel_Players ? qel_Players->IndexOfPlayer(id) : -1;
    Tqel_Player* player = index >= 0 ? qel_Players->GetPlayer(index) : nullptr;
    if (!player) continue;
    const std::string title = raw.substr(0, std::min<size_t>(length, kEventTitleMax));
    player->FEventTitle.Assign(title);
    qel_Players->FLastEventTitle = title;
  }
}

// 194: the control bar's three event arts: a held art takes the new
// values, another the first free slot; with none free it is dropped.
void CompetitionEventArts(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  while (body.Remaining() >= kEventArtRecordSize) {
    const int32_t art = body.ReadInt32();
    const uint16_t a = body.ReadWord();
    const int32_t b = body.ReadInt32();
    if (!qel_ControlForm) continue;
    auto& slots = qel_ControlForm->FEventArtSlots;
    auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.Id == art; });
    if (slot == slots.end())
      slot = std::find_if(slots.begin(), slots.end(), [](const auto& s) { return s.Id == 0; });
    if (slot == slots.end()) continue;
    *slot = {art, a, b, KFManager().GetSkillName(art)};
  }
}

// 208: ids appended to the stage controller's id list, 200 at most.
void CompetitionStageIds(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  body.ReadByte();
  while (body.Remaining() >= 4) {
    const int32_t id = body.ReadInt32();
    if (id < 0) return;
    const size_t at = static_cast<size_t>(std::max(stage.FExemptCount, 0));
    if (at >= stage.FExemptIds.size()) continue;
    stage.FExemptIds[at] = id;
    stage.FExemptCount = static_cast<int32_t>(at + 1);
  }
}

}  // namespace

void RegisterCompetitionMessages(TClientRegistry& registry) {
  static constexpr struct {
    uint8_t Sub;
    TMessageHandler Handler;
    const char* Name;
  } kRoutes[] = {
      {kSubLowCost, &CompetitionLowCost, "CompetitionLowCost"},
      {kSubEventStart, &CompetitionEventCounter, "CompetitionEventCounter"},
      {kSubEventCount, &CompetitionEventCounter, "CompetitionEventCounter"},
      {kSubEventPhase, &CompetitionEventCounter, "CompetitionEventCounter"},
      {kSubEffectDone, &CompetitionEffectDone, "CompetitionEffectDone"},
      {kSubClaimLists, &CompetitionClaimLists, "CompetitionClaimLists"},
      {kSubGuardianGods, &CompetitionGuardianGods, "CompetitionGuardianGods"},
      {kSubAttributeWeaponEvent, &CompetitionWeaponEvent, "CompetitionWeaponEvent"},
      {kSubBurst, &CompetitionBurst, "CompetitionBurst"},
      {kSubRestoreAll, &CompetitionRestoreAll, "RestoreAll"},
      {kSubWornSlot8, &CompetitionWornSlot8, "CompetitionWornSlot8"},
      {kSubEnhanceRecipes, &CompetitionEnhanceRecipes, "CompetitionEnhanceRecipes"},
      {kSubEventValue59, &CompetitionEventValue, "CompetitionEventValue"},
      {kSubEventValues150, &CompetitionEventValue, "CompetitionEventValue"},
      {kSubEventValue192, &CompetitionEventValue, "CompetitionEventValue"},
      {kSubEventTextValue, &CompetitionEventValue, "CompetitionEventValue"},
      {kSubEventTexts, &CompetitionEventTexts, "CompetitionEventTexts"},
      {kSubEventBattle, &CompetitionEventBattle, "CompetitionEventBattle"},
      {kSubEventTitles, &CompetitionEventTitles, "CompetitionEventTitles"},
      {kSubEventArts, &CompetitionEventArts, "CompetitionEventArts"},
      {kSubStageIds, &CompetitionStageIds, "CompetitionStageIds"},
  };
  for (const auto& r : kRoutes)
    registry.AddSubRoute(kCompetitionFamily, r.Sub, r.Sub, r.Handler, r.Name);
}
