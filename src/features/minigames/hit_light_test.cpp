// Acupoint lights played by presses through the scene's game input on the
// stepped clocks: the sequences of each variant, clicks in order, out of order and beside the
// spots, and the results.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "features/minigames/hit_light.h"
#include "features/minigames/minigames_test_fixture.h"
#include "sampledata/blade_pictures.h"
#include "sampledata/ui_picture_writers.h"

namespace {

using namespace minigamestest;

class HitLight : public MiniGameFixture {
 public:
  THitLight* StartGame(int n) {
    if (n == 2)
      Logged([&] { scene->StartMiniGame(2); });  // its selector is for three sects only
    else
      StartByEffect(n, 3, -1);
    return Game<THitLight>();
  }
  // The presentation runs one light a second and one more second.
  void UntilInput(THitLight& g) {
    for (int i = 0; i < 1000 && !g.FInputOn; ++i) Frame();
  }
  // The twenty acupoints' lights on the playfield, numbered 0..19.
  static constexpr int32_t kSpotXY[20][2] = {
      {307, 43},  {307, 79},  {307, 142}, {307, 178}, {271, 214}, {271, 250}, {347, 214},
      {347, 250}, {259, 316}, {244, 370}, {231, 421}, {357, 316}, {372, 370}, {385, 421},
      {163, 193}, {196, 167}, {230, 142}, {388, 142}, {422, 167}, {455, 193}};
  // A press on the middle of a spot's light, on the screen.
  void PressSpot(int spot) {
    Press(kSpotXY[spot][0] + 74 + 11, kSpotXY[spot][1] + 4 + 11);
    Frame();
  }
  void PlayLevel(THitLight& g) {
    UntilInput(g);
    const std::vector<uint8_t> sequence = g.FSequence;
    for (uint8_t s : sequence) PressSpot(s);
  }
  // A spot that is not in the level's sequence.
  static int OtherSpot(const THitLight& g) {
    for (int s = 0; s < THitLight::kSpots; ++s)
      if (std::find(g.FSequence.begin(), g.FSequence.end(), s) == g.FSequence.end()) return s;
    return -1;
  }
};

// Every sequence holds distinct spots of the twenty.
TEST_F(HitLight, SequencesAreDistinctSpots) {
  for (int i = 0; i < 20; ++i) {
    if (Running()) Logged([&] { scene->EndMiniGame(); });
    THitLight* g = StartGame(46);
    ASSERT_NE(g, nullptr);
    const std::set<uint8_t> distinct(g->FSequence.begin(), g->FSequence.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (uint8_t s : g->FSequence) EXPECT_LT(s, 20);
  }
}

// Game 46: three levels of 3, 5 and 7 lights clicked in order win with 7;
// the end turns that into a win.
TEST_F(HitLight, Game46WinsAfterItsThirdLevelWithSeven) {
  THitLight* g = StartGame(46);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FLastLevel, 7);
  for (uint16_t size : {3, 5, 7}) {
    ASSERT_EQ(g->FLevelSize, size);
    PlayLevel(*g);
    ASSERT_FALSE(g->FFailed);
    for (int i = 0; i < 300 && g->FLevelSize == size && !g->FPassed; ++i) Frame();
  }
  EXPECT_EQ(g->FPassed, 1);
  EXPECT_EQ(qel_GameResult, 7);
  Frames(195);
  EXPECT_TRUE(Running());
  Frames(10);
  EXPECT_FALSE(Running());
}

// Presses during the presentation are dropped when input opens; a press
// beside every spot, on an already hit light or at x 0 does nothing; the
// first wrong spot fails with the level's count less 2.
TEST_F(HitLight, OnlyTheNextSpotScoresAndAnyOtherSpotFails) {
  THitLight* g = StartGame(2);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FLastLevel, 11);
  Frames(60);
  PressSpot(g->FSequence[0]);  // during the presentation
  UntilInput(*g);
  Frame();
  EXPECT_TRUE(g->FHits.empty());
  PressSpot(g->FSequence[0]);
  ASSERT_EQ(g->FHits.size(), 1u);
  PressSpot(g->FSequence[0]);  // already hit
  Press(74 + 600, 4 + 20);     // no spot there
  Frame();
  Press(74, 4 + 150);  // x 0 of the game area
  Frame();
  EXPECT_EQ(g->FHits.size(), 1u);
  EXPECT_FALSE(g->FFailed);
  PressSpot(OtherSpot(*g));
  EXPECT_EQ(g->FFailed, 1);
  EXPECT_EQ(qel_GameResult, 1);
  Frames(201);
  EXPECT_FALSE(Running());
}

// A fixed-count game fails with 0 and wins with 1, also when its lights
// are clicked a frame apart, faster than they blink.
TEST_F(HitLight, Game18IsWonWithOneAndLostWithZero) {
  THitLight* g = StartGame(18);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FLevelSize, 3) << "no token carried: three lights";
  EXPECT_EQ(g->FLastLevel, 3);
  UntilInput(*g);
  PressSpot(g->FSequence[1]);  // out of order
  EXPECT_EQ(g->FFailed, 1);
  EXPECT_EQ(qel_GameResult, 0);
  Frames(205);
  ASSERT_FALSE(Running());

  Frames(600);  // the next game counts only 10 s after the last
  g = StartGame(18);
  ASSERT_NE(g, nullptr);
  PlayLevel(*g);
  EXPECT_EQ(g->FHits.size(), 3u);
  EXPECT_EQ(g->FFailed, 0);
  EXPECT_EQ(g->FInputOn, 1);
  for (int i = 0; i < 100 && !g->FPassed; ++i) Frame();
  EXPECT_EQ(g->FPassed, 1);
  EXPECT_EQ(qel_GameResult, 1);
}

// The light of a spot on the pixels: the presentation draws the first one.
TEST_F(HitLight, ThePresentationLightsTheFirstSpot) {
  THitLight* g = StartGame(46);
  ASSERT_NE(g, nullptr);
  Frames(60);  // 1.2 s: the first light is fully grown
  const HitLightSpot& s = g->FSpots[g->FSequence[0]];
  EXPECT_EQ(Pixel(s.X + 74 + 11, s.Y + 4 + 11), sampledata::kHitLightColour);
}

// A failure shows the order on the spots, the number of the light that was
// due marked, each cell at the spot's own corner.
TEST_F(HitLight, AFailureShowsTheOrderWithTheDueLightMarked) {
  THitLight* g = StartGame(46);
  ASSERT_NE(g, nullptr);
  UntilInput(*g);
  PressSpot(g->FSequence[0]);
  PressSpot(OtherSpot(*g));
  ASSERT_EQ(g->FFailed, 1);
  Frame();
  const uint16_t plain = sampledata::Rgb565(30, 30, 120), marked = sampledata::Rgb565(200, 30, 30);
  for (size_t i = 0; i < g->FSequence.size(); ++i) {
    const HitLightSpot& s = g->FSpots[g->FSequence[i]];
    // The cell's fill starts one pixel in and is 16 wide.
    EXPECT_EQ(Pixel(s.X + 74 + 1, s.Y + 4 + 1), i == 1 ? marked : plain) << i;
    EXPECT_EQ(Pixel(s.X + 74 + 16, s.Y + 4 + 16), i == 1 ? marked : plain) << i;
  }
}

}  // namespace
