// Text fireworks: the layout of a text into pages and dots, message 177's
// two text shows, the ten slots, a show's whole life as the particle
// system's draw steps it, and its sparks on the pixels of a small frame.
#include "world/map_view/text_fireworks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "sampledata/weather_pictures.h"
#include "scene/weather/qel_particles.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "tests/support/ui_pic_cache.h"
#include "world/map_view/map_fireworks.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

class TextFireworks : public ::testing::Test {
 protected:
  void SetUp() override {
    savedNow_ = qel_NowTime;
    qel_NowTime = 500000;
    FreeTextFireworks();
  }
  void TearDown() override {
    FreeTextFireworks();
    qel_NowTime = savedNow_;
  }
  static void Message177(const std::string& body) {
    TNetMsgReader reader(body);
    HandleFireworksMessage(reader);
  }
  static TMorv_LetCharFire* Show(int slot) {
    return TextFireworkSlots.Show[static_cast<size_t>(slot - 1)].get();
  }
  static int Shows() {
    int n = 0;
    for (const auto& s : TextFireworkSlots.Show) n += s != nullptr;
    return n;
  }
  // Frames of ms each, stepped by the particle system's draw as the scene
  // draws it, until no show is left or limitMs has passed; the time taken.
  uint32_t RunUntilEmpty(uint32_t limitMs, uint32_t ms = 20) {
    const uint32_t start = qel_NowTime;
    while (TextFireworkSlots.Running && qel_NowTime - start < limitMs) {
      qel_NowTime += ms;
      particles_.Draw(viewX_, viewY_);
    }
    return qel_NowTime - start;
  }

  texttest::FixtureFonts fonts_;
  TParticleSystem particles_;
  int32_t viewX_ = 0, viewY_ = 0;

 private:
  uint32_t savedNow_ = 0;
};

TEST_F(TextFireworks, ACharacterBelongsToThePageOfItsLastByte) {
  const std::string d = Gbk("新");
  struct Case {
    std::string text;
    uint8_t size;
    std::vector<int16_t> widths;
  };
  const std::vector<Case> cases = {
      {"ABCDEFGH", 1, {80}},
      {"ABCDEFGHI", 1, {80, 10}},
      {"ABCDEFG" + d, 1, {70, 18}},  // the pair in bytes 8 and 9
      {d + d + d + d, 1, {72}},
      {"AB", 2, {32}},
      {d + "A", 2, {40}},
      {"ABCDEFG" + d, 2, {112, 24}},
      {"", 1, {0}},
  };
  for (const Case& c : cases) {
    FreeTextFireworks();
    ASSERT_TRUE(LaunchTextFirework(1000, 1000, c.size, 3, 8, c.text));
    const TMorv_LetCharFire& show = *Show(1);
    EXPECT_EQ(show.FPageWidths, c.widths) << c.text << " size " << int(c.size);
    EXPECT_EQ(show.FPageCount, c.widths.size()) << c.text;
    EXPECT_EQ(show.FSparks.size(), static_cast<size_t>(show.CountDots())) << c.text;
    EXPECT_EQ(show.FColourKind, c.size == 2 ? 5 : 3) << "a large show is always colour 5";
    // The dot rows take the length the slot was given.
    ASSERT_EQ(show.FDotRows.size(), c.size == 2 ? 24u : 17u) << c.text;
    EXPECT_EQ(show.FDotRows[0].size(), (c.size == 2 ? 16u : 10u) * c.text.size()) << c.text;
    // Every spark goes out once, and the first page's each fly in once.
    std::vector<int32_t> freed = show.FFreeOrder, launched = show.FLaunchOrder;
    std::sort(freed.begin(), freed.end());
    std::sort(launched.begin(), launched.end());
    for (size_t i = 0; i < freed.size(); ++i) EXPECT_EQ(freed[i], static_cast<int32_t>(i));
    EXPECT_EQ(freed.size(), show.FSparks.size()) << c.text;
    EXPECT_EQ(launched.size(), static_cast<size_t>(show.FPageLastSpark[0] + 1)) << c.text;
    for (size_t i = 0; i < launched.size(); ++i) EXPECT_EQ(launched[i], static_cast<int32_t>(i));
  }
}

TEST_F(TextFireworks, AGlyphsDotsLieFiveApartFromTheAnchorAndTheFirstPageStartsAtTheLaunchPoint) {
  // The fixture font's "A": its top-left pixel and, on its bottom row, the
  // bits of 0x41 (pixels 0 and 6).
  ASSERT_TRUE(LaunchTextFirework(1000, 900, 1, 2, 8, "A"));
  const TMorv_LetCharFire& show = *Show(1);
  EXPECT_EQ(show.FAnchorX, 815);
  EXPECT_EQ(show.FAnchorY, 640);
  ASSERT_EQ(show.FSparks.size(), 3u);
  std::vector<std::pair<int32_t, int32_t>> targets;
  for (const auto& s : show.FSparks) {
    targets.emplace_back(s->FTargetX, s->FTargetY);
    EXPECT_EQ(s->FX, 815 + 170);
    EXPECT_EQ(s->FY, 640 - 20);
    EXPECT_EQ(s->FVisible, 1);
    EXPECT_EQ(s->FSpeed, 120);
  }
  EXPECT_EQ(targets, (std::vector<std::pair<int32_t, int32_t>>{
                         {815, 640}, {815, 640 + 5 * 14}, {815 + 5 * 6, 640 + 5 * 14}}));
  EXPECT_EQ(show.FPageLastSpark, std::vector<int32_t>{2});
}

TEST_F(TextFireworks, ALargeShowNearTheMapsCornerKeepsThePointAsAnchor) {
  const std::vector<std::vector<int32_t>> cases = {
      // x, y, anchor x, anchor y
      {100, 200, 100, 200},
      {600, 200, 350, 200},
      {100, 700, 100, 400},
      {600, 700, 350, 400},
  };
  for (const auto& c : cases) {
    FreeTextFireworks();
    ASSERT_TRUE(LaunchTextFirework(c[0], c[1], 2, 5, 8, "AB"));
    EXPECT_EQ(Show(1)->FAnchorX, c[2]) << c[0] << "," << c[1];
    EXPECT_EQ(Show(1)->FAnchorY, c[3]) << c[0] << "," << c[1];
  }
}

TEST_F(TextFireworks, Message177SubCode2PlacesASmallShowInTheFirstFreeSlotUntilTheTenAreTaken) {
  // x 1000, y 900, colour 9 (kept within 1..6), pattern byte, the text.
  const std::string body = Bytes().u8(2).u32(1000).u32(900).u8(9).u8(1).raw("AB").s;
  Message177(body);
  ASSERT_NE(Show(1), nullptr);
  EXPECT_EQ(Show(1)->FSizeClass, 1);
  EXPECT_EQ(Show(1)->FColourKind, 6);
  EXPECT_EQ(Show(1)->FAnchorX, 815);
  EXPECT_EQ(Show(1)->FAnchorY, 640);
  EXPECT_EQ(Show(1)->FSlot, 1);
  EXPECT_EQ(TextFireworkSlots.TextLength[0], 2);
  EXPECT_EQ(TextFireworkSlots.Running, 1);
  for (int i = 2; i <= 10; ++i) Message177(body);
  EXPECT_EQ(Shows(), 10);
  const TMorv_LetCharFire* tenth = Show(10);
  EXPECT_FALSE(LaunchTextFirework(10, 10, 1, 1, 8, "X"));
  Message177(body);
  EXPECT_EQ(Show(10), tenth);
  EXPECT_EQ(Shows(), 10);
}

TEST_F(TextFireworks, ShortBodiesAndTextsPastNinetySixBytesAreHandledSafely) {
  EXPECT_THROW(Message177(Bytes().u8(2).u32(1000).u32(900).s), ERangeError);
  EXPECT_EQ(Shows(), 0);
  // Without an own character a large show has nowhere to stand.
  Message177(Bytes().u8(3).raw("ABC").s);
  EXPECT_EQ(Shows(), 0);
  // A text past twelve pages is cut to 96 bytes.
  ASSERT_TRUE(LaunchTextFirework(500, 500, 1, 1, 8, std::string(130, 'Q')));
  EXPECT_EQ(TextFireworkSlots.TextLength[0], 96);
  EXPECT_EQ(Show(1)->FPageCount, 12);
  EXPECT_EQ(Show(1)->FPageWidths.size(), 12u);
  // A point far off every map is held at its edge.
  FreeTextFireworks();
  Message177(Bytes().u8(2).u32(0x7FFFFFF0).u32(0x80000000).u8(1).u8(1).raw("AB").s);
  ASSERT_NE(Show(1), nullptr);
  EXPECT_EQ(Show(1)->FAnchorX, (1 << 20) - 185);
  EXPECT_EQ(Show(1)->FAnchorY, -260);
  EXPECT_LT(RunUntilEmpty(200000), 125000u);
  EXPECT_EQ(LargeTextFireworkBurst(31), 8);
  EXPECT_EQ(LargeTextFireworkBurst(32), 16);
  EXPECT_EQ(LargeTextFireworkBurst(95), 24);
  EXPECT_EQ(LargeTextFireworkBurst(96), 32);
}

TEST_F(TextFireworks, NinetySixBytesInEitherSizeMakeTwelvePagesAndTheShowEnds) {
  std::string text;
  while (text.size() < 96) text += Gbk("新");
  for (uint8_t size : {uint8_t{1}, uint8_t{2}}) {
    ASSERT_TRUE(LaunchTextFirework(1500, 1500, size, 1, 8, text + "XYZ"));
    EXPECT_EQ(Show(1)->FPageCount, 12);
    const uint32_t took = RunUntilEmpty(200000);
    EXPECT_EQ(Shows(), 0) << "size " << int(size);
    EXPECT_EQ(TextFireworkSlots.Running, 0);
    // It ended by its own pages, well before the overall limit.
    EXPECT_LT(took, 100000u) << "size " << int(size);
  }
}

TEST_F(TextFireworks, TheFirstPageFliesInThenThePagesTakeTurnsAndTheSparksGoOut) {
  // The fixture font's 0x7F has eight dots: 64 on the first page.
  ASSERT_TRUE(LaunchTextFirework(1000, 1000, 1, 2, 8, std::string(8, '\x7F') + "AB"));
  TMorv_LetCharFire& show = *Show(1);
  const int32_t first = show.FPageLastSpark[0] + 1;
  ASSERT_GT(first, 30) << "more sparks than one launch step sends";
  // The burst's two seconds: nothing leaves.
  qel_NowTime += 1990;
  particles_.Draw(0, 0);
  EXPECT_EQ(show.FOrderPosition, 0);
  EXPECT_EQ(show.FSparks[0]->FState, 1);
  // Then thirty sparks a step, every 60 ms.
  qel_NowTime += 20;
  particles_.Draw(0, 0);
  int flying = 0;
  for (int32_t i = 0; i < first; ++i) flying += show.FSparks[static_cast<size_t>(i)]->FState == 2;
  EXPECT_EQ(flying, 30);
  // The later pages wait hidden at their dots.
  const TMorv_CharFire& later = *show.FSparks[static_cast<size_t>(first)];
  EXPECT_EQ(later.FVisible, 0);
  EXPECT_EQ(later.FX, later.FTargetX);
  while (!show.FAllArrived && qel_NowTime < 520000) {
    qel_NowTime += 20;
    particles_.Draw(0, 0);
  }
  ASSERT_EQ(show.FAllArrived, 1);
  for (int32_t i = 0; i < first; ++i) {
    const TMorv_CharFire& s = *show.FSparks[static_cast<size_t>(i)];
    EXPECT_EQ(s.FX, s.FTargetX);
    EXPECT_EQ(s.FY, s.FTargetY);
  }
  // The first switch shows the first page again, the next the second.
  while (show.FPageSteps < 2 && qel_NowTime < 540000) {
    qel_NowTime += 20;
    particles_.Draw(0, 0);
  }
  EXPECT_EQ(show.FCurrentPage, 1);
  EXPECT_EQ(show.FSparks[0]->FVisible, 0);
  EXPECT_EQ(later.FVisible, 1);
  EXPECT_EQ(RunUntilEmpty(60000) < 60000, true);
  EXPECT_EQ(Show(1), nullptr);
}

TEST_F(TextFireworks, ASparklessShowEndsAtOnce) {
  ASSERT_TRUE(LaunchTextFirework(1000, 1000, 1, 2, 8, ""));
  EXPECT_EQ(Show(1)->FSparks.size(), 0u);
  qel_NowTime += 20;
  particles_.Draw(0, 0);
  EXPECT_EQ(Show(1), nullptr);
  EXPECT_EQ(TextFireworkSlots.Running, 0);
}

TEST_F(TextFireworks, AShowThatNeverPacesItsPagesStillEnds) {
  // The fixture font's byte 0 has a single dot: the first page's only
  // spark is spark 0, whose twinkles switch no page.
  ASSERT_TRUE(LaunchTextFirework(1000, 1000, 1, 2, 8, std::string(1, '\0')));
  ASSERT_EQ(Show(1)->FSparks.size(), 1u);
  const uint32_t took = RunUntilEmpty(200000);
  EXPECT_GT(took, 100000u) << "no page ever switched";
  EXPECT_LE(took, 125000u);
  EXPECT_EQ(Shows(), 0);
}

TEST_F(TextFireworks, APageOfDotsOnTheFrame) {
  testsupport::UiPicCache cache(sampledata::FireworksPictures());
  plat::Surface back(200, 150);
  plat::Surface* savedBack = qel_BackSurface;
  qel_BackSurface = &back;
  // The show's anchor at screen (20, 20): map (1020, 1020) less the view.
  viewX_ = 1000;
  viewY_ = 1000;
  ASSERT_TRUE(LaunchTextFirework(1205, 1280, 1, 4, 8, "A"));
  TMorv_LetCharFire& show = *Show(1);
  while (!show.FAllArrived && qel_NowTime < 520000) {
    back.Fill(0);
    qel_NowTime += 20;
    particles_.Draw(viewX_, viewY_);
  }
  ASSERT_EQ(show.FAllArrived, 1);
  back.Fill(0);
  qel_NowTime += 20;
  particles_.Draw(viewX_, viewY_);
  const uint16_t colour = back.PixelAt(20 + 3, 20 + 3);
  EXPECT_NE(colour, 0);
  // Every dot of the glyph shows in the colour of kind 4; nothing between.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {0, 14}, {6, 14}})
    EXPECT_EQ(back.PixelAt(20 + 5 * x + 3, 20 + 5 * y + 3), colour) << x << "," << y;
  EXPECT_EQ(back.PixelAt(20 + 5 * 3 + 3, 20 + 5 * 7 + 3), 0);
  EXPECT_EQ(back.PixelAt(150, 20), 0);
  qel_BackSurface = savedBack;
}

}  // namespace
