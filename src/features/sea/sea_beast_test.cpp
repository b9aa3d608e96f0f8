// The sacred beast: the headquarters list's line 3 makes its window and
// asks the server; the beast data (194/4) fills and shows it, a level
// outside 0..5 or a cut body changes nothing, and the feed value (194/5)
// is told. The bar is held to its pixels whatever the feed points.
#include <gtest/gtest.h>

#include <climits>

#include "features/sea/sea_beast.h"
#include "features/sea/sea_fixture.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"
#include "windows/dialogs/morv_form.h"
#include "windows/lists/org_lists.h"
#include "gui/text/qel_editor.h"
#include "world/sea_service.h"

namespace {

TEST(SeaBeastBar, TheFillFollowsTheLevelsThreshold) {
  struct Case {
    uint8_t level;
    int32_t points;
    uint8_t length;
  } cases[] = {
      {2, 3750, 115}, {2, 7500, 230}, {2, 8400, 0},  {0, 500, 230},    {0, 250, 115},
      {3, 75000, 230}, {4, 0, 0},     {5, 375000, 0}, {6, 100, 0},      {1, -1500, 0},
      {0, INT32_MAX, 0}, {4, 187500, 115},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BeastBarLength(c.level, c.points), c.length) << int(c.level) << " " << c.points;
}

class SeaBeastTest : public SeaFixture {
 protected:
  static constexpr uint8_t kHeadquarters = 194;
  void TearDown() override {
    if (qel_FeedStBeast) qel_FeedStBeast->CloseBeast();
    SeaBeastState() = TSeaBeastState{};
    SeaFixture::TearDown();
  }
  void ChooseFeeding() {
    ASSERT_NE(qel_MorvForm, nullptr);
    OnSeaHqMenuChoice(*qel_MorvForm, 3);
  }
  void Beast(uint8_t level, int32_t points, int32_t second) {
    Dispatch(kHeadquarters, Bytes().u8(4).u8(level).u32(static_cast<uint32_t>(points))
                                .u32(static_cast<uint32_t>(second)).s);
  }
};

TEST_F(SeaBeastTest, TheListMakesTheWindowWhichTheBeastsDataShows) {
  Sent();
  ChooseFeeding();
  ASSERT_NE(qel_FeedStBeast, nullptr);
  EXPECT_FALSE(qel_FeedStBeast->Visible) << "shown when the data comes";
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(testsupport::Hex(sent[0]), "A6 04");
  // A second choice keeps the window.
  TVOLM_FeedStBeast* first = qel_FeedStBeast;
  ChooseFeeding();
  EXPECT_EQ(qel_FeedStBeast, first);
  Beast(2, 3750, 12);
  EXPECT_TRUE(first->Visible);
  EXPECT_EQ(first->FLevel, 2);
  EXPECT_EQ(first->FBarLength, 115);
  EXPECT_EQ(SeaBeastState().Second, 12);
  struct Bounds {
    uint8_t level;
    int32_t left, top, width, height, closeLeft;
  } layouts[] = {{0, 185, 105, 489, 331, 456}, {3, 185, 105, 489, 331, 456},
                 {4, 180, 70, 522, 397, 490},  {5, 180, 70, 522, 397, 490}};
  for (const Bounds& b : layouts) {
    Beast(b.level, 100, 1);
    EXPECT_EQ(first->Left, b.left) << int(b.level);
    EXPECT_EQ(first->Top, b.top) << int(b.level);
    EXPECT_EQ(first->Width, b.width) << int(b.level);
    EXPECT_EQ(first->Height, b.height) << int(b.level);
    EXPECT_EQ(first->FCloseButton->Left, b.closeLeft) << int(b.level);
  }
  int32_t l = 0, t = 0, r = 0, bottom = 0;
  EXPECT_FALSE(first->FeedButtonArea(l, t, r, bottom)) << "level 5 has no feed button";
  // A level past 5 and a cut body change nothing.
  Beast(6, 100, 77);
  Dispatch(kHeadquarters, Bytes().u8(4).u8(1).u16(5).s);
  EXPECT_EQ(first->FLevel, 5);
  EXPECT_EQ(SeaBeastState().Second, 1);
}

TEST_F(SeaBeastTest, WithoutTheWindowTheLevelIsKeptForTheNextOne) {
  Beast(3, 900, 44);
  EXPECT_EQ(qel_FeedStBeast, nullptr);
  EXPECT_EQ(SeaBeastState().Level, 3);
  EXPECT_EQ(SeaBeastState().Second, 44);
  Beast(9, 900, 45);
  EXPECT_EQ(SeaBeastState().Level, 3);
  // A new window starts at level 0 and takes the level of the answer to its
  // own question.
  ChooseFeeding();
  ASSERT_NE(qel_FeedStBeast, nullptr);
  EXPECT_EQ(qel_FeedStBeast->FLevel, 0);
  EXPECT_EQ(qel_FeedStBeast->Left, 185);
  Beast(4, 900, 46);
  EXPECT_EQ(qel_FeedStBeast->FLevel, 4);
  EXPECT_EQ(qel_FeedStBeast->Left, 180);
}

// The keeper of the headquarters (NPC service 132) reads the sea war's
// flag that message 182/20 sets: while the war is on he turns everyone away.
TEST_F(SeaBeastTest, TheKeeperTurnsEveryoneAwayWhileTheSeaWarIsOn) {
  const auto keeper = [] {
    TPelk_Effect e;
    e.FType = 19;
    e.FValueA = 132;
    qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  };
  const int32_t savedId = qel_Role1->FRoleId;
  qel_Role1->FRoleId = 50007;  // a player: staff get no services
  Dispatch(182, Bytes().u8(20).u8(1).s);
  keeper();
  EXPECT_EQ(LastNotice(), "你码帮帮忙!外面打得火热,您跑来里面乘凉...");
  Dispatch(182, Bytes().u8(20).u8(0).s);
  keeper();
  EXPECT_EQ(LastNotice(), "你不是海上总坛组织人员") << "after the war the outsider is told so";
  qel_Role1->FRoleId = savedId;
}

TEST_F(SeaBeastTest, TheCloseAndFeedButtonsCloseTheWindowAndTheFeedValueIsTold) {
  ChooseFeeding();
  Beast(1, 700, 0);
  ASSERT_NE(qel_FeedStBeast, nullptr);
  qel_FeedStBeast->FCloseButton->OnPress();
  EXPECT_EQ(qel_FeedStBeast, nullptr);
  qel_MenuHandler->ProcessQueues();
  ChooseFeeding();
  Beast(4, 700, 0);
  int32_t l = 0, t = 0, r = 0, b = 0;
  ASSERT_TRUE(qel_FeedStBeast->FeedButtonArea(l, t, r, b));
  EXPECT_EQ(l, 585);
  qel_FeedStBeast->MouseDown(TShiftState{}, l - 1, t);
  ASSERT_NE(qel_FeedStBeast, nullptr) << "beside the button";
  qel_FeedStBeast->MouseDown(TShiftState{}, l, t);
  EXPECT_EQ(qel_FeedStBeast, nullptr);
  qel_MenuHandler->ProcessQueues();
  Dispatch(kHeadquarters, Bytes().u8(5).u32(123).s);
  EXPECT_EQ(LastNotice(), "此次贡献喂养值:123");
  Dispatch(kHeadquarters, Bytes().u8(5).u16(1).s);
  EXPECT_EQ(LastNotice(), "此次贡献喂养值:123");
}

}  // namespace

namespace {

class SeaFeedAmountTest : public SeaFixture {
 protected:
  void TearDown() override {
    if (qel_RewardFeedForm) qel_RewardFeedForm->CloseReward();
    SeaFixture::TearDown();
  }
};

TEST_F(SeaFeedAmountTest, TheLeadersAmountIsSentWithinTenThousand) {
  // Opened as the keeper's line 4 opens it for the organisation's leader.
  struct Case {
    const char* text;
    const char* sent;    // nullptr: nothing
    const char* notice;  // nullptr: none
    bool stays;
    const char* left;  // the editor's text afterwards, when it stays
  } cases[] = {
      {"10000", "A6 07 10 27 00 00", nullptr, false, nullptr},
      {"00012", "A6 07 0C 00 00 00", nullptr, false, nullptr},
      {"10001", nullptr, "喂养单位值不可大于 1 万", true, ""},
      {"0", nullptr, nullptr, true, "0"},
      {"", nullptr, "别闹了！", false, nullptr},
      {"1a", nullptr, "别闹了！", false, nullptr},
  };
  for (const Case& c : cases) {
    if (qel_RewardFeedForm) qel_RewardFeedForm->CloseReward();
    qel_MenuHandler->ProcessQueues();
    ASSERT_NE(qel_SeaService, nullptr);
    qel_SeaService->OpenFeedUnitAmount();
    ASSERT_NE(qel_RewardFeedForm, nullptr);
    EXPECT_TRUE(qel_RewardFeedForm->Visible);
    TVOLM_RewardFeedForm* w = qel_RewardFeedForm;
    w->FEditor->SetText(c.text);
    Sent();
    const size_t notices = Notices().size();
    w->Submit();
    const auto sent = Sent();
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u) << c.text;
      EXPECT_EQ(testsupport::Hex(sent[0]), c.sent);
    } else {
      EXPECT_TRUE(sent.empty()) << c.text;
    }
    if (c.notice) {
      EXPECT_EQ(LastNotice(), c.notice) << c.text;
    } else {
      EXPECT_EQ(Notices().size(), notices) << c.text;
    }
    EXPECT_EQ(qel_RewardFeedForm != nullptr, c.stays) << c.text;
    if (c.stays) {
      EXPECT_EQ(w->FEditor->Text, c.left) << c.text;
    }
  }
  // A second opening while one is open changes nothing.
  qel_MenuHandler->ProcessQueues();
  qel_SeaService->OpenFeedUnitAmount();
  TVOLM_RewardFeedForm* open = qel_RewardFeedForm;
  ASSERT_NE(open, nullptr);
  open->FEditor->SetText("77");
  qel_SeaService->OpenFeedUnitAmount();
  EXPECT_EQ(qel_RewardFeedForm, open);
  EXPECT_EQ(open->FEditor->Text, "77");
}

}  // namespace
