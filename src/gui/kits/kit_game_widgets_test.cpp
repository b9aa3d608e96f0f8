// The games' light widgets on a stepped clock: the push and toggle
// buttons' delayed clicks and frames (on pixels of the frame buffer, from
// the sample palette archive and from the UI cache), the blinking label,
// the message box's layout and answers, and the turn clock.
#include "gui/kits/kit_game_widgets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "sampledata/widget_kit_pictures.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_pic_cache.h"

namespace {

using sampledata::GameButtonFrameColour;

class GameWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    savedShare_ = qel_SharePath;
    sampledata::WriteGameKitArchive(dir_.str());
    qel_SharePath = dir_.str();
    qel_NowTime = 100000;
    qel_MenuHandler = &manager;
    ClearFrame();
  }
  void TearDown() override {
    qel_MenuHandler = nullptr;
    qel_SharePath = savedShare_;
    qel_NowTime = 0;
    ClearFrame();
  }
  static void ClearFrame() {
    for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i) qel_FrameBuffer.FPixels[i] = 0;
  }
  static uint16_t At(int32_t x, int32_t y) { return qel_FrameBuffer.Pixel(x, y); }
  void MouseAt(int32_t x, int32_t y) {
    manager.MouseX = x;
    manager.MouseY = y;
  }

  testsupport::TempDir dir_;
  std::string savedShare_;
  Tqel_MenuHandler manager;
};

TEST_F(GameWidgets, PushButtonShowsItsPressedFrameForJustOver250MsThenClicks) {
  Tqel_MrgFile archive(sampledata::kGameKitArchive);
  TB_SGameBtn button(&archive, sampledata::kGameButtonEntry);
  button.SetBounds(100, 50, 48, 24);
  std::vector<std::pair<int32_t, int32_t>> clicks;
  button.OnClick = [&](int32_t x, int32_t y) { clicks.emplace_back(x, y); };
  MouseAt(110, 60);

  button.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, &button);
  EXPECT_EQ(At(120, 60), GameButtonFrameColour(0));
  EXPECT_EQ(At(100, 50), sampledata::Rgb565(230, 210, 150)) << "the rim";

  button.Press(110, 60);
  EXPECT_TRUE(clicks.empty()) << "not on the press";
  for (uint32_t dt : {0u, 100u, 250u}) {
    qel_NowTime = 100000 + dt;
    button.PaintAndHitTest(manager);
    EXPECT_EQ(At(120, 60), GameButtonFrameColour(1)) << dt;
    EXPECT_TRUE(clicks.empty()) << dt;
  }
  qel_NowTime = 100251;
  button.PaintAndHitTest(manager);
  EXPECT_EQ(At(120, 60), GameButtonFrameColour(0));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], std::make_pair(-1, -1)) << "a delayed click has no point";

  // Click mode answers at once with the point.
  button.Mode = TSGameBtnMode::Click;
  button.Press(111, 61);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[1], std::make_pair(111, 61));
}

TEST_F(GameWidgets, ToggleButtonRestsOnItsSecondFrameAwayFromTheMouse) {
  Tqel_MrgFile archive(sampledata::kGameKitArchive);
  TB_SGameBtn button(&archive, sampledata::kGameButtonEntry);
  button.SetBounds(0, 0, 48, 24);
  button.Mode = TSGameBtnMode::Toggle;
  int clicks = 0;
  button.OnClick = [&](int32_t, int32_t) { ++clicks; };
  MouseAt(400, 400);
  button.PaintAndHitTest(manager);
  EXPECT_EQ(At(20, 10), GameButtonFrameColour(1));
  MouseAt(20, 10);
  button.PaintAndHitTest(manager);
  EXPECT_EQ(At(20, 10), GameButtonFrameColour(0));
  button.Press(20, 10);
  button.PaintAndHitTest(manager);
  EXPECT_EQ(At(20, 10), GameButtonFrameColour(2));
  qel_NowTime += 251;
  button.PaintAndHitTest(manager);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(At(20, 10), GameButtonFrameColour(0)) << "still under the mouse";
}

TEST_F(GameWidgets, DisabledButtonIgnoresPressesButIsDrawnAndHitTested) {
  testsupport::UiPicCache cache({sampledata::GameButtonStrip()});
  TB_SGameBtn button(nullptr, sampledata::kGameButtonEntry);
  ASSERT_GE(button.PicIndex, 0) << "a cached picture without an archive";
  button.SetBounds(200, 100, 48, 24);
  button.Enabled = false;
  int clicks = 0;
  button.OnClick = [&](int32_t, int32_t) { ++clicks; };
  MouseAt(210, 110);
  button.Press(210, 110);
  qel_NowTime += 1000;
  button.PaintAndHitTest(manager);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.ClickPending);
  EXPECT_EQ(manager.Hovered, &button);
  EXPECT_EQ(At(220, 110), GameButtonFrameColour(0));

  button.Visible = false;
  manager.Hovered = nullptr;
  ClearFrame();
  button.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, nullptr);
  EXPECT_EQ(At(220, 110), 0);
}

TEST_F(GameWidgets, BlinkingLabelIsOnAndOffFor500MsSwitchingOnTheFirstDrawAfter) {
  TB_SGameLabel label;
  label.SetBlinking(true);
  struct Step {
    uint32_t dt;
    bool visible;
  };
  // Times since the blinking started; each switch restarts the count.
  const Step steps[] = {{0, true},     {500, true},  {501, false}, {1000, false},
                        {1001, false}, {1002, true}, {1502, true}, {1503, false}};
  for (const Step& s : steps) {
    qel_NowTime = 100000 + s.dt;
    label.Draw();
    EXPECT_EQ(label.Visible, s.visible) << s.dt;
  }
}

TEST_F(GameWidgets, MessageBoxCentresEachLineAndNeverSplitsACharacter) {
  TB_SGameMsgForm box;
  // 17 single bytes, then two-byte characters: the first line may hold 19
  // columns, so the character that would straddle column 19 starts line 2.
  const std::string text = std::string(17, 'a') + plat::Utf8ToGbk("江湖路远侠客");
  box.Show(text, TSGameMsgButtons::OkCancel, 5, {});
  ASSERT_EQ(box.Lines.size(), 2u);
  EXPECT_EQ(box.Lines[0].Text, std::string(17, 'a') + plat::Utf8ToGbk("江"));
  EXPECT_EQ(box.Lines[1].Text, plat::Utf8ToGbk("湖路远侠客"));
  EXPECT_EQ(box.Lines[0].X, (196 - 8 * 19) / 2);
  EXPECT_EQ(box.Lines[1].X, (196 - 8 * 10) / 2);
  EXPECT_EQ(box.Lines[1].Y, 40);
  EXPECT_EQ(box.Lines[1].Width, 80);
  EXPECT_TRUE(box.OkButton.Visible && box.CancelButton.Visible);
  EXPECT_EQ(box.OkButton.X, 302 + 30);
  EXPECT_EQ(box.CancelButton.X, 302 + 113);
  box.Show("ok", TSGameMsgButtons::OkOnly, 5, {});
  EXPECT_EQ(box.OkButton.X, 302 + 74);
  EXPECT_FALSE(box.CancelButton.Visible);
}

TEST_F(GameWidgets, MessageBoxAnswersThroughItsButtonsOrAnyPressWithoutButtons) {
  TB_SGameMsgForm box;
  std::vector<std::pair<int, int>> answers;
  auto record = [&](uint8_t a, int32_t tag) { answers.emplace_back(a, tag); };

  box.Show("question", TSGameMsgButtons::OkCancel, 7, record);
  box.PressAnywhere();
  EXPECT_TRUE(answers.empty()) << "a box with buttons waits for them";
  box.CancelButton.Press(0, 0);
  qel_NowTime += 251;
  MouseAt(box.X + 5, box.Y + 5);
  box.PaintAndHitTest(manager);
  EXPECT_EQ(manager.Hovered, &box);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(0, 7));
  EXPECT_FALSE(box.Visible);

  int closed = 0;
  box.Show("notice", TSGameMsgButtons::None, 9, record);
  box.OnClosed = [&] { ++closed; };
  box.PressAnywhere();
  box.Show("notice", TSGameMsgButtons::None, 9, record);
  box.PressAnywhere();
  EXPECT_EQ(answers.back(), std::make_pair(1, 9));
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_EQ(closed, 1) << "the close event is called once";
}

TEST_F(GameWidgets, TimerOfTenSecondsTickedEvery20MsExpiresAndStartsAgain) {
  TB_Timer timer;
  timer.Tag = 4;
  std::vector<uint32_t> expiries;
  timer.OnExpire = [&](int32_t tag) {
    EXPECT_EQ(tag, 4);
    expiries.push_back(qel_NowTime);
  };
  timer.SetTime(0, 0, 10, 0);
  EXPECT_EQ(timer.Remaining, 1000u);
  timer.SetRunning(true);
  const uint32_t start = qel_NowTime;
  for (int i = 0; i < 1100; ++i) {
    qel_NowTime += 20;
    timer.Tick();
  }
  ASSERT_EQ(expiries.size(), 2u);
  EXPECT_EQ(expiries[0] - start, 10020u) << "after ten seconds";
  EXPECT_EQ(expiries[1] - expiries[0], 10020u) << "again from ten seconds";
  EXPECT_EQ(timer.Remaining, 1000u - 98 * 2);
  EXPECT_EQ(timer.Seconds, 8);

  // Whole centiseconds a tick: 19 ms count as 1.
  TB_Timer lossy;
  lossy.SetDuration(100 * 3600 + 6100);
  EXPECT_EQ(lossy.Hours, 1);
  EXPECT_EQ(lossy.Minutes, 1);
  EXPECT_EQ(lossy.Seconds, 1);
  lossy.SetRunning(true);
  for (int i = 0; i < 10; ++i) {
    qel_NowTime += 19;
    lossy.Tick();
  }
  EXPECT_EQ(lossy.Remaining, 100u * 3600 + 6100 - 10);
  // A clock before the last tick changes nothing.
  qel_NowTime -= 100;
  lossy.Tick();
  EXPECT_EQ(lossy.Remaining, 100u * 3600 + 6100 - 10);
}

TEST(MakeRect4Test, KeepsTheOrderGiven) {
  plat::TRect r{};
  MakeRect4(1, 2, 3, 4, r);
  EXPECT_EQ(r, (plat::TRect{1, 2, 3, 4}));
}

}  // namespace
