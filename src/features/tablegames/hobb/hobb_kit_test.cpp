// The tile and card games' kit on a stepped clock and on pixels of the
// frame picture: the countdown's seconds and its digits, the emote
// buttons' delayed clicks, the score box's pattern layout and total, the
// emote hint kept on the screen, and the blank trimming of names.
#include "features/tablegames/hobb/hobb_kit.h"

#include <gtest/gtest.h>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "sampledata/hobb_game_pictures.h"
#include "sampledata/widget_kit_pictures.h"
#include "tests/support/temp_dir.h"

namespace {

class HobbKit : public ::testing::Test {
 protected:
  void SetUp() override {
    savedShare_ = qel_SharePath;
    sampledata::WriteGameKitArchive(dir_.str());
    qel_SharePath = dir_.str();
    archive_ = std::make_unique<Tqel_MrgFile>(sampledata::kGameKitArchive);
    qel_NowTime = 100000;
    qel_MenuHandler = &manager_;
    Clear();
  }
  void TearDown() override {
    archive_.reset();
    qel_MenuHandler = nullptr;
    qel_SharePath = savedShare_;
    qel_NowTime = 0;
    Clear();
  }
  static void Clear() {
    for (int32_t i = 0; i < kFrameWidth * kFrameHeight; ++i) qel_FrameBuffer.FPixels[i] = 0;
  }
  static uint16_t At(int32_t x, int32_t y) { return qel_FrameBuffer.Pixel(x, y); }

  testsupport::TempDir dir_;
  std::string savedShare_;
  std::unique_ptr<Tqel_MrgFile> archive_;
  Tqel_MenuHandler manager_;
};

TEST_F(HobbKit, CountdownCountsWholeSecondsAndKeepsTheRemainder) {
  THobb_Num num(archive_.get(), 0);
  int expired = 0;
  num.OnExpire = [&] { ++expired; };
  num.Start(15);
  // 15 seconds in uneven 700 ms steps: the remainders add up, so the
  // countdown ends on the first step past 15 s and not later.
  uint32_t t = 0;
  while (expired == 0 && t < 30000) {
    t += 700;
    qel_NowTime = 100000 + t;
    num.Tick();
  }
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(t, 15400u) << "the first 700 ms step past 15 s";
  EXPECT_FALSE(num.FRunning);
  qel_NowTime += 5000;
  num.Tick();
  EXPECT_EQ(expired, 1) << "fires once";
}

TEST_F(HobbKit, CountdownDropsMissedSecondsAndExpiresInTheSameTick) {
  THobb_Num num(archive_.get(), 0);
  int expired = 0;
  num.OnExpire = [&] { ++expired; };
  num.Start(10);
  qel_NowTime += 3500;
  num.Tick();
  EXPECT_EQ(num.FValue, 7);
  qel_NowTime += 9000;
  num.Tick();
  EXPECT_EQ(num.FValue, 0);
  EXPECT_EQ(expired, 1) << "reaching 0 fires in the same tick";

  // Started at 0: fires on its next tick. Mode 1 takes one step a tick.
  num.Start(0);
  num.Tick();
  EXPECT_EQ(expired, 2);
  THobb_Num steps(archive_.get(), 1);
  steps.Start(5);
  qel_NowTime += 4000;
  steps.Tick();
  EXPECT_EQ(steps.FValue, 4);

  // A cleared running flag stops it without firing.
  num.Start(3);
  num.FRunning = false;
  qel_NowTime += 10000;
  num.Tick();
  EXPECT_EQ(expired, 2);
}

TEST_F(HobbKit, CountdownDigitsOnPixels) {
  using sampledata::HobbDigitColour;
  THobb_Num num(archive_.get(), 0);
  num.SetBounds(300, 200, 55, 55);
  const struct {
    int32_t Value;
    int32_t TensX, UnitsX;  // -1 none
    int Tens, Units;
  } cases[] = {{15, 245, 300, 1, 5}, {7, -1, 273, 0, 7}, {99, 245, 300, 9, 9}};
  for (const auto& c : cases) {
    Clear();
    num.Start(c.Value);
    num.PaintAndHitTest(manager_);
    if (c.TensX >= 0) {
      EXPECT_EQ(At(c.TensX + 6, 206), HobbDigitColour(c.Tens)) << c.Value;
    }
    EXPECT_EQ(At(c.UnitsX + 6, 206), HobbDigitColour(c.Units)) << c.Value;
  }
  for (int32_t v : {0, 100, -3}) {
    Clear();
    num.Start(v);
    num.Paint();
    for (int32_t x : {251, 279, 306}) EXPECT_EQ(At(x, 206), 0) << v;
  }
}

TEST_F(HobbKit, EmoteButtonFiresOnTheFirstDrawPast250MsEvenAfterTheMouseLeft) {
  THobb_Feeling panel(archive_.get(), 1);
  panel.CreateButtons(archive_.get(), 416, 419);
  std::vector<int32_t> emotes;
  panel.OnEmote = [&](int32_t e) { emotes.push_back(e); };
  THobb_GameBtn& third = *panel.FButtons[2];
  EXPECT_EQ(third.FLeft, 416 + 3 + 50);
  EXPECT_EQ(third.FTop, 419 + 4);
  manager_.MouseX = third.FLeft + 5;
  manager_.MouseY = third.FTop + 5;
  panel.Draw(manager_);
  ASSERT_EQ(manager_.Hovered, &third);
  third.MouseDown(0, manager_.MouseX, manager_.MouseY);
  manager_.MouseX = 10;
  manager_.MouseY = 10;
  qel_NowTime += 250;
  panel.Draw(manager_);
  EXPECT_TRUE(emotes.empty()) << "250 ms is not past";
  qel_NowTime += 1;
  panel.Draw(manager_);
  EXPECT_EQ(emotes, std::vector<int32_t>{3});

  // A button that is not drawn never fires.
  third.MouseDown(0, 0, 0);
  qel_NowTime += 1000;
  EXPECT_EQ(emotes.size(), 1u);
}

TEST_F(HobbKit, EmotesStartTheirAnimationsAtTheSeatAnchors) {
  THobb_Feeling panel(archive_.get(), 1);
  panel.ShowEmote(2, 1);
  const THobb_Ani& wave = *panel.FAnis[1][0];
  EXPECT_TRUE(wave.Running);
  EXPECT_EQ(wave.X, 566 + 2 + 4);
  EXPECT_EQ(wave.Y, 231 + 0 + 10);
  panel.ShowEmote(4, 9);
  const THobb_Ani& pass = *panel.FAnis[3][8];
  EXPECT_TRUE(pass.Running);
  EXPECT_EQ(pass.X, 347 + 8 + 27);
  EXPECT_EQ(pass.Y, 130 + 10 - 13);
  qel_NowTime += 1001;
  panel.Draw(manager_);
  EXPECT_FALSE(pass.Running) << "the pass mark stays up for a second";
  for (int32_t bad : {0, 10, -1}) {
    panel.ShowEmote(3, bad);
    for (const auto& a : panel.FAnis[2]) EXPECT_FALSE(a->Running) << bad;
  }
}

TEST_F(HobbKit, EmoteHintIsKeptOnTheScreen) {
  THobb_Feeling panel(archive_.get(), 1);
  panel.CreateButtons(archive_.get(), 770, 0);
  // Button 4 at x 770 + 3 + 75 = 848 would put the hint past 800 and its
  // top above 0.
  Clear();
  panel.DrawEmoteHint(4);
  const int32_t w = 8 * static_cast<int32_t>(plat::Utf8ToGbk("哈哈  舍我其谁").size()) + 4;
  EXPECT_EQ(At(800 - w + 2, 2), 0xFFE0) << "the box ends by x 800";
  EXPECT_EQ(At(799, 5), 0xFFE0);
  EXPECT_EQ(At(800 - w, 2), 0) << "nothing left of the box";
}

TEST_F(HobbKit, ScoreBoxPlacesPatternsInTwoColumnsAndTotals) {
  THobb_ScoreForm box(archive_.get());
  box.SetBounds(347, 108, 370, 270);
  int leaves = 0;
  box.CreateButtons(
      archive_.get(), [] {}, [&] { ++leaves; });
  box.ShowResult(1, 6, 0x7F, 5000, 1000);
  ASSERT_EQ(box.FPatterns.size(), 7u);
  EXPECT_EQ(box.FPatterns[0].Left, 10);
  EXPECT_EQ(box.FPatterns[0].Top, 89);
  EXPECT_EQ(box.FPatterns[3].Left, 160);
  EXPECT_EQ(box.FPatterns[3].Top, 89);
  EXPECT_EQ(box.FPatterns[6].Left, 160);
  EXPECT_EQ(box.FPatterns[6].Top, 167);
  EXPECT_EQ(box.FPatterns[6].Text, plat::Utf8ToGbk("自    摸 1台"));
  EXPECT_EQ(box.FTotal.Text, plat::Utf8ToGbk("总计:6台 11000两"));

  box.ShowResult(2, 1, 0, 5000, 1000);
  for (const THobb_StrList& l : box.FPatterns) EXPECT_TRUE(l.Text.empty());
  EXPECT_EQ(box.FTotal.Text, plat::Utf8ToGbk("总计:1台 6000两"));

  // The countdown leaves after 15 seconds.
  for (int s = 0; s < 16 && leaves == 0; ++s) {
    qel_NowTime += 1000;
    box.Tick();
  }
  EXPECT_EQ(leaves, 1);
}

TEST_F(HobbKit, TrimWideSpacesDropsBlankBytesAndFullWidthSpaces) {
  const std::string wide = plat::Utf8ToGbk("\u3000");
  ASSERT_EQ(wide.size(), 2u);
  const std::string name = plat::Utf8ToGbk("侠客");
  const struct {
    std::string In, Out;
  } cases[] = {{"  ab \t", "ab"},
               {wide + name + wide + " ", name},
               {wide + " " + wide, ""},
               {"\x01", ""},
               {"", ""},
               {"a", "a"},
               {" a b ", "a b"}};
  for (const auto& c : cases) EXPECT_EQ(hobb::TrimWideSpaces(c.In), c.Out) << c.In;
}

}  // namespace
