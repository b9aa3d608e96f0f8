// The organisation's ranks and rules windows as the server opens them: the
// bodies of 88 and 89 laid out by hand and cut short, the posts placed by
// rank, the rules split on character boundaries and edited in the rule
// editor, the changed rules sent when the window is left (request 70 laid
// out by hand), and the beast's feeding figures of 169 subs 53 and 54.
#include "features/social/organisation/org_rank_windows.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "features/sea/sea_beast.h"
#include "features/social/organisation/org_rank_form.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "windows/command/command_form.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

constexpr uint16_t kOrg = 5;

class OrgRankWindows : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    own_ = qel_Role1->FRoleId;
    const int at = qel_Players->IndexOfPlayer(own_);
    (at >= 0 ? qel_Players->GetPlayer(at) : AddPlayer(own_, "me"))->FOrgId = kOrg;
  }
  void TearDown() override {
    FreeOrgRankWindows();
    SeaBeastState() = TSeaBeastState{};
    GameStageFixture::TearDown();
  }
  // Message 68: the organisation "Tigers" with the own role in the slot
  // given (1 the leader, 2 a second-rank post).
  void OwnSlot(int slot) {
    Bytes b;
    b.u16(kOrg);
    for (int i = 1; i <= 15; ++i) b.u32(i == slot ? static_cast<uint32_t>(own_) : 900u + i);
    Dispatch(68, b.str8("Tigers").s);
  }
  // Figures 1 and 3 are above 32767, so a signed read would show them negative.
  static std::string Figures() { return Bytes().u16(40000).u32(0x10).u32(1).u16(50000).s; }
  static std::string Record(const std::string& name, uint8_t rank, const std::string& title) {
    return Bytes().str8(name).u8(rank).str8(title).s;
  }
  static std::string Request36() { return Bytes().u8(36).u8(5).u8(1).s; }
  int32_t own_ = 0;
};

TEST_F(OrgRankWindows, RanksArePlacedByRankWithTitlesAsHints) {
  OwnSlot(2);
  const std::string longName(18, 'L');
  Dispatch(88, Figures() + Record("boss", 1, "chief") + Record("ab", 2, "t2a") +
                   Record("cd", 2, "t2b") + Record("ef", 2, "t2c") + Record(longName, 4, "t4") +
                   Record("x", 7, "none"));
  ASSERT_NE(qel_ViewOrgRankForm, nullptr);
  Tqel_ViewOrgRankForm& w = *qel_ViewOrgRankForm;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  EXPECT_EQ(w.FFigure1, 40000);
  EXPECT_EQ(w.FFigure2, 0x100000010LL);
  EXPECT_EQ(w.FFigure3, 50000);
  ASSERT_EQ(w.FRecords.size(), 6u);
  // Centred in 140 pixels: (140 - 8 n) / 2 / 8 spaces; 18 bytes get none.
  EXPECT_EQ(w.FRecords[0].Name, std::string(6, ' ') + "boss");
  EXPECT_EQ(w.FRecords[4].Name, longName);
  EXPECT_EQ(w.FNameLabel->Left, 266 + (144 - 8 * 6) / 2);
  EXPECT_EQ(w.FFigureLabels[0]->Left, 615 - 8 * 5);
  EXPECT_EQ(w.FFigureLabels[1]->Left, 615 - 8 * 10);
  w.Paint();
  EXPECT_EQ(w.FNameLabel->Caption, "Tigers");
  EXPECT_EQ(w.FFigureLabels[0]->Caption, "40000");
  EXPECT_EQ(w.FFigureLabels[2]->Caption, "50000");
  EXPECT_EQ(w.FMemberLabels[0]->Hint, "chief");
  EXPECT_EQ(w.FMemberLabels[1]->Caption, std::string(7, ' ') + "ab");
  EXPECT_EQ(w.FMemberLabels[2]->Hint, "t2b");
  EXPECT_EQ(w.FMemberLabels[3]->Caption, "") << "the third rank-2 record has no label";
  EXPECT_EQ(w.FMemberLabels[7]->Caption, longName);
  for (size_t i = 8; i < 15; ++i) EXPECT_EQ(w.FMemberLabels[i]->Caption, "");
  // A second message while the window is open is dropped.
  Dispatch(88, Figures() + Record("other", 1, "t"));
  EXPECT_EQ(qel_ViewOrgRankForm, &w);
  EXPECT_EQ(w.FRecords.size(), 6u);
}

TEST_F(OrgRankWindows, TheFirstAndLastFiguresAreUnsigned16Bit) {
  Dispatch(88, Bytes().u16(40000).u32(0).u32(0).u16(50000).s + Record("boss", 1, "chief"));
  ASSERT_NE(qel_ViewOrgRankForm, nullptr);
  EXPECT_EQ(qel_ViewOrgRankForm->FFigure1, 40000);
  EXPECT_EQ(qel_ViewOrgRankForm->FFigure3, 50000);
}

TEST_F(OrgRankWindows, RankBodiesCutShortKeepTheWholeRecords) {
  Dispatch(88, Bytes().u16(1).u32(2).s);
  EXPECT_EQ(qel_ViewOrgRankForm, nullptr) << "the figures cut short";
  Dispatch(88, Figures() + Record("a", 1, "t") + Bytes().str8("b").u8(2).u8(9).raw("ti").s);
  ASSERT_NE(qel_ViewOrgRankForm, nullptr);
  EXPECT_EQ(qel_ViewOrgRankForm->FRecords.size(), 1u);
  qel_ViewOrgRankForm->CloseClick();
  qel_MenuHandler->ProcessQueues();
  std::string sixteen = Figures();
  for (int i = 0; i < 16; ++i) sixteen += Record("m", 4, "t");
  Dispatch(88, sixteen);
  ASSERT_NE(qel_ViewOrgRankForm, nullptr);
  EXPECT_EQ(qel_ViewOrgRankForm->FRecords.size(), 15u);
}

TEST_F(OrgRankWindows, RankButtonsAnswerAndCloseTheWindow) {
  OwnSlot(2);
  Dispatch(88, Figures());
  Sent();
  qel_ViewOrgRankForm->FModifyRanksButton->OnPress();
  EXPECT_EQ(qel_ViewOrgRankForm, nullptr);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("第一位阶才能修改"));
  EXPECT_EQ(Sent(), std::vector<std::string>{Request36()});
  EXPECT_EQ(qel_OrgRankForm, nullptr);
  qel_MenuHandler->ProcessQueues();

  OwnSlot(1);
  Dispatch(88, Figures());
  qel_ViewOrgRankForm->FModifyRanksButton->OnPress();
  ASSERT_NE(qel_OrgRankForm, nullptr) << "a leader's modify opens the rank dialog";
  EXPECT_EQ(qel_OrgRankForm->FMode, Tqel_OrgRankForm::kRankMode);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, qel_OrgRankForm);
  EXPECT_EQ(Sent(), std::vector<std::string>{Request36()});
  qel_OrgRankForm->CancelClick();
  qel_MenuHandler->ProcessQueues();

  // The rules are asked for; the option stays, as the rules window comes.
  Dispatch(88, Figures());
  qel_ViewOrgRankForm->FViewRulesButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(81).u8(3).s});
  qel_MenuHandler->ProcessQueues();
  Dispatch(88, Figures());
  qel_ViewOrgRankForm->FCloseButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{Request36()});
}

TEST_F(OrgRankWindows, TheRanksWindowOfAHeadquartersOwnerAsksForTheBeast) {
  OwnSlot(1);
  // 157/6: the own organisation holds the third headquarters.
  Dispatch(157, Bytes().u8(6).u8(3).u16(0).u16(9).u16(kOrg).s);
  Dispatch(88, Figures());
  ASSERT_NE(qel_ViewOrgRankForm, nullptr);
  EXPECT_TRUE(qel_ViewOrgRankForm->FBeastFlag);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(155).u8(33).s});
  Dispatch(169, Bytes().u8(54).u32(250).u32(9000).s);
  EXPECT_EQ(qel_HolyFeedPerUnit, 250);
  const std::vector<std::string> n = Notices();
  ASSERT_GE(n.size(), 2u);
  EXPECT_EQ(n[n.size() - 2], plat::Utf8ToGbk("此次贡献喂养值:") + "250");
  EXPECT_EQ(n.back(), plat::Utf8ToGbk("圣兽累计喂养值:") + "9000");
  Dispatch(169, Bytes().u8(53).u32(60).s);
  EXPECT_EQ(qel_HolyFeedPerUnit, 60);
}

TEST_F(OrgRankWindows, TheSeaHeadquartersOwnerAsksForItsBeastUntilTheServerTellsIt) {
  OwnSlot(1);
  // 157/6: no land headquarters; the own organisation holds the sea's.
  Dispatch(157, Bytes().u8(6).u8(1).u16(0).u16(kOrg).s);
  const std::string ask = Bytes().u8(166).u8(4).s;
  Dispatch(88, Figures());
  const std::vector<std::string> first = Sent();
  EXPECT_EQ(std::count(first.begin(), first.end(), ask), 1);
  // 194/4: level 2, 300 fed, value 7.
  Dispatch(194, Bytes().u8(4).u8(2).u32(300).u32(7).s);
  FreeOrgRankWindows();
  Dispatch(88, Figures());
  const std::vector<std::string> second = Sent();
  EXPECT_EQ(std::count(second.begin(), second.end(), ask), 0) << "the value is known";
}

TEST_F(OrgRankWindows, AnOpenRankOrRulesWindowHoldsItsCommandsQuery) {
  OwnSlot(1);
  const auto asks = [this](int32_t command, const std::string& query) {
    qel_NowTime += 6000;
    Sent();
    qel_CommandForm->ExecuteNumberedCommand(command);
    const std::vector<std::string> sent = Sent();
    return std::count(sent.begin(), sent.end(), query) == 1;
  };
  const std::string ranks = Bytes().u8(81).u8(2).s, rules = Bytes().u8(81).u8(3).s;
  // While a window is modal no command runs at all; these are the
  // windows' own holds, with the modality let go.
  const auto shownWithoutModality = [] { qel_MenuHandler->SetModal(false, nullptr); };
  EXPECT_TRUE(asks(5021, ranks));
  Dispatch(88, Figures());
  ASSERT_NE(qel_ViewOrgRankForm, nullptr);
  shownWithoutModality();
  EXPECT_FALSE(asks(5021, ranks)) << "the rank window is open";
  EXPECT_TRUE(asks(5002, rules));
  Dispatch(89, std::string());
  ASSERT_NE(qel_OrgRuleForm, nullptr);
  shownWithoutModality();
  EXPECT_FALSE(asks(5002, rules)) << "the rules window is open";
  FreeOrgRankWindows();
  EXPECT_TRUE(asks(5002, rules));
  EXPECT_TRUE(asks(5021, ranks));
}

TEST(OrgRuleLineCut, NeverEndsInsideADoubleByteCharacter) {
  const std::string wide = "\xB0\xA1";
  struct Case {
    std::string text;
    size_t cut;
  } cases[] = {{std::string(49, 'a'), 49},
               {std::string(60, 'a'), 50},
               {std::string(48, 'a') + wide + "bb", 50},  // byte 49 starts a character
               {std::string(49, 'a') + wide + "bb", 49},  // byte 50 starts one
               {std::string(27, 'a') + wide + wide, 29},  // the editor's 30
               {std::string(28, 'a') + wide + "bb", 30}};
  for (const Case& c : cases)
    EXPECT_EQ(OrgRuleLineCut(c.text, c.text.size() > 40 ? 50 : 30), c.cut) << c.text.size();
}

class OrgRuleWindow : public OrgRankWindows {
 protected:
  static std::string Rule(uint8_t g, const std::string& text) { return Bytes().u8(g).str8(text).s; }
  Tqel_OrgRuleForm& Open(const std::string& body) {
    Dispatch(89, body);
    EXPECT_NE(qel_OrgRuleForm, nullptr);
    Sent();
    return *qel_OrgRuleForm;
  }
  // Request 70 with every rule empty but the ones given.
  static std::string Rules70(const std::vector<std::pair<int, std::string>>& set) {
    Bytes b;
    b.u8(70);
    for (int r = 1; r <= 15; ++r) {
      std::string text;
      for (const auto& [n, t] : set)
        if (n == r) text = t;
      b.u8(static_cast<uint32_t>(r)).str8(text);
    }
    return b.s;
  }
};

TEST_F(OrgRuleWindow, RulesAreSplitIntoTwoLinesAndEmptyRulesKeepTheirNumber) {
  OwnSlot(1);
  const std::string wide = "\xB0\xA1";
  // "7." and 46 bytes: 48 in all stays on one line; rule 12's first
  // double-byte character would straddle byte 50.
  Tqel_OrgRuleForm& w =
      Open(Rule(7, std::string(46, 'x')) + Rule(12, std::string(46, 'y') + wide + "zz") +
           Rule(0, "zero") + Rule(16, "sixteen") + Rule(3, std::string(120, 'q')));
  EXPECT_TRUE(w.FFirstRank);
  EXPECT_EQ(w.FOrgName, "Tigers");
  EXPECT_EQ(w.FRules[6][0], "7." + std::string(46, 'x'));
  EXPECT_EQ(w.FRules[6][1], "");
  EXPECT_EQ(w.FRules[11][0], "12." + std::string(46, 'y')) << "49 bytes";
  EXPECT_EQ(w.FRules[11][1], wide + "zz");
  EXPECT_EQ(w.FRules[2][0].size(), 50u);
  EXPECT_EQ(w.FRules[2][1], std::string(50, 'q')) << "past two lines is dropped";
  EXPECT_EQ(w.FRules[0][0], "1.");
  EXPECT_EQ(w.FRules[14][0], "15.");
  // Edit buttons for a leader, "org015" for the empty rules.
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_TRUE(w.FEditButtons[0]->Visible);
  EXPECT_FALSE(w.FPreviousButton->Visible);
  EXPECT_TRUE(w.FNextButton->Visible);
  w.NextPage();
  w.NextPage();
  w.NextPage();
  EXPECT_EQ(w.FPageFirst, 11);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_FALSE(w.FNextButton->Visible);
  w.PreviousPage();
  EXPECT_EQ(w.FPageFirst, 6);
  // Closing unchanged sends no rules.
  w.CloseClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{Request36()});
}

TEST_F(OrgRuleWindow, AnEditedRuleIsSentWhenTheWindowIsLeft) {
  OwnSlot(1);
  Tqel_OrgRuleForm& w = Open(Rule(2, "keep") + Rule(4, "old"));
  w.EditClick(4);
  ASSERT_NE(w.FEditor, nullptr);
  Tqel_EditOrgRule& e = *w.FEditor;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &e);
  EXPECT_EQ(e.FRuleNumber, "4");
  EXPECT_EQ(e.MemoLines(), std::vector<std::string>{"old"});
  // Unchanged: nothing to send.
  e.FOkButton->OnPress();
  EXPECT_FALSE(w.FChanged);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  w.EditClick(4);
  for (char c : std::string(" new")) e.FMemo->KeyPress(static_cast<uint8_t>(c));
  e.FOkButton->OnPress();
  EXPECT_TRUE(w.FChanged);
  EXPECT_EQ(w.FRules[3][0], "4.old new");
  // The close button sends even when the rate limit refuses.
  for (int i = 0; i < 5; ++i) qel_Role1->TakeActionSlot();
  w.CloseClick();
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{Rules70({{2, "keep"}, {4, "old new"}}), Request36()}));
}

TEST_F(OrgRuleWindow, ViewRanksDropsTheRulesWhenTheRateLimitRefuses) {
  OwnSlot(1);
  Tqel_OrgRuleForm& w = Open(Rule(1, "a"));
  w.EditClick(1);
  w.FEditor->FMemo->KeyPress('b');
  w.FEditor->OkClick();
  ASSERT_TRUE(w.FChanged);
  for (int i = 0; i < 5; ++i) qel_Role1->TakeActionSlot();
  w.FViewRanksButton->OnPress();
  EXPECT_EQ(qel_OrgRuleForm, nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Bytes().u8(81).u8(2).s, Request36()}));
}

TEST_F(OrgRuleWindow, AMemberWhoIsNotTheLeaderCannotModify) {
  OwnSlot(3);
  Tqel_OrgRuleForm& w = Open(std::string());
  EXPECT_FALSE(w.FFirstRank);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_FALSE(w.FEditButtons[0]->Visible);
  w.FModifyButton->OnPress();
  EXPECT_EQ(qel_OrgRuleForm, nullptr);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("第一位阶才能修改"));
  EXPECT_EQ(Sent(), std::vector<std::string>{Request36()});
  // A record cut short ends the rules.
  Dispatch(89, Rule(1, "a") + Bytes().u8(2).u8(9).raw("ab").s);
  ASSERT_NE(qel_OrgRuleForm, nullptr);
  EXPECT_EQ(qel_OrgRuleForm->FRules[0][0], "1.a");
  EXPECT_EQ(qel_OrgRuleForm->FRules[1][0], "2.");
}

TEST_F(OrgRuleWindow, TheEditorCutsLongRulesAndComesBackOnScreen) {
  OwnSlot(1);
  const std::string wide = "\xB0\xA1";
  Tqel_OrgRuleForm& w = Open(Rule(9, std::string(29, 'a') + wide + std::string(30, 'b')));
  w.EditClick(4);  // rule 9 on the second page's fourth row
  EXPECT_EQ(w.FEditor->FRuleNumber, "4") << "the first page's fourth rule";
  w.NextPage();
  w.EditClick(4);
  Tqel_EditOrgRule& e = *w.FEditor;
  EXPECT_EQ(e.FRuleNumber, "9");
  // The simplified script shows the rule converted; the cut lines stay.
  const std::vector<std::string> lines = e.MemoLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(29, 'a'));
  EXPECT_EQ(lines[1].size(), 30u);
  EXPECT_EQ(lines[1].substr(2), std::string(28, 'b'));
  EXPECT_EQ(lines[2], "bb");
  EXPECT_EQ(e.FMemo->CaretIndex, 2);
  EXPECT_EQ(e.FMemo->CaretColumn, 2);
  e.MouseDown(0, e.Left + 10, e.Top + 10);
  e.MouseDrag(0, 900, 300);
  e.MouseUp(0, 900, 300);
  EXPECT_EQ(e.Left, 780);
  e.MouseDown(0, e.Left + 10, e.Top + 10);
  e.MouseDrag(0, 100, 700);
  e.MouseUp(0, 100, 700);
  EXPECT_EQ(e.Top, 580);
  // Cancel answers nothing and gives the modal state back.
  e.CancelClick();
  EXPECT_FALSE(w.FChanged);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
}

}  // namespace

namespace {

TEST_F(OrgRankWindows, TheRankPopUpWritesTheRankIntoTheDialog) {
  // A player's id: the fixture's own id is a staff id, for which the
  // organisation commands do nothing.
  const int32_t fixtureId = qel_Role1->FRoleId;
  qel_Role1->FRoleId = own_ = 50007;
  AddPlayer(own_, "lead")->FOrgId = kOrg;
  OwnSlot(1);
  qel_CommandForm->ExecuteCommand(5009);
  ASSERT_NE(qel_OrgRankForm, nullptr);
  Tqel_OrgRankForm& d = *qel_OrgRankForm;
  EXPECT_EQ(d.FMode, Tqel_OrgRankForm::kRankMode);
  EXPECT_EQ(d.Width, 352);
  ASSERT_NE(d.FRankButton, nullptr);
  EXPECT_EQ(d.FOkButton->Left, 137);
  d.FRankButton->OnPress();
  EXPECT_EQ(qel_MenuHandler->Popup, d.FRankPop);
  // "第四位阶" is the third row.
  Tqel_RankPop& pop = *d.FRankPop;
  pop.MouseDown(0, pop.Left + 20, pop.Top + 8 + 36 + 3);
  EXPECT_EQ(pop.ClickTag, 4);
  EXPECT_EQ(d.FValueEditor->Text, "4");
  pop.MouseDown(0, pop.Left + 100, pop.Top + 10);
  EXPECT_EQ(d.FValueEditor->Text, "4") << "outside the rows";
  // A two-byte name, not online: the server is asked by name.
  const std::string name = plat::Utf8ToGbk("甲");
  d.FNameEditor->SetText(name);
  Sent();
  d.OkClick();
  EXPECT_EQ(qel_OrgRankForm, &d) << "a rank dialog is kept";
  EXPECT_FALSE(qel_MenuHandler->Modal);
  // "2@#@甲4" reached the rank callback: rank 4 for the named member.
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(72).u32(0).u8(4).raw(name).s});
  // The title layout: no rank button, a freed dialog once answered.
  qel_CommandForm->ExecuteCommand(5012);
  ASSERT_EQ(qel_OrgRankForm, &d);
  EXPECT_EQ(d.FMode, Tqel_OrgRankForm::kTitleMode);
  EXPECT_FALSE(d.FRankButton->Visible);
  EXPECT_EQ(d.FOkButton->Left, 117);
  d.CancelClick();
  EXPECT_EQ(qel_OrgRankForm, nullptr);
  qel_MenuHandler->ProcessQueues();
  qel_Role1->FRoleId = fixtureId;
}

}  // namespace

namespace {

// From the ranks to the rules and out: nothing of either window holds the
// screen, the focus or the mouse afterwards.
TEST_F(OrgRankWindows, LeavingTheWindowsGivesTheScreenBack) {
  Dispatch(88, Figures());
  qel_ViewOrgRankForm->FViewRulesButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  Dispatch(89, std::string());
  qel_MenuHandler->ProcessQueues();
  qel_OrgRuleForm->FCloseButton->OnPress();
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_MenuHandler->Modal);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, nullptr);
  EXPECT_EQ(qel_MenuHandler->Focused, nullptr);
  EXPECT_EQ(qel_MenuHandler->Popup, nullptr);
  EXPECT_EQ(qel_MenuHandler->ButtonFlags, 0);
}

}  // namespace
