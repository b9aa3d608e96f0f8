// Spar invitations and sect merges on a game stage: the refusals of the
// invitation by name, the countdown dialog that withdraws what it waits
// for, the party's and the arena's forms, and the merge requests.
#include "windows/lists/spar_lists.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_button.h"
#include "app/shell/game_set.h"
#include "gui/cursor/qel_cursor.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/drop_down_text_input.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/lists/sect_org_lists.h"

namespace {

std::string SparG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class Spar : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    qel_Mans->MyRole->FRoleID = kOwnId;
    AddPlayer(kOwnId, "Me");
    AddPlayer(0x01020304, "Rival");
    Tqel_Man* trader = AddMan(40, "Trader");
    trader->SetFigureKind(12);
  }
  TMorv_OKCancelForm& Wait() { return *qel_MorvOKCancelForm; }
  // The countdown runs out (the dialog counts on the frame clock).
  void LetTheCountdownRunOut() {
    qel_NowTime += 61000;
    Wait().RunCountdown();
  }
};

TEST_F(Spar, ANameIsRefusedWithItsNotice) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "姓名不可为空白"},
      {"Nobody", "输入名称错误或玩家不在线上"},
      {"me", "切磋对象不能是自己"},  // the name is found without regard to case
      {"Trader", "无法与商人进行切磋"},
  };
  for (const auto& [name, notice] : cases) {
    OnSparNameEntered(true, name);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{SparG(notice)}) << name;
  }
  OnSparNameEntered(false, "Rival");
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(Wait().FAsking);
}

TEST_F(Spar, ASingleSparWaitsSixtySecondsThenIsWithdrawn) {
  OnSparNameEntered(true, "Rival");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 14 04 03 02 01"});
  ASSERT_TRUE(Wait().FAsking);
  EXPECT_EQ(Wait().FPrompt.Text, SparG("等待对方回应中"));
  EXPECT_EQ(Wait().FRemaining, 60);
  EXPECT_TRUE(Wait().FShowCountdown);
  EXPECT_FALSE(Wait().FOkButton->Visible);
  EXPECT_EQ(Wait().FCancelButton->Left, 70);
  EXPECT_EQ(stage_->FInvitePending, 1);
  EXPECT_EQ(qel_CommandForm->FInviteTag, 0);
  LetTheCountdownRunOut();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 16"});
}

TEST_F(Spar, TheArenaAsksForTheCardOnBothRoads) {
  qel_SceneCtrl->FMapNo = 2807;
  OnSparNameEntered(true, "Rival");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SparG("没有生死帖，无法进行生死擂台赛")});
  EXPECT_TRUE(Sent().empty());
  Item(37840, "Card");
  Carry(37840);
  OnSparNameEntered(true, "Rival");
  EXPECT_EQ(Wait().FPrompt.Text, SparG("等待对方回应中，需扣除一张生死帖"));
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 14 04 03 02 01"});
}

TEST_F(Spar, OnlyThePartysLeaderInvitesAndItsWithdrawalIsThePartys) {
  Tqel_Group team(kOwnId, "T");
  Tqel_Man& own = *qel_Mans->MyRole;
  own.FGroup = &team;
  own.FIsLeader = false;
  OnSparNameEntered(true, "Rival");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SparG("你不是队长")});
  own.FIsLeader = true;
  team.FMemberCount = 0;
  OnSparNameEntered(true, "Rival");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SparG("人数不对")});
  EXPECT_TRUE(Sent().empty());
  team.FMemberCount = 2;
  OnSparNameEntered(true, "Rival");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 17 04 03 02 01"});
  EXPECT_EQ(Wait().FCancelButton->Left, 100);
  LetTheCountdownRunOut();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 19"});
  own.FGroup = nullptr;
}

TEST_F(Spar, EachTagWithdrawsItsOwnInvitationAndOkNothing) {
  OnInviteWaitClosed(true, 0);
  EXPECT_TRUE(Sent().empty());
  OnInviteWaitClosed(false, 2);
  OnInviteWaitClosed(false, 3);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"C1 07 02 02 00 00 00 65"});
}

TEST_F(Spar, TheSparListOffersBothRanges) {
  ShowSparModeList();
  TMorv_Form& f = List();
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, SparG("请选择要切磋的方式"));
  EXPECT_EQ(f.FLines, (std::vector<std::string>{SparG("1.近距离切磋"), SparG("2.远距离切磋")}));
  f.CloseForm();
  OnSparModeChosen(f, 1);
  EXPECT_EQ(qel_Cursor->Kind, 1);
  // The long range asks the name in the dialog with the friends' names.
  OnSparModeChosen(f, 2);
  ASSERT_NE(qel_DropDownTextInput, nullptr) << "the game installs the name dialog";
  ASSERT_NE(qel_DropDownTextInput->Dialog(), nullptr);
  EXPECT_TRUE(qel_DropDownTextInput->Dialog()->Visible);
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  qel_DropDownTextInput->Close();
}

TEST_F(Spar, MergesAreAskedAndAnswered) {
  TMorv_Form& f = List();
  f.FLineTags = {kOwnId, 0x0A0B0C0D};
  OnMergeSectChosen(f, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SparG("别闹了！")});
  OnMergeSectChosen(f, 3);
  EXPECT_TRUE(Sent().empty());
  OnMergeSectChosen(f, 2);
  OnMergeInviteAnswered(true);
  OnMergeInviteAnswered(false);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 3A 0D 0C 0B 0A", "9E 3B 01", "9E 3B 02"}));
}

TEST_F(Spar, AMergeInvitationIsAskedOfAnOnlineInviterWhileTheOptionAllowsIt) {
  const std::string invite = testsupport::B({67, 0x04, 0x03, 0x02, 0x01});
  Tqel_OKCancelForm& question = *qel_OKCancelForm;
  qel_GameSet->Option(87) = 0;
  Dispatch(188, invite);
  EXPECT_FALSE(question.FAsking) << "option 87 off";
  qel_GameSet->Option(87) = 1;
  Dispatch(188, testsupport::B({67, 0x99, 0x00, 0x00, 0x00}));
  Dispatch(188, testsupport::B({67, 0x04, 0x03}));
  EXPECT_FALSE(question.FAsking) << "an inviter not online, a body cut short";
  Dispatch(188, invite);
  ASSERT_TRUE(question.FAsking);
  EXPECT_EQ(question.FPrompt.Text, "Rival" + SparG("邀你合并门派"));
  question.CancelClick();
  Dispatch(188, invite);
  question.OkClick();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 3B 02", "9E 3B 01"}));
}

TEST_F(Spar, TheMergeCommandListsTheFoundedSectsByTheirLeaders) {
  ASSERT_NE(qel_Factions, nullptr);
  qel_Factions->SetFaction(kOwnId, 120, "Mine");
  qel_Factions->SetFaction(0x0A0B0C0D, 121, "Theirs");
  ASSERT_NE(qel_CommandForm, nullptr);
  qel_CommandForm->ExecuteNumberedCommand(3018);
  ASSERT_TRUE(List().FShown);
  EXPECT_EQ(List().FTitle, SparG("自创门派名单"));
  EXPECT_EQ(List().FLines, (std::vector<std::string>{"Mine", "Theirs"})) << "the built-in sects stay out";
  EXPECT_EQ(List().FLineTags, (std::vector<int32_t>{kOwnId, 0x0A0B0C0D}));
  List().OnLineClick(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{SparG("别闹了！")});
  qel_CommandForm->ExecuteNumberedCommand(3018);
  List().OnLineClick(2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 3A 0D 0C 0B 0A"});
}

}  // namespace
