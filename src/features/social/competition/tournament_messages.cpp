#include "features/social/competition/tournament_messages.h"

#include <string>
#include <vector>

#include "features/social/competition/npc_role_pick.h"
#include "features/social/competition/tournament_forms.h"
#include "features/social/competition/tournament_prize_form.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"

namespace {

constexpr uint8_t kCompetitionCode = 169;
constexpr size_t kMaxPrizeItems = 8;

std::string TmG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The event-role slots 1..10 from (role id, state) records, in order from
// slot 1. A record past the tenth slot or a negative id ends the message;
// the slots written before it keep their values. Returns the number of
// records with a role id other than 0.
int32_t TmFillSlots(TNetMsgReader& body) {
  if (!qel_SceneCtrl) return body.Skip(body.Remaining()), 0;
  auto& slots = qel_SceneCtrl->FNpcRolePicks;
  int32_t taken = 0;
  for (size_t slot = 1; !body.AtEnd(); ++slot) {
    if (slot >= slots.size()) throw ERangeError("event-role slots: more than ten records");
    const int32_t id = body.ReadInt32();
    if (id < 0) throw ERangeError("event-role slots: negative role id");
    slots[slot].RoleId = id;
    if (id != 0) ++taken;
    slots[slot].Role = body.ReadByte();
  }
  return taken;
}

// Each (role id, state) record sets the state of the first slot holding
// that id; a record whose id is in no slot changes nothing.
void TmUpdateSlots(TNetMsgReader& body) {
  while (!body.AtEnd()) {
    const int32_t id = body.ReadInt32();
    const uint8_t state = body.ReadByte();
    if (!qel_SceneCtrl) continue;
    auto& slots = qel_SceneCtrl->FNpcRolePicks;
    for (size_t i = 1; i < slots.size(); ++i) {
      if (slots[i].RoleId >= 0 && slots[i].RoleId == id) {
        slots[i].Role = state;
        break;
      }
    }
  }
}

// The NPC-role tournament's edition summary, written straight into the
// open window's lines: editions held, the current edition, and the names
// of the top eight when any follow.
void TmEditionSummary(TNetMsgReader& body) {
  Tdosk_NpcRaceForm* w = Dosk_NpcRaceForm1;
  if (!w) return body.Skip(body.Remaining());
  w->FLines.clear();
  const uint16_t held = body.ReadWord();
  const uint16_t current = body.ReadWord();
  w->AddLine(TmG("已经办 ") + std::to_string(held) + TmG("几届"));
  w->AddLine(TmG("  第") + std::to_string(current) + TmG("几届"));
  if (!body.AtEnd()) w->AddLine(TmG("前八强名单"));
  while (!body.AtEnd()) {
    const std::string name = body.ReadString8();
    if (w->FLines.size() < Tqel_RaceFormBase::kMaxLines) w->AddLine(TmG("队员: ") + name);
  }
}

void TmOpenRolePick(int32_t players) {
  if (!qel_SceneCtrl || Dosk_SelectNpcRole1) return;
  Dosk_SelectNpcRole1 = new Tdosk_SelectNpcRole();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(Dosk_SelectNpcRole1);
  Dosk_SelectNpcRole1->Open(players == 1 ? 1 : 0);
}

void HandleTournamentMessage(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 5: {
      body.ReadByte();
      const uint8_t kind = body.ReadByte();
      const std::string rest = body.ReadRest();
      if (kind == 0) return TellPlayerUtf8("目前未办比赛或报名结束");
      if (kind > 4 || !qel_WugonRaceForm) return;
      Tqel_WugonRaceForm& w = *qel_WugonRaceForm;
      if (kind == 1) w.FillOwnSchedule(rest);
      if (kind == 2) w.FillPlayerSchedule(rest);
      if (kind == 3) w.FillTopEight(rest);
      if (kind == 4) w.FillResults(rest);
      return;
    }
    case 6:
    case 9: {
      const uint16_t sect = sub == 9 ? body.ReadWord() : 0;
      const uint16_t held = body.ReadWord();
      const uint16_t shown = body.ReadWord();
      const std::string names = body.ReadRest();
      if (held == 0) return TellPlayerUtf8("目前未办比赛或报名结束");
      if (held < shown) return TellPlayerUtf8("欲查询届数尚未举办");
      if (sub == 6) return WugonHistoryForm().ShowResults(held, shown, names);
      // A sect without a name has no board: nothing is made for it.
      if (RaceSectName(sect).empty()) return;
      FactionHistoryForm().ShowResults(sect, held, names, shown);
      return;
    }
    case 7: {
      const uint8_t division = body.ReadByte();
      const uint8_t status = body.ReadByte();
      if (status == 9) return TellPlayerUtf8("选择奖品之时限已过");
      if (status == 10) return TellPlayerUtf8("你不是前三名");
      Tqel_PrizeForm& w = PrizeForm();
      w.ClearSlots();
      // The prizes follow to the end; a ninth one, or half of one, ends
      // the message with the window left empty.
      std::vector<uint16_t> items;
      while (!body.AtEnd()) {
        if (items.size() == kMaxPrizeItems) throw ERangeError("prize choice: more than eight items");
        items.push_back(body.ReadWord());
      }
      w.ShowPrizes(static_cast<int32_t>(items.size()), items, division);
      if (qel_MenuHandler) qel_MenuHandler->SetFocus(&w);
      w.SetVisible(true);
      return;
    }
    case 8: {
      const uint16_t sect = body.ReadWord();
      const uint8_t kind = body.ReadByte();
      const std::string rest = body.ReadRest();
      if (kind == 0) return TellPlayerUtf8("未有比赛或查无此人");
      Tqel_FactionRaceForm* w = qel_FactionRaceForm;
      if (!w || w->FSect != sect) return;
      if (kind == 1) w->FillOwnSchedule(rest);
      if (kind == 2) w->FillPlayerSchedule(rest);
      if (kind == 3) w->FillResults(rest);
      return;
    }
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19: {
      const std::string rest = body.ReadRest();
      Tdosk_NpcRaceForm* w = Dosk_NpcRaceForm1;
      if (!w) return;
      if (sub == 14) w->FillOwnSchedule(rest);
      if (sub == 15) w->FillOtherSchedule(rest);
      if (sub == 16) w->FillTopEight(rest);
      if (sub == 17) w->FillResults(rest);
      if (sub == 18) w->FillTeamMembers(rest);
      if (sub == 19) w->FillTeamList(rest);
      return;
    }
    case 20:
      return TmEditionSummary(body);
    case 21:
      return TmOpenRolePick(TmFillSlots(body));
    case 22:
      return TmUpdateSlots(body);
    case 23: {
      const uint8_t role = body.ReadByte();
      if (role < 1 || role > kNpcRoleCount) throw ERangeError("role choice: role number out of range");
      TellPlayer(TmG("選擇 ") + DOSK_NpcMartial()[role - 1u].HeroName + TmG("失败,已有人使用"), 2);
      body.ReadRest();
      return;
    }
    case 24:
      body.ReadByte();
      if (qel_SceneCtrl) qel_SceneCtrl->FNpcRolePicks.fill({});
      TmFillSlots(body);
      return;
    default:
      body.ReadRest();
      return;
  }
}

}  // namespace

void RegisterTournamentMessages(TClientRegistry& registry) {
  registry.AddSubRoute(kCompetitionCode, 5, 9, &HandleTournamentMessage,
                       "HandleCompetitionMessage");
  registry.AddSubRoute(kCompetitionCode, 14, 24, &HandleTournamentMessage,
                       "HandleCompetitionMessage");
}
