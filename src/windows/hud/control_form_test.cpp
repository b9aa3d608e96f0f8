#include "windows/hud/control_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/ui_pic_test_support.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_bar_test_support.h"
#include "windows/hud/tag_button.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

class ControlBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bar_ = std::make_unique<Tqel_ControlForm>();
    qel_ControlForm = bar_.get();
  }
  void TearDown() override {
    bar_.reset();
    qel_ControlForm = nullptr;
  }
  Tqel_ControlForm& B() { return *bar_; }
  std::vector<int32_t> ButtonIds() {
    std::vector<int32_t> ids;
    for (Tqel_TagButton* b : B().FCommandButtons) ids.push_back(b->FCommandId);
    return ids;
  }

  TRecordingBarHost host_;
  std::unique_ptr<Tqel_ControlForm> bar_;
};

TEST_F(ControlBarTest, TagButtonFindsItsPictureByGroupAndEmptiesWithoutOne) {
  Tqel_TagButton& b = *B().FCommandButtons[0];
  b.SetCommandWithPicture(8003);
  b.SetCommandWithPicture(2015);
  EXPECT_EQ(host_.Asked, (std::vector<std::pair<int32_t, int32_t>>{{6, 3}, {2, 15}}));
  EXPECT_FALSE(b.FEmpty);
  EXPECT_EQ(b.Picture, 100 + 2 * 40 + 15);

  int clicks = 0;
  b.OnCommandClick = [&](int32_t) { ++clicks; };
  b.MouseDown(0, 0, 0);
  EXPECT_EQ(clicks, 1);
  // An unknown picture, or no command, leaves the button empty: presses
  // and carrying do nothing.
  for (int32_t id : {9001, -1}) {
    b.SetCommandWithPicture(id);
    EXPECT_TRUE(b.FEmpty);
    EXPECT_EQ(b.Picture, -1);
    b.Pressed = 0;
    b.MouseDown(0, 0, 0);
    b.RightMouseDown(0, 0, 0);
    EXPECT_FALSE(b.FCarried);
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlBarTest, CommandPagesStopAtTheirEndsAndAddCommandFillsTheFirstFreeSlot) {
  host_.FCommandPages[1].fill(1000);
  host_.FCommandPages[2] = {2001, 2002, -1, 2004, 2005, 2006, 2007, 2008};
  B().PrevCommandPage();
  EXPECT_EQ(host_.CommandPage, 1);
  // Page 1 is full: the bar steps to page 2 and fills its first free slot.
  B().AddCommand(3002);
  EXPECT_EQ(host_.CommandPage, 2);
  EXPECT_EQ(host_.FCommandPages[2][2], 3002);
  EXPECT_EQ(B().FCommandButtons[2]->FCommandId, 3002);
  // Every page full up to 9: nothing changes.
  for (auto& page : host_.FCommandPages) page.fill(1001);
  host_.CommandPage = 8;
  B().AddCommand(4004);
  EXPECT_EQ(host_.CommandPage, 9);
  for (auto& page : host_.FCommandPages)
    for (int16_t id : page) EXPECT_EQ(id, 1001);
  B().NextCommandPage();
  EXPECT_EQ(host_.CommandPage, 9);
}

TEST_F(ControlBarTest, DropsExchangeOrEmptyCommandsAndThePageKeepsThem) {
  host_.FCommandPages[1] = {1000, 2008, -1, -1, -1, -1, -1, -1};
  host_.FCommandPages[2] = {3002, -1, -1, -1, -1, -1, -1, -1};
  B().ShowCommandPage();
  Tqel_TagButton* b0 = B().FCommandButtons[0];
  Tqel_TagButton* b1 = B().FCommandButtons[1];
  B().CommandSlotDrop(b0, b1);
  EXPECT_EQ(b0->FCommandId, 2008);
  EXPECT_EQ(b1->FCommandId, 1000);
  B().NextCommandPage();
  B().PrevCommandPage();
  EXPECT_EQ(ButtonIds(), (std::vector<int32_t>{2008, 1000, -1, -1, -1, -1, -1, -1}));
  // Dropped outside: the button and its slot empty; another target is ignored.
  B().CommandSlotDrop(b1, nullptr);
  EXPECT_TRUE(b1->FEmpty);
  EXPECT_EQ(host_.FCommandPages[1][1], -1);
  B().CommandSlotDrop(b0, B().FStatusButton);
  EXPECT_EQ(b0->FCommandId, 2008);
  // A click runs the held command.
  B().CommandSlotClick(0);
  EXPECT_EQ(host_.Executed, std::vector<int32_t>{2008});
}

TEST_F(ControlBarTest, ShortcutPagesWrapAndTheFirstPageKeyFindsAnItem) {
  Tqel_Role role;
  qel_Role1 = &role;
  role.FShortcuts[0].ItemCode = 11001;
  host_.ShortcutPage = 1;
  B().PrevShortcutPage();
  EXPECT_EQ(host_.ShortcutPage, 50);
  // Page 1 kept what was live; page 50 was empty.
  EXPECT_EQ(host_.FShortcutPages[0][0].ItemCode, 11001);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 0);
  B().NextShortcutPage();
  EXPECT_EQ(host_.ShortcutPage, 1);
  EXPECT_EQ(role.FShortcuts[0].ItemCode, 11001);
  // First page twice: to page 1, then to the first page holding an item.
  host_.FShortcutPages[6][3].ItemCode = 22002;
  host_.FShortcutPages[0][0].ItemCode = 0;
  role.FShortcuts[0].ItemCode = 0;
  host_.ShortcutPage = 12;
  B().FirstShortcutPage();
  EXPECT_EQ(host_.ShortcutPage, 1);
  B().FirstShortcutPage();
  EXPECT_EQ(host_.ShortcutPage, 7);
  B().LastShortcutPage();
  EXPECT_EQ(host_.ShortcutPage, 50);
  B().LastShortcutPage();
  EXPECT_EQ(host_.ShortcutPage, 7);
  qel_Role1 = nullptr;
}

TEST_F(ControlBarTest, FoldingMovesTheButtonsAndTheBoxCyclesThroughThreeStates) {
  B().SetVisible(true);
  B().ToggleStatusBars();
  EXPECT_EQ(B().FStatusButton->Top, -58);
  B().ToggleShortcutBar();
  EXPECT_EQ(B().FShortcutButton->Top, -53);
  EXPECT_FALSE(B().FCommandButtons[3]->Visible);
  EXPECT_FALSE(B().FCommandUp->Visible);
  std::vector<int> states, boxTops;
  std::vector<bool> shown;
  for (int i = 0; i < 3; ++i) {
    B().CycleMessageBox();
    states.push_back(B().FBoxState);
    shown.push_back(B().FBoxShown);
    boxTops.push_back(B().FBoxButton->Top);
  }
  EXPECT_EQ(states, (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(boxTops, (std::vector<int>{-57, -57, B().FBoxTop - 657}));
  EXPECT_EQ(B().FBirdButton->Top, B().FBoxTop - 652);
  // Esc folds everything back, the box from state 0 to hidden.
  B().FoldInterface();
  EXPECT_EQ(B().FStatusFolded, 0);
  EXPECT_EQ(B().FShortcutHidden, 0);
  EXPECT_EQ(B().FBoxState, 1);
}

TEST(ControlBarTexts, GaugeFillPositionAndCalendar) {
  struct Case {
    int64_t value, maximum;
    int32_t length, fill;
  } cases[] = {
      {50, 100, 136, 68},   {150, 100, 136, 136},
      {0, 0, 136, 0},       {5, 0, 136, 136},
      {-5, 100, 136, 0},    {1999999999, 2100000000, 136, 129},
      {3000, 1000, 31, 31}, {2100000000, 2100000001, 31, 30},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GaugeFill(c.value, c.maximum, c.length), c.fill) << c.value << "/" << c.maximum;
  EXPECT_EQ(PositionText(7, 12345), "    7,12345");
  EXPECT_EQ(CalendarText(0, 4, 6, 3), plat::Utf8ToGbk(" 1月  5日 午时 3刻"));
  EXPECT_EQ(CalendarText(10, 19, 0, 0), plat::Utf8ToGbk("11月 20日 子时 0刻"));
}

// The bar drawn on an 800x600 surface with a picture for the jing gauge.
class ControlBarPixelTest : public ControlBarTest {
 protected:
  void SetUp() override {
    archives_.Write("pic/menu.mrg", {sampledata::SolidPicture("yu016", 136, 15, kJing),
                                     sampledata::SolidPicture("yu020", 31, 18, kJing)});
    cache_ = archives_.Open();
    qel_CachePicDB = cache_.get();
    qel_BackSurface = &back_;
    ControlBarTest::SetUp();
    qel_Role1 = &role_;
    mans_ = std::make_unique<Tqel_ManManager>(5);
    qel_Mans = mans_.get();
    B().SetVisible(true);
  }
  void TearDown() override {
    ControlBarTest::TearDown();
    qel_Mans = nullptr;
    mans_.reset();
    qel_Role1 = nullptr;
    qel_BackSurface = nullptr;
    qel_CachePicDB = nullptr;
  }
  int Count(int x0, int y0, int w, int h, uint16_t c) const {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += back_.PixelAt(x, y) == c;
    return n;
  }
  static constexpr uint16_t kJing = 0x07E0;
  texttest::FixtureFonts fonts_;  // before the archives: both set the data folder
  uipictest::Archives archives_;
  std::unique_ptr<Tqel_CachePicDB> cache_;
  plat::Surface back_{800, 600};
  Tqel_Role role_;
  std::unique_ptr<Tqel_ManManager> mans_;
};

TEST_F(ControlBarPixelTest, GaugesGrowFromTheLeftAndTheTextRowShowsThePosition) {
  role_.FJing = 50;
  role_.FJingMax = 100;
  mans_->MyRole->SetX(7);
  mans_->MyRole->SetY(12345);
  B().Paint();
  // Half of 136 pixels, from the gauge's left edge at x 13.
  EXPECT_EQ(Count(13, 503, 136, 15, kJing), 68 * 15);
  EXPECT_EQ(back_.PixelAt(13, 510), kJing);
  EXPECT_NE(back_.PixelAt(13 + 68, 510), kJing);
  // "    7,12345" at x 234 on the text row (y 600 - 130), white.
  const int y = 470, x = 234;
  EXPECT_EQ(texttest::SmallHalfAt(back_, x + 32, y, 0xFFFF), '7');
  EXPECT_EQ(texttest::SmallHalfAt(back_, x + 40, y, 0xFFFF), ',');
  EXPECT_EQ(texttest::SmallHalfAt(back_, x + 48, y, 0xFFFF), '1');
  EXPECT_EQ(texttest::SmallHalfAt(back_, x + 80, y, 0xFFFF), '5');

  // The calendar of the scene's clock at x 386, and the position counted
  // from the map's origin.
  auto scene = std::make_unique<Tqel_SceneCtrl>();
  scene->FMonth = 0;
  scene->FDay = 4;
  scene->FPeriod = 6;
  scene->FPhase = 3;
  scene->FMapOriginX = 1000;
  qel_SceneCtrl = scene.get();
  back_.Fill(0);
  B().Paint();
  // The controller frees the own role and the men as it goes: these are
  // the test's own.
  qel_Role1 = nullptr;
  qel_Mans = nullptr;
  scene.reset();
  qel_Role1 = &role_;
  qel_Mans = mans_.get();
  EXPECT_EQ(texttest::SmallHalfAt(back_, 386 + 8, y, 0xFFFF), '1');
  EXPECT_EQ(texttest::SmallHalfAt(back_, 386 + 48, y, 0xFFFF), '5');
  EXPECT_EQ(texttest::SmallHalfAt(back_, 386 + 120, y, 0xFFFF), '3');
  EXPECT_GE(texttest::SmallFullAt(back_, 386 + 16, y, 0xFFFF), 0);  // "月"
  EXPECT_EQ(texttest::SmallHalfAt(back_, x + 8, y, 0xFFFF), '1');
  EXPECT_EQ(texttest::SmallHalfAt(back_, x + 32, y, 0xFFFF), '7');

  // A value above its maximum fills the folded gauge; the hidden shortcut
  // area moves the text row 86 pixels down.
  back_.Fill(0);
  role_.FJing = 120;
  B().ToggleStatusBars();
  B().ToggleShortcutBar();
  B().Paint();
  EXPECT_EQ(Count(6, 576, 31, 18, kJing), 31 * 18);
  EXPECT_EQ(texttest::SmallHalfAt(back_, x + 32, y + 86, 0xFFFF), '7');
}

TEST_F(ControlBarPixelTest, TheStatusIconReadsNoneAndHoldingCtrlWritesEveryGauge) {
  EXPECT_EQ(B().GetStatusText(), plat::Utf8ToGbk("无"));
  EXPECT_FALSE(B().HasStatus());
  Tqel_MenuHandler menu;
  menu.MouseX = 80;
  menu.MouseY = 600 - 125;
  B().PaintAndHitTest(menu);
  // "状态 无": six full cells of text on blue at (72, 600 - 149).
  EXPECT_GT(Count(72, 451, 56, 15, 0x001F), 200);
  EXPECT_GT(Count(72, 451, 56, 15, 0xFFFF), 20);
  role_.FStatus[2] = 1;
  role_.FPregnancyDate = 1;
  EXPECT_TRUE(B().HasStatus());
  EXPECT_EQ(B().GetStatusText(), plat::Utf8ToGbk("内伤  怀孕中"));

  // Ctrl held: all four values on their gauge colours; folded, none.
  back_.Fill(0);
  menu.MouseX = menu.MouseY = 0;
  B().FShowValues = 1;
  B().PaintAndHitTest(menu);
  EXPECT_GT(Count(13, 503, 80, 15, 0x0540), 100);
  EXPECT_GT(Count(13, 572, 80, 15, 0x0015), 100);
  back_.Fill(0);
  B().ToggleStatusBars();
  B().PaintAndHitTest(menu);
  EXPECT_EQ(Count(0, 440, 160, 160, 0x0540), 0);
  qel_NowTime = 0;
}

// The sample set's clock plate under the bar's own texts: the date the
// mouse over the clock asks for starts at x 580 of the clock's row and the
// page hints at x 548, so the plate leaves that stretch bare; a label of
// its own there would run into them. The date covers the time it runs
// over rather than mixing with it.
class ControlBarSamplePlate : public ControlBarPixelTest {
 protected:
  void SetUp() override {
    ControlBarPixelTest::SetUp();
    qel_UiPicPoolPixels = 4000000;  // every picture of the bar at once
    archives_.Write("pic/menu.mrg", sampledata::ControlBarPictures());
    cache_ = archives_.Open();
    qel_CachePicDB = cache_.get();
    bar_ = std::make_unique<Tqel_ControlForm>();
    qel_ControlForm = bar_.get();
    B().SetVisible(true);
  }
  // Whether every row of the box is one colour (nothing written on it).
  bool Bare(int x0, int y0, int w, int h) const {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x)
        if (back_.PixelAt(x, y) != back_.PixelAt(x0, y)) return false;
    return true;
  }
};

TEST_F(ControlBarSamplePlate, TheClockPlateLeavesTheDateAndThePageHintsTheirRoom) {
  B().CycleMessageBox();  // the message box hidden: the clock at (548, -66)
  ASSERT_EQ(B().FBoxState, 1);
  Tqel_MenuHandler menu;
  menu.MouseX = 700;  // on the clock
  menu.MouseY = 600 - 20;
  back_.Fill(0);
  B().PaintAndHitTest(menu);
  // The plate is there, the date's first digit at x 580 of the clock's
  // row (600 - 42), and nothing on the plate left of it.
  EXPECT_NE(back_.PixelAt(560, 600 - 60), 0);
  EXPECT_EQ(texttest::SmallHalfAt(back_, 580, 600 - 42, 0xFFFF), '2');
  EXPECT_TRUE(Bare(550, 600 - 64, 29, 40));
  // Over the time (x 690..730) the date stands on its own ground: white
  // on the hints' blue, nothing of the time or the plate between.
  int white = 0;
  for (int y = 600 - 42; y < 600 - 42 + 15; ++y)
    for (int x = 690; x < 730; ++x) {
      const uint16_t c = back_.PixelAt(x, y);
      EXPECT_TRUE(c == 0xFFFF || c == 0x001F) << x << "," << y << ": " << c;
      white += c == 0xFFFF;
      if (c != 0xFFFF && c != 0x001F) return;
    }
  EXPECT_GT(white, 20);
}

}  // namespace

#include "handlers/game_stage_fixture.h"

namespace {

// The bar's keys as the player presses them: the window manager's key
// handler routes them through the stage to the bar.
class ControlBarKeysOnStage : public GameStageFixture {
 protected:
  void Press(uint16_t key, TShiftState shift) {
    uint16_t k = key;
    qel_MenuHandler->KeyDown(k, shift);
  }
};

TEST_F(ControlBarKeysOnStage, PagesTurnWithCtrlAndTypingGoesToTheChat) {
  Tqel_ControlForm& bar = *qel_ControlForm;
  bar.SetVisible(true);
  qel_GameSet->FCommandPage = 2;
  // While the chat line has the focus the page keys are the editor's.
  ASSERT_EQ(qel_MenuHandler->Focused, static_cast<Tqel_GrBasic*>(bar.FChatEditor));
  Press(38, ssCtrl);  // Ctrl+Up
  EXPECT_EQ(qel_GameSet->FCommandPage, 2);
  // The focus away from it, they turn the command pages.
  qel_MenuHandler->SetFocus(nullptr);
  Press(38, ssCtrl);
  EXPECT_EQ(qel_GameSet->FCommandPage, 1);
  Press(40, ssCtrl);  // Ctrl+Down
  EXPECT_EQ(qel_GameSet->FCommandPage, 2);
  // Ctrl held shows the gauge values until it is let go.
  Press(17, ssCtrl);
  EXPECT_EQ(bar.FShowValues, 1);
  uint16_t ctrl = 17;
  qel_MenuHandler->KeyUp(ctrl, 0);
  EXPECT_EQ(bar.FShowValues, 0);
  // A plain key on the map gives the chat editor the focus back.
  Press('A', 0);
  EXPECT_EQ(qel_MenuHandler->Focused, static_cast<Tqel_GrBasic*>(bar.FChatEditor));
  // Esc folds the status panel.
  const uint8_t folded = bar.FStatusFolded;
  Press(27, 0);
  EXPECT_NE(bar.FStatusFolded, folded);
}

// The friends' channel: the line goes to every friend of the list whose
// talk-target mark is set and who is online, in list order; with none of
// them online nothing leaves.
TEST_F(ControlBarKeysOnStage, TheFriendsChannelSendsToTheMarkedFriendsOnline) {
  Tqel_ControlForm& bar = *qel_ControlForm;
  bar.SetVisible(true);
  const std::string talk = plat::Utf8ToGbk("“");
  qel_GameSet->FFriendNames = {"Ann", "Bob", "Cid", "Dan"};
  qel_GameSet->FFriendMarks = {talk, "__", talk, talk};
  qel_GameSet->FFriendNumbers = {"5000", "5001", "5002", "5003"};
  AddPlayer(5000, "Ann");
  AddPlayer(5001, "Bob");
  AddPlayer(5003, "Dan");  // Cid (5002) is not online
  bar.SelectChannel(6);
  auto say = [&](const std::string& text) {
    for (char c : text) qel_MenuHandler->KeyPress(c);
    Press(13, 0);
  };
  Sent();
  say("hi");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string head = testsupport::Bytes().u8(4).u8(255).u8(2).u32(5000).u32(5003).s;
  EXPECT_EQ(sent[0].substr(0, head.size()), head);
  EXPECT_EQ(sent[0].substr(sent[0].size() - 2), "hi");

  qel_NowTime += 5000;  // past the chat line's spacing
  qel_Players->RemovePlayer(5000);
  qel_Players->RemovePlayer(5003);
  say("ho");
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

}  // namespace

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "sampledata/ui_picture_writers.h"

namespace {

// The bar drawn on the game stage with one solid picture per gauge, so that
// a battle and a map the messages bring show on its pixels.
class ControlBarOnStagePixels : public GameStageFixture {
 protected:
  void SetUp() override {
    archives_.Write("pic/menu.mrg", {sampledata::SolidPicture("yu016", 136, 15, kJing),
                                     sampledata::SolidPicture("yu017", 136, 15, kQi),
                                     sampledata::SolidPicture("yu014", 136, 15, kShen),
                                     sampledata::SolidPicture("yu015", 136, 15, kInner)});
    cache_ = archives_.Open();
    qel_CachePicDB = cache_.get();
    qel_BackSurface = &back_;
    GameStageFixture::SetUp();
    qel_ControlForm->SetVisible(true);
  }
  void TearDown() override {
    FreeBattleState();
    GameStageFixture::TearDown();
    qel_BackSurface = nullptr;
    qel_CachePicDB = nullptr;
  }
  // The filled length of the gauge drawn in colour c on row y.
  int Filled(int y, uint16_t c) const {
    int n = 0;
    for (int x = 0; x < 200; ++x) n += back_.PixelAt(x, y) == c;
    return n;
  }
  void Paint() {
    back_.Fill(0);
    qel_ControlForm->Paint();
  }
  static constexpr uint16_t kJing = 0x07E0, kQi = 0xF81F, kShen = 0xFFE0, kInner = 0x001F;
  static constexpr int kJingRow = 600 - 97 + 7, kQiRow = 600 - 74 + 7, kShenRow = 600 - 51 + 7,
                       kInnerRow = 600 - 28 + 7;
  texttest::FixtureFonts fonts_;
  uipictest::Archives archives_;
  std::unique_ptr<Tqel_CachePicDB> cache_;
  plat::Surface back_{800, 600};
};

// Battles of types 11, 13 and 15 show the battle's own qi and inner power;
// jing and shen stand full, and Ctrl held writes "1000/1000" for them.
TEST_F(ControlBarOnStagePixels, BattlesOfTheirOwnGaugesShowTheBattleValues) {
  Tqel_Role& role = *qel_Role1;
  role.FJing = 10, role.FJingMax = 100;
  role.FQi = 30, role.FQiMax = 120;
  role.FShen = 5, role.FShenMax = 100;
  role.FInnerPower = 50, role.FInnerPowerMax = 100;
  Paint();
  EXPECT_EQ(Filled(kJingRow, kJing), 13);
  EXPECT_EQ(Filled(kInnerRow, kInner), 68);

  struct Case {
    uint8_t kind;
    int jing, qi, shen, inner;
  } cases[] = {
      // Own qi 30/120 of the role; inner power 1000 of 1000.
      {11, 136, 34, 136, 136},
      // Qi 1000 x 136 / 1000; inner power full.
      {15, 136, 136, 136, 136},
      // Qi 30/120; without a hero row the level maximum is 0, and a value
      // at or above its maximum fills the gauge.
      {13, 136, 34, 136, 136},
      // Any other battle type keeps the role's gauges.
      {1, 13, 34, 6, 68},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    StartBattle(c.kind);
    ASSERT_NE(ZarnFight, nullptr);
    ASSERT_EQ(ZarnFight->BattleType(), c.kind);
    // The loaded battle field sets the own unit up; no field is written
    // here, so its set-up runs as the field's load would run it.
    ZarnFight->InitOwnUnit();
    Paint();
    EXPECT_EQ(Filled(kJingRow, kJing), c.jing);
    EXPECT_EQ(Filled(kQiRow, kQi), c.qi);
    EXPECT_EQ(Filled(kShenRow, kShen), c.shen);
    EXPECT_EQ(Filled(kInnerRow, kInner), c.inner);
    FreeBattleState();
  }

  // Ctrl held in a battle of type 11: "精 1000/1000" from x 13 (the label
  // and its space take 24 pixels), "内力 1000/1000" from x 13 + 40.
  StartBattle(11);
  ZarnFight->InitOwnUnit();
  uint16_t ctrl = 17;
  qel_MenuHandler->KeyDown(ctrl, ssCtrl);
  ASSERT_EQ(qel_ControlForm->FShowValues, 1);
  Tqel_MenuHandler& menu = *qel_MenuHandler;
  menu.MouseX = menu.MouseY = 0;
  back_.Fill(0);
  qel_ControlForm->PaintAndHitTest(menu);
  const std::string jing = "1000/1000";
  for (size_t i = 0; i < jing.size(); ++i)
    EXPECT_EQ(texttest::SmallHalfAt(back_, 13 + 24 + 8 * static_cast<int>(i), 600 - 97, 0xFFFF),
              jing[i])
        << i;
  const std::string inner = "1000/1000";
  for (size_t i = 0; i < inner.size(); ++i)
    EXPECT_EQ(texttest::SmallHalfAt(back_, 13 + 40 + 8 * static_cast<int>(i), 600 - 28, 0xFFFF),
              inner[i])
        << i;
  qel_MenuHandler->KeyUp(ctrl, 0);
}

// A GM on a special battle map (1050, 1051, 1052, 1069 while the own
// role's special-battle flag is on) reads the map number and the element
// scene's line in red above the command buttons.
TEST_F(ControlBarOnStagePixels, AGmOnASpecialBattleMapReadsTheMapNumber) {
  auto redAt = [&](int y) {
    int n = 0;
    for (int yy = y; yy < y + 15; ++yy)
      for (int x = 192; x < 300; ++x) n += back_.PixelAt(x, yy) == 0xF800;
    return n;
  };
  qel_Role1->FGmFlag = 1;
  Dispatch(8, testsupport::Bytes().u16(1050).u16(100).u16(100).u8(2).s);
  Paint();
  EXPECT_EQ(redAt(600 - 90), 0) << "the special-battle flag is off";
  // A battle of kind 5 sets the flag, which outlives the battle.
  StartBattle(5);
  ASSERT_EQ(qel_Role1->FInBattle, 1);
  FreeBattleState();
  Paint();
  EXPECT_EQ(texttest::SmallHalfAt(back_, 192, 600 - 90, 0xF800), '1');
  EXPECT_EQ(texttest::SmallHalfAt(back_, 192 + 8, 600 - 90, 0xF800), '0');
  EXPECT_EQ(texttest::SmallHalfAt(back_, 192 + 16, 600 - 90, 0xF800), '5');
  EXPECT_GE(texttest::SmallFullAt(back_, 192, 600 - 70, 0xF800), 0);  // "驹"
  // Hidden with the shortcut area, and never for a player.
  qel_ControlForm->ToggleShortcutBar();
  Paint();
  EXPECT_EQ(redAt(600 - 90) + redAt(600 - 70), 0);
  qel_ControlForm->ToggleShortcutBar();
  qel_Role1->FGmFlag = 0;
  Paint();
  EXPECT_EQ(redAt(600 - 90) + redAt(600 - 70), 0);
  // Another map.
  qel_Role1->FGmFlag = 1;
  Dispatch(8, testsupport::Bytes().u16(1053).u16(100).u16(100).u8(2).s);
  Paint();
  EXPECT_EQ(redAt(600 - 90), 0);
}

}  // namespace

namespace {

// The kill-score board that message 93's category 8 brings is what a
// battle of type 25 writes on the screen.
TEST_F(ControlBarOnStagePixels, TheKillScoreBoardOfTheNoticeShowsInItsBattle) {
  using testsupport::Bytes;
  Dispatch(93, Bytes().u8(8).u8(1).u16(7).s);
  Dispatch(93, Bytes().u8(8).u8(2).u8(1).u8(1).u32(40).u16(2).raw("Li").s);
  StartBattle(25);
  ASSERT_NE(ZarnFight, nullptr);
  ASSERT_EQ(ZarnFight->BattleType(), 25);
  back_.Fill(0);
  qel_ControlForm->Paint();
  // "人斩值:" and the own score (entry 0) at (700, 14), outlined.
  plat::Surface want{800, 600};
  fonts_.R().DrawText(700, 14, 1, 0xFFE0, 0, 400, 16, plat::Utf8ToGbk("人斩值:7"), want, true);
  int differing = 0;
  for (int y = 10; y < 34; ++y)
    for (int x = 690; x < 800; ++x) differing += back_.PixelAt(x, y) != want.PixelAt(x, y);
  EXPECT_EQ(differing, 0);
  // "1. Li: 40" at (650, 214).
  EXPECT_EQ(texttest::SmallHalfAt(back_, 650, 214, 0xFFE0), '1');
  EXPECT_EQ(texttest::SmallHalfAt(back_, 650 + 24, 214, 0xFFE0), 'L');
  EXPECT_EQ(texttest::SmallHalfAt(back_, 650 + 56, 214, 0xFFE0), '4');
}

}  // namespace
