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
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"

namespace {

constexpr uint8_t kCompetitionCode = 169;
constexpr size_t kMaxPrizeItems = 8;

// The pick table from (role id, role) pairs: whole pairs only, entries 1..10.
void TmFillPicks(TNetMsgReader& body, bool clearFirst) {
  if (!qel_SceneCtrl) return body.Skip(body.Remaining());
  auto& picks = qel_SceneCtrl->FNpcRolePicks;
  if (clearFirst) picks.fill({});
  for (size_t i = 1; i < picks.size() && body.Remaining() >= 5; ++i) {
    const int32_t id = body.ReadInt32();
    picks[i] = {id, body.ReadByte()};
  }
  body.ReadRest();
}

void TmUpdatePicks(TNetMsgReader& body) {
  if (!qel_SceneCtrl) return body.Skip(body.Remaining());
  auto& picks = qel_SceneCtrl->FNpcRolePicks;
  for (size_t n = 0; n < 10 && body.Remaining() >= 5; ++n) {
    const int32_t id = body.ReadInt32();
    const uint8_t role = body.ReadByte();
    for (size_t i = 1; i < picks.size(); ++i)
      if (picks[i].RoleId == id && id != 0) picks[i].Role = role;
  }
  body.ReadRest();
}

void TmOpenRolePick() {
  if (!qel_SceneCtrl || Dosk_SelectNpcRole1) return;
  int32_t players = 0;
  for (size_t i = 1; i < qel_SceneCtrl->FNpcRolePicks.size(); ++i)
    if (qel_SceneCtrl->FNpcRolePicks[i].RoleId != 0) ++players;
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
      std::vector<uint16_t> items;
      while (body.Remaining() >= 2 && items.size() < kMaxPrizeItems)
        items.push_back(body.ReadWord());
      body.ReadRest();
      if (status == 9) return TellPlayerUtf8("选择奖品之时限已过");
      if (status == 10) return TellPlayerUtf8("你不是前三名");
      Tqel_PrizeForm& w = PrizeForm();
      w.ClearSlots();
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
    case 19:
    case 20: {
      const std::string rest = body.ReadRest();
      Tdosk_NpcRaceForm* w = Dosk_NpcRaceForm1;
      if (!w) return;
      if (sub == 14) w->FillOwnSchedule(rest);
      if (sub == 15) w->FillOtherSchedule(rest);
      if (sub == 16) w->FillTopEight(rest);
      if (sub == 17) w->FillResults(rest);
      if (sub == 18) w->FillTeamMembers(rest);
      if (sub == 19) w->FillTeamList(rest);
      if (sub == 20) {
        // Lines of the server's own: each a length byte and its text.
        w->FLines.clear();
        TRaceReply r(rest);
        std::string line;
        while (w->FLines.size() < Tqel_RaceFormBase::kMaxLines && r.Name(line)) w->AddLine(line);
      }
      return;
    }
    case 21:
      TmFillPicks(body, true);
      return TmOpenRolePick();
    case 22:
      if (Dosk_SelectNpcRole1) return TmUpdatePicks(body);
      body.ReadRest();
      return;
    case 23:
      body.ReadRest();
      return TellPlayerUtf8("此角色已有人使用");
    case 24:
      if (Dosk_SelectNpcRole1) return TmFillPicks(body, true);
      body.ReadRest();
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
