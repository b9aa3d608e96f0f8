// The family menu handlers on a list-choice dialog filled by hand as the
// list builders fill it; the child requests against their byte layouts,
// the mother's, the team's and the child shop's checks.
#include "windows/lists/child_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "windows/dialogs/morv_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/text/qel_editor.h"
#include "windows/lists/choice_lists_fixture.h"
#include "windows/lists/list_choice_support.h"
#include "windows/lists/message_lists.h"
#include "windows/dialogs/option_forms.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/lists/group_list.h"
#include "world/man/children.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace {

class ChildList : public GameStageFixture {
 protected:
  TMorv_Form form;
};

TEST_F(ChildList, GuardianAndFetchRequests) {
  GuardianChoice(form, 2);
  GuardianChoice(form, 4);  // no such choice
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA4\x04\x02"});
  form.AddLine("Tom");
  form.AddLine("Amy");
  form.FLineTags = {0x0102, 0x0304};
  form.FLineData = {"0", "1"};
  FetchChild(form, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA4\x07\x02\x01"});
  FetchChild(form, 2);
  EXPECT_TRUE(Sent().empty());
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "Amy" + plat::Utf8ToGbk("已被接回"));
}

TEST_F(ChildList, CancelPutsEveryCountBackToZeroInItsColumn) {
  form.AddLine(ChildShopLine("rice", 12));
  form.AddLine(ChildShopLine("a name longer than twenty bytes", 3));
  EXPECT_EQ(form.FLines[0], "rice" + std::string(16, ' ') + "        12");
  ClearBuyCounts(form);
  EXPECT_EQ(form.FLines[0], "rice" + std::string(16, ' ') + "         0");
  EXPECT_EQ(form.FLines[1], "a name longer than t         0");
}

}  // namespace

// ---------------------------------------------------------------- the menus

namespace {

std::string Cg(const char* utf8) {
  return listchoice::Gbk(utf8);
}

class FamilyMenus : public ChoiceListsFixture {
 protected:
  void SetUp() override {
    ChoiceListsFixture::SetUp();
    savedKids_ = qel_Children;
    qel_Children = &kids;
    Tqel_Role& r = *qel_Role1;
    r.FSex = 2;
    r.FPregnancyDate = 39512.5;
    r.FMoney = 600000;
    r.FSpouseId = kHusband;
  }
  void TearDown() override {
    kids.FOwnChild = nullptr;
    qel_Children = savedKids_;
    if (qel_Groups) qel_Groups->Clear();
    List().CloseForm();
    ChoiceListsFixture::TearDown();
  }
  void Answer(bool ok) {
    if (ok)
      qel_OKCancelForm->OkClick();
    else
      qel_OKCancelForm->CancelClick();
  }
  void WithChild() { kids.FOwnChild = &child; }
  // A team of the own man and the given men, the own man leading.
  void Team(std::initializer_list<int32_t> members) {
    Tqel_Man& own = *qel_Mans->MyRole;
    own.BindPlayer(kOwnId);
    const int slot = qel_Groups->AddGroup(kOwnId, "team");
    for (int32_t id : members) {
      const int i = qel_Mans->AddMan(id);
      qel_Groups->GetGroup(slot)->AddMember(*qel_Mans->GetMan(i));
    }
  }
  static constexpr int32_t kHusband = 0x4455;
  TMorv_ChildManager kids;
  TMorv_ChildMan child;

 private:
  TMorv_ChildManager* savedKids_ = nullptr;
};

TEST_F(FamilyMenus, TheMidwifeChecksTheMotherBeforeEachService) {
  Tqel_Role& r = *qel_Role1;
  const struct {
    int line;
    uint8_t sex;
    double pregnant;
    uint32_t money;
    const char* notice;
  } refusals[] = {
      {1, 1, 39512.5, 600000, "别闹了！"},       {1, 2, 0, 600000, "目前没有怀孕"},
      {1, 2, 39512.5, 499999, "生育教养费用不足"}, {1, 2, 39512.5, 600000, "必须跟老公一起组队陪产"},
      {3, 1, 39512.5, 0, "别闹了！"},            {4, 2, 0, 0, "目前没有怀孕"},
  };
  for (const auto& c : refusals) {
    r.FSex = c.sex;
    r.FPregnancyDate = c.pregnant;
    r.FMoney = c.money;
    MidwifeMenuChoice(List(), c.line);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg(c.notice)}) << c.notice;
    EXPECT_TRUE(Sent().empty());
  }
  r.FSex = 2;
  r.FPregnancyDate = 39512.5;
  MidwifeMenuChoice(List(), 4);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 03"});
  MidwifeMenuChoice(List(), 3);
  EXPECT_EQ(qel_OKCancelForm->FPrompt.Text, Cg("确定取消怀孕状态？"));
  Answer(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 02"});
}

TEST_F(FamilyMenus, TheDeliveryNeedsTheHusbandAloneInTheTeam) {
  Team({kHusband, 0x6677});
  MidwifeMenuChoice(List(), 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("太多人陪产")});
  qel_Groups->Clear();
  Team({0x6677});
  MidwifeMenuChoice(List(), 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("必须跟老公一起组队陪产")});
  qel_Groups->Clear();
  Team({kHusband});
  MidwifeMenuChoice(List(), 1);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 01"});
}

TEST_F(FamilyMenus, GivingTheChildAwayAsksTheMaskedPasswordsOfKind7) {
  MidwifeMenuChoice(List(), 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("小孩必须带在身边")});
  WithChild();
  MidwifeMenuChoice(List(), 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("你不是监护人")});
  kids.FGuardianId = kOwnId;
  MidwifeMenuChoice(List(), 5);
  ASSERT_TRUE(qel_OKCancelForm->Visible);
  Answer(true);
  ASSERT_NE(qel_DeleteRoleForm, nullptr);
  EXPECT_EQ(qel_DeleteRoleForm->FKind, kConfirmChild);
  EXPECT_TRUE(Sent().empty()) << "nothing leaves before the passwords";
  // The passwords are typed into password editors (drawn as stars) and
  // leave only inside the request, the editors wiped behind them.
  qel_DeleteRoleForm->FEditors[0]->SetText("abc");
  qel_DeleteRoleForm->FEditors[1]->SetText("xy");
  qel_DeleteRoleForm->Confirm();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 05 03 41 42 43 58 59"});
}

TEST_F(FamilyMenus, TheNurseryFetchesOneChildAtATime) {
  TMorv_Form& f = List();
  ChildTakeChoice(f, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("小孩必须带在身边")});
  WithChild();
  ChildTakeChoice(f, 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("一次只能带一个")});
  ChildTakeChoice(f, 1);
  EXPECT_EQ(f.FContext, 1);
  ChildTakeChoice(f, 3);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"A4 06", "A4 18"}));
}

class ChildShop : public FamilyMenus {
 protected:
  void SetUp() override {
    FamilyMenus::SetUp();
    Item(100, "rice", 2);
    Item(200, "salt", 1);
    TMorv_Form& f = List();
    f.SetBounds(270, 40, 317, 449);
    for (uint16_t code : {uint16_t{100}, uint16_t{200}}) {
      f.AddLine(ChildShopLine(code == 100 ? "rice" : "salt", 0));
      f.FLineTags.push_back(code);
    }
    f.ShowForm(2);
  }
  void Buy(int32_t line, int32_t count) {
    List().FClickedLine = line;
    BuyCountEntered(List(), true, count);
  }
};

TEST_F(ChildShop, CountsAreWeighedAgainstTheChildsRoomAndLoad) {
  TMorv_Form& f = List();
  f.OnLineClick = [&f](int32_t line) { AskBuyCount(f, line); };
  f.OnLineClick(1);
  EXPECT_EQ(qel_TextInputForm->FPrompt.Text, Cg("请输入购买「") + "rice" + Cg("」物品的数量"));
  qel_TextInputForm->FEditor->SetText("20");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(f.FLines[0], "rice" + std::string(16, ' ') + "        20");
  // 20 rice weigh 40; 10 salt would make 50, 11 more than the 50 allowed.
  Buy(2, 11);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("空间或负重不足")});
  Buy(2, 10);
  EXPECT_EQ(f.FLines[1].substr(20), "        10");
  Buy(1, 51);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("数量过多")});
  // What the child carries counts too.
  f.FContext = 45;
  Buy(1, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("空间或负重不足")});
  EXPECT_TRUE(f.FHighlight);
}

TEST_F(ChildShop, ThePurchaseSendsTheCountedLinesAndCloses) {
  // Without a city yet the scene's map gives it: the harbour is city 7000.
  kids.FCityCode = 0;
  qel_SceneCtrl->FMapNo = 9804;
  Buy(2, 3);
  SendChildPurchase(List());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 0E 58 1B 01 C8 00 03 00"});
  EXPECT_FALSE(List().FShown);
  EXPECT_EQ(kids.FCityCode, 7000);
  EXPECT_EQ(kids.FRouteCodes[0], 731);
  // A city already set is kept whatever the map.
  qel_SceneCtrl->FMapNo = 1305;
  List().ShowForm(2);
  Buy(1, 2);
  SendChildPurchase(List());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 0E 58 1B 02 64 00 02 00 C8 00 03 00"});
  // Nothing counted: nothing sent, closed all the same.
  List().ShowForm(2);
  ClearBuyCounts(List());
  SendChildPurchase(List());
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(List().FShown);
}

TEST_F(ChildShop, MoreThan255CountedLinesAreNotSent) {
  TMorv_Form& f = List();
  f.ClearLines();
  for (int i = 0; i < 256; ++i) {
    f.AddLine(ChildShopLine("rice", 1));
    f.FLineTags.push_back(100);
  }
  SendChildPurchase(f);
  EXPECT_TRUE(Sent().empty()) << "a one-byte count cannot say 256";
  f.ShowForm(2);
  f.FLines.pop_back();
  SendChildPurchase(f);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 2u + 2 + 1 + 255 * 4);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][4]), 255);
}

TEST_F(FamilyMenus, WorkSkillsArmTheChildsCursorUnlessItWorks) {
  ChildSkillMenuChoice(List(), 2);
  EXPECT_EQ(kids.FSkillKind, 3);
  EXPECT_EQ(qel_Cursor->SlotFile(64), "cursor\\Cur08_02.cur");
  EXPECT_EQ(qel_Cursor->SlotFile(67), "cursor\\Cur08_04.ani");
  EXPECT_TRUE(qel_Cursor->PickArmed);
  qel_Cursor->Reset();
  WithChild();
  child.FState = 3;  // at work
  kids.FSkillKind = 0;
  ChildSkillMenuChoice(List(), 1);
  EXPECT_EQ(kids.FSkillKind, 0);
  ChildSkillMenuChoice(List(), 5);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 11"});
}

TEST_F(FamilyMenus, TheInnerForceMinimumAndTheResourcePlace) {
  qel_Role1->FInnerPowerMax = 900;
  ChildSettingsChoice(List(), 3);
  ASSERT_TRUE(qel_TextInputForm->Visible);
  qel_TextInputForm->FEditor->SetText("900");
  qel_TextInputForm->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 15 84 03 00 00"});
  EXPECT_EQ(kids.FKeepInnerPower, 900);
  InnerForceMinimumEntered(true, 901);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("数量过多")});
  InnerForceMinimumEntered(true, 0);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Sent().empty());
  ResourcePlaceChoice(List(), 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{Cg("你没有保险箱")});
  ResourcePlaceChoice(List(), 2);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A4 1E 01"});
}

}  // namespace
