#include "handlers/social/team_messages.h"

#include <string>

#include "battle/battle_messages.h"
#include "battle/zarn_fight.h"
#include "app/stage_ctrl.h"
#include "features/crafting/recipe_form.h"
#include "features/economy/trade/npc_store_form.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/morv_form.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/man_manager.h"

namespace {

std::string Tg(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

Tqel_Player* ListedPlayer(int32_t roleId) {
  return qel_Players ? qel_Players->GetPlayer(qel_Players->IndexOfPlayer(roleId)) : nullptr;
}

Tqel_Man* TeamManInView(int32_t roleId) {
  return qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(roleId)) : nullptr;
}

Tqel_Party* PartyOf(int16_t partyId) {
  return qel_Parties ? qel_Parties->GetParty(qel_Parties->IndexOfParty(partyId)) : nullptr;
}

bool IsOwn(const Tqel_StageCtrl& stage, int32_t roleId) {
  return roleId == stage.FOwnRoleId;
}

// A team message while the scene changes finds the men of the old map:
// the map teams are rebuilt from the parties once the new scene is ready.
void NoteTeamChange(Tqel_StageCtrl& stage) {
  if (qel_SceneCtrl && qel_SceneCtrl->FWaitSceneReady) stage.FTeamRebuildPending = true;
}

// The generic list dialog, a store window or the crafting recipe window.
bool IsBusyWindowOpen() {
  return (qel_MorvForm && qel_MorvForm->Visible) ||
         (qel_NpcStoreForm && qel_NpcStoreForm->Visible) ||
         (qel_ComChooseForm2 && qel_ComChooseForm2->Visible);
}

// Up to `count` role ids; ids the body does not hold keep their value, and a
// first id of 0 stands for 1.
void ReadIds(TNetMsgReader& body, int32_t* ids, int count) {
  for (int i = 0; i < count && body.Remaining() >= 4; ++i) ids[i] = body.ReadInt32();
  if (ids[0] == 0) ids[0] = 1;
}

std::vector<int32_t> ReadIdList(TNetMsgReader& body) {
  std::vector<int32_t> ids;
  while (body.Remaining() >= 4) ids.push_back(body.ReadInt32());
  return ids;
}

}  // namespace

void HandleMessage42(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const int32_t leaderId = body.ReadInt32();
  const int16_t partyId = body.ReadInt16();
  const std::string name = body.ReadRest().substr(0, 20);
  NoteTeamChange(stage);
  Tqel_Party* party = qel_Parties ? qel_Parties->GetParty(qel_Parties->AddParty(partyId)) : nullptr;
  if (party) party->FName.Assign(name);
  if (Tqel_Player* leader = ListedPlayer(leaderId)) {
    if (party) party->SetLeader(leader, name);
    leader->FPartyId = partyId;
  }
  if (TeamManInView(leaderId) && qel_Groups) qel_Groups->AddGroup(leaderId, name);
}

void HandleMessage43(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const int32_t leaderId = body.ReadInt32();
  NoteTeamChange(stage);
  if (const Tqel_Player* leader = ListedPlayer(leaderId); leader && qel_Parties)
    qel_Parties->RemoveParty(leader->FPartyId);
  if (TeamManInView(leaderId) && qel_Groups) qel_Groups->RemoveGroup(leaderId);
}

namespace {

// Messages 44 (dismissed) and 45 (left): the member leaves party and map
// team; a leader who leaves takes his whole party with him.
void LeaveTeam(Tqel_StageCtrl& stage, TNetMsgReader& body, bool left) {
  const int32_t roleId = body.ReadInt32();
  NoteTeamChange(stage);
  if (const Tqel_Player* player = ListedPlayer(roleId)) {
    if (Tqel_Party* party = PartyOf(player->FPartyId)) {
      if (left && party->FLeaderId == roleId)
        qel_Parties->RemoveParty(party->FPartyId);
      else
        party->RemoveMember(roleId);
    }
  }
  if (Tqel_Man* man = TeamManInView(roleId); man && man->FGroup) man->FGroup->RemoveMember(roleId);
  if (IsOwn(stage, roleId)) TellPlayer(Tg(left ? "你已经离开队伍" : "你已被踢出队伍"));
}

}  // namespace

void HandleMessage44(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  LeaveTeam(stage, body, false);
}

void HandleMessage45(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  LeaveTeam(stage, body, true);
}

void HandleMessage46(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t inviter = body.ReadInt32();
  if (!qel_Mans) return;
  if (!qel_Mans->CanWalkToMan(inviter)) {
    if (qel_MsgSender) qel_MsgSender->SendTeamInviteAnswer(0, static_cast<uint32_t>(inviter));
    return;
  }
  const Tqel_Man* own = qel_Mans->MyRole;
  const Tqel_Man* man = TeamManInView(inviter);
  if ((own && IsMerchantFigure(own->GetBodyFigure())) || !man) return;
  if ((qel_SceneCtrl && qel_SceneCtrl->FEffectBusy) || IsBusyWindowOpen()) {
    TellPlayer(man->GetName() + Tg("邀你加入队伍失败"));
    return;
  }
  if (!man->FIsLeader || !qel_OKCancelForm) return;
  const std::string team = man->FGroup ? man->FGroup->FName.Text() : std::string();
  // The question stands somewhere else each time, so that a click meant for
  // the map does not answer it.
  qel_OKCancelForm->SetLeft(150 + static_cast<int32_t>(wire::Random(350)));
  qel_OKCancelForm->SetTop(100 + static_cast<int32_t>(wire::Random(200)));
  qel_OKCancelForm->Ask(inviter,
                        team + Tg("小队队长") + man->GetName() + Tg(" 想邀你加入队伍，接受吗？"),
                        [](bool ok, int32_t tag) { AnswerTeamInvite(ok, tag); });
}

void HandleMessage47(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const uint8_t sub = body.ReadByte();
  switch (sub) {
    case 1: {
      const int32_t joining = body.ReadInt32();
      const int32_t leaderId = body.ReadInt32();
      NoteTeamChange(stage);
      const Tqel_Player* leader = ListedPlayer(leaderId);
      const int16_t partyId = leader ? leader->FPartyId : 0;
      Tqel_Player* player = ListedPlayer(joining);
      if (!player) return;
      player->FPartyId = partyId;
      if (Tqel_Party* party = PartyOf(partyId)) party->AddMember(player);
      Tqel_Man* man = TeamManInView(joining);
      Tqel_Group* team = qel_Groups ? qel_Groups->FindGroup(leaderId) : nullptr;
      if (man && team) team->AddMember(*man);
      if (IsOwn(stage, joining))
        TellPlayer(Tg("你已经加入队伍"));
      else if (man && team && qel_Groups && team == qel_Groups->FOwnGroup)
        TellPlayer(man->GetName() + Tg(" 加入你方队伍"));
      break;
    }
    case 2: {
      const int32_t refusing = body.ReadInt32();
      const int32_t inviter = body.ReadInt32();
      const Tqel_Player* player = ListedPlayer(refusing);
      if (player && IsOwn(stage, inviter)) TellPlayer(player->GetName() + Tg(" 拒绝加入你的队伍"));
      break;
    }
    case 3: {
      const uint16_t orgId = body.ReadWord();
      if (qel_Orgs) qel_Orgs->FFirstOrg = orgId;
      break;
    }
    case 4:
      if (qel_Players) ReadIds(body, qel_Players->FChampions, 3);
      break;
    case 5:
      if (qel_Factions) qel_Factions->ReadTitleHolders(body);
      break;
    case 6: {
      const uint8_t on = body.ReadByte();
      if (qel_Factions && (on == 1 || on == 2)) qel_Factions->FEventSwitch = on == 1 ? 1 : 0;
      break;
    }
    case 7: {
      const uint8_t on = body.ReadByte();
      const uint16_t code = body.ReadWord();
      if (qel_Factions && (on == 1 || on == 2)) qel_Factions->SetSectSwitch(code, on == 1);
      break;
    }
    case 8: {
      const uint8_t mode = body.ReadByte();
      if (!qel_Players) break;
      Tqel_PlayerManager& list = *qel_Players;
      Tqel_Player* first = ListedPlayer(list.FChampions[0]);
      if (mode == 0) {
        if (first && list.FSavedBodyFigureId != 0) first->FBodyFigure = list.FSavedBodyFigure;
        list.FSavedBodyFigure = 0;
        list.FSavedBodyFigureId = 0;
      } else if (mode == 1 && first && list.FSavedBodyFigureId == 0) {
        list.FSavedBodyFigure = first->FBodyFigure;
        list.FSavedBodyFigureId = list.FChampions[0];
      }
      break;
    }
    case 9:
      if (qel_Players) ReadIds(body, qel_Players->FFurtherIds, 3);
      break;
    case 10:
      if (qel_Players) ReadIds(body, qel_Players->FRankHolders, 4);
      break;
    case 11:
      if (qel_Players) qel_Players->FHonourList1 = ReadIdList(body);
      break;
    case 12: {
      if (!qel_Players) break;
      Tqel_PlayerManager& list = *qel_Players;
      list.FHonourList2 = ReadIdList(body);
      // Every id of the first list that also stands in the second, as often
      // as it matches; the common list holds no more than the first.
      list.FHonourBoth.clear();
      for (const int32_t id : list.FHonourList1)
        for (const int32_t other : list.FHonourList2)
          if (id == other) {
            if (list.FHonourBoth.size() >= list.FHonourList1.size())
              throw ERangeError("message 47/12: common list full");
            list.FHonourBoth.push_back(id);
          }
      break;
    }
    default:
      break;
  }
}

void HandleChallenge(Tqel_StageCtrl& stage, int, TNetMsgReader& body) {
  const size_t size = body.Remaining();
  const uint8_t sub = body.ReadByte();
  const bool battle = ZarnFight != nullptr;
  if ((sub >= 3 && sub <= 11 && battle) || sub == 10 || sub == 11) {
    HandleActivityTimerMessage(stage, sub, body);
    return;
  }
  const int32_t challenger = size >= 3 ? body.ReadInt32() : 0;
  if (sub != 0 && sub != 2) return;
  const Tqel_Player* player = ListedPlayer(challenger);
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!player || !own || !IsManActive(*own) || !qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(challenger, player->GetName() + Tg("想向你挑战，接战否？"),
                        [](bool ok, int32_t tag) {
                          if (qel_MsgSender)
                            qel_MsgSender->SendCode49(ok ? 1 : 2, static_cast<uint32_t>(tag));
                        });
}

void RegisterTeamMessages(TClientRegistry& registry) {
  registry.AddRoute(42, &HandleMessage42, "HandleMessage42");
  registry.AddRoute(43, &HandleMessage43, "HandleMessage43");
  registry.AddRoute(44, &HandleMessage44, "HandleMessage44");
  registry.AddRoute(45, &HandleMessage45, "HandleMessage45");
  registry.AddRoute(46, &HandleMessage46, "HandleMessage46");
  registry.AddRoute(47, &HandleMessage47, "HandleMessage47");
}
