// Teams, team and list updates and duel challenges through the stage's
// dispatcher on a game stage; bodies laid out by hand.
#include "handlers/social/team_messages.h"

#include "features/crafting/recipe_form.h"
#include "features/economy/trade/npc_store_form.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/dialogs/morv_form.h"
#include "world/lists/group_list.h"
#include "world/lists/party_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/npc_store_service.h"

namespace {

using testsupport::Bytes;

std::string Tm(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

constexpr int32_t kLead = 5000, kMate = 5001, kThird = 5002;

class TeamMessagesTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Mans->MyRole->SetMap(3300);
    qel_Mans->MyRole->SetName("Own");
    for (int32_t id : {kLead, kMate}) {
      Tqel_Man* m = AddMan(id, id == kLead ? "Lead" : "Mate");
      m->SetMap(3300);
      m->FX = qel_Mans->MyRole->FX;
      m->FY = qel_Mans->MyRole->FY;
    }
    AddPlayer(kThird, "Third");
  }
  void TearDown() override {
    if (qel_OKCancelForm) qel_OKCancelForm->FAsking = false;
    GameStageFixture::TearDown();
  }
  Tqel_Player* P(int32_t id) { return qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id)); }
  Tqel_Man* M(int32_t id) { return qel_Mans->GetMan(qel_Mans->IndexOfMan(id)); }
  Tqel_Party* Party(int16_t id) { return qel_Parties->GetParty(qel_Parties->IndexOfParty(id)); }
  void Form(int32_t leader, int16_t party, const std::string& name) {
    Dispatch(
        42,
        Bytes().u32(static_cast<uint32_t>(leader)).u16(static_cast<uint16_t>(party)).raw(name).s);
  }
  void Join(int32_t who, int32_t leader) {
    Dispatch(47,
             Bytes().u8(1).u32(static_cast<uint32_t>(who)).u32(static_cast<uint32_t>(leader)).s);
  }
};

TEST_F(TeamMessagesTest, FormingJoiningAndLeavingKeepPartyAndMapTeamInStep) {
  Form(kLead, 4, "Wolves of the long northern road");
  ASSERT_NE(Party(4), nullptr);
  EXPECT_EQ(Party(4)->FName.Text(), "Wolves of the long n");
  EXPECT_EQ(Party(4)->FLeaderId, kLead);
  EXPECT_EQ(P(kLead)->FPartyId, 4);
  Tqel_Group* team = qel_Groups->FindGroup(kLead);
  ASSERT_NE(team, nullptr);
  EXPECT_TRUE(M(kLead)->FIsLeader);

  Join(kMate, kLead);
  EXPECT_EQ(P(kMate)->FPartyId, 4);
  EXPECT_EQ(Party(4)->FMemberCount, 1);
  EXPECT_EQ(M(kMate)->FGroup, team);
  Join(kOwnId, kLead);
  EXPECT_EQ(qel_Groups->FOwnGroup, team);
  EXPECT_EQ(Notices().back(), Tm("你已经加入队伍"));

  // The member dismissed leaves both; the own man's dismissal is told.
  Dispatch(44, Bytes().u32(kMate).s);
  EXPECT_EQ(P(kMate)->FPartyId, 0);
  EXPECT_EQ(M(kMate)->FGroup, nullptr);
  Dispatch(44, Bytes().u32(kOwnId).s);
  EXPECT_EQ(qel_Groups->FOwnGroup, nullptr);
  EXPECT_EQ(Notices().back(), Tm("你已被踢出队伍"));

  // A second team under the same party id replaces the first, whose
  // members lose their party id.
  Join(kMate, kLead);
  Form(kThird, 4, "New");
  EXPECT_EQ(P(kMate)->FPartyId, 0);
  EXPECT_EQ(Party(4)->FName.Text(), "New");
  EXPECT_EQ(Party(4)->FMemberCount, 0);

  // The leader leaving takes the whole party; dismissing him only takes him
  // off the member list.
  Form(kLead, 5, "Five");
  Join(kMate, kLead);
  Dispatch(44, Bytes().u32(kLead).s);
  EXPECT_NE(Party(5), nullptr);
  Dispatch(45, Bytes().u32(kLead).s);
  EXPECT_EQ(Party(5), nullptr);
  EXPECT_EQ(P(kMate)->FPartyId, 0);
  EXPECT_EQ(P(kLead)->FPartyId, 0);

  // Dissolving removes the party and the map team.
  Form(kLead, 6, "Six");
  Dispatch(43, Bytes().u32(kLead).s);
  EXPECT_EQ(Party(6), nullptr);
  EXPECT_EQ(qel_Groups->FindGroup(kLead), nullptr);
  EXPECT_FALSE(M(kLead)->FIsLeader);

  // A leader who leaves the view takes his map team; his men stay.
  Form(kLead, 7, "Seven");
  Join(kMate, kLead);
  Dispatch(98, Bytes().u32(kLead).s);
  EXPECT_EQ(M(kLead), nullptr);
  EXPECT_EQ(qel_Groups->FindGroup(kLead), nullptr);
  EXPECT_EQ(M(kMate)->FGroup, nullptr);
}

TEST_F(TeamMessagesTest, JoinNoticesAndRefusals) {
  Form(kOwnId, 9, "Mine");
  EXPECT_EQ(qel_Groups->FOwnGroup, qel_Groups->FindGroup(kOwnId));
  Join(kMate, kOwnId);
  EXPECT_EQ(Notices().back(), Tm("Mate 加入你方队伍"));
  Dispatch(47, Bytes().u8(2).u32(kThird).u32(kOwnId).s);
  EXPECT_EQ(Notices().back(), Tm("Third 拒绝加入你的队伍"));
  const size_t count = Notices().size();
  Dispatch(47, Bytes().u8(2).u32(kThird).u32(kLead).s);  // not our invitation
  Dispatch(47, Bytes().u8(2).u32(6999).u32(kOwnId).s);   // not listed
  Dispatch(45, Bytes().u32(kOwnId).s);
  ASSERT_EQ(Notices().size(), count + 1);
  EXPECT_EQ(Notices().back(), Tm("你已经离开队伍"));
  EXPECT_THROW(Dispatch(47, Bytes().u8(1).u32(kMate).u16(0).s), ERangeError);
}

TEST_F(TeamMessagesTest, InvitationsAreRefusedAskedOrTurnedDown) {
  // Out of reach (another map): refused at once, no question, no notice.
  M(kLead)->SetMap(3301);
  Dispatch(46, Bytes().u32(kLead).s);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(45).u8(0).u32(kLead).s});
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_TRUE(Notices().empty());
  M(kLead)->SetMap(3300);
  // Not a leader: nothing.
  Dispatch(46, Bytes().u32(kLead).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  // A busy window (the list dialog, the crafting recipe window): the
  // failure notice and no answer.
  Form(kLead, 4, "Wolves");
  ASSERT_NE(qel_MorvForm, nullptr);
  TPelk_ComChooseForm2 recipe;
  qel_ComChooseForm2 = &recipe;
  for (Tqel_GrBasic* busy :
       {static_cast<Tqel_GrBasic*>(qel_MorvForm), static_cast<Tqel_GrBasic*>(&recipe)}) {
    busy->Visible = true;
    Dispatch(46, Bytes().u32(kLead).s);
    EXPECT_EQ(Notices().back(), Tm("Lead邀你加入队伍失败"));
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(qel_OKCancelForm->FAsking);
    busy->Visible = false;
  }
  // The NPC shop's window, opened by its prices as play opens it.
  Sent();
  NewNpcStoreRecord(0);
  Dispatch(27, "");
  ASSERT_NE(qel_NpcStoreForm, nullptr);
  Sent();
  const size_t before = Notices().size();
  Dispatch(46, Bytes().u32(kLead).s);
  ASSERT_EQ(Notices().size(), before + 1);
  EXPECT_EQ(Notices().back(), Tm("Lead邀你加入队伍失败"));
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  CloseNpcStore();
  qel_MenuHandler->ProcessQueues();
  Sent();
  // A leader asks; the yes answer sends request 45 with 1.
  Dispatch(46, Bytes().u32(kLead).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Tm("Wolves小队队长Lead 想邀你加入队伍，接受吗？"));
  EXPECT_GE(qel_OKCancelForm->Left, 150);
  EXPECT_LT(qel_OKCancelForm->Left, 500);
  EXPECT_GE(qel_OKCancelForm->Top, 100);
  EXPECT_LT(qel_OKCancelForm->Top, 300);
  qel_OKCancelForm->OkClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(45).u8(1).u32(kLead).s});
}

TEST_F(TeamMessagesTest, ListUpdatesStoreTheirIds) {
  auto& list = *qel_Players;
  list.FChampions[2] = 77;
  Dispatch(47, Bytes().u8(4).u32(0).u32(kLead).s);
  EXPECT_EQ(list.FChampions[0], 1);  // a first id of 0 stands for 1
  EXPECT_EQ(list.FChampions[1], kLead);
  EXPECT_EQ(list.FChampions[2], 77);
  Dispatch(47, Bytes().u8(9).u32(1).u32(2).u32(3).s);
  EXPECT_EQ(list.FFurtherIds[2], 3);
  Dispatch(47, Bytes().u8(10).u32(4).u32(5).u32(6).u32(7).s);
  EXPECT_EQ(list.FRankHolders[3], 7);
  Dispatch(47, Bytes().u8(3).u16(12).s);
  EXPECT_EQ(qel_Orgs->FFirstOrg, 12);
  Dispatch(47, Bytes().u8(6).u8(1).s);
  EXPECT_EQ(qel_Factions->FEventSwitch, 1);
  Dispatch(47, Bytes().u8(6).u8(3).s);
  EXPECT_EQ(qel_Factions->FEventSwitch, 1);
  Dispatch(47, Bytes().u8(7).u8(1).u16(101).s);
  EXPECT_EQ(qel_Factions->FSwitches[11], 1);
  Dispatch(47, Bytes().u8(7).u8(2).u16(101).s);
  EXPECT_EQ(qel_Factions->FSwitches[11], 0);

  // The first champion's body figure is saved once and given back.
  list.FChampions[0] = kLead;
  P(kLead)->FBodyFigure = 5;
  Dispatch(47, Bytes().u8(8).u8(1).s);
  P(kLead)->FBodyFigure = 130;
  Dispatch(47, Bytes().u8(8).u8(1).s);
  EXPECT_EQ(list.FSavedBodyFigure, 5);
  Dispatch(47, Bytes().u8(8).u8(0).s);
  EXPECT_EQ(P(kLead)->FBodyFigure, 5);
  EXPECT_EQ(list.FSavedBodyFigureId, 0);

  // The common list: ids of the first list found in the second, as often
  // as they match, in the first list's order.
  Dispatch(47, Bytes().u8(11).u32(3).u32(1).u32(2).s);
  Dispatch(47, Bytes().u8(12).u32(2).u32(3).u32(9).s);
  EXPECT_EQ(list.FHonourBoth, (std::vector<int32_t>{3, 2}));
  // More matches than the first list holds: the list ends full.
  Dispatch(47, Bytes().u8(11).u32(1).s);
  EXPECT_THROW(Dispatch(47, Bytes().u8(12).u32(1).u32(1).s), ERangeError);
  EXPECT_EQ(list.FHonourBoth, (std::vector<int32_t>{1}));
}

TEST_F(TeamMessagesTest, ChallengesAskActiveMenAboutListedChallengers) {
  Dispatch(50, Bytes().u8(0).u32(6999).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Dispatch(50, Bytes().u8(1).u32(kLead).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  Dispatch(50, Bytes().u8(2).u32(kLead).s);
  ASSERT_TRUE(qel_OKCancelForm->FAsking);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Tm("Lead想向你挑战，接战否？"));
  qel_OKCancelForm->CancelClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(49).u8(2).u32(kLead).s});
  // A team member who does not lead is not asked.
  Form(kLead, 4, "W");
  Join(kOwnId, kLead);
  Dispatch(50, Bytes().u8(0).u32(kLead).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  // Battle notices without a battle show nothing; a body of 3 or 4 bytes is
  // cut inside the id.
  Dispatch(50, Bytes().u8(5).u32(kLead).s);
  Dispatch(50, Bytes().u8(10).s);
  EXPECT_FALSE(qel_OKCancelForm->FAsking);
  EXPECT_THROW(Dispatch(50, Bytes().u8(0).u16(1).s), ERangeError);
  EXPECT_NO_THROW(Dispatch(50, Bytes().u8(0).u8(1).s));
}

}  // namespace
