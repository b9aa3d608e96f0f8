// Spot the difference played by presses through the scene's game input on
// the stepped clocks: the rules' click, hits, repeated hits and misses,
// the hints, five levels to a win and the time limit.
#include <gtest/gtest.h>

#include <set>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/palvo_find_error.h"
#include "sampledata/needle_toad_writer.h"

namespace {

using namespace minigamestest;

class FindError : public MiniGameFixture {
 public:
  TPalvo_FindError* Start() {
    StartByEffect(32, 3, -1);
    return Game<TPalvo_FindError>();
  }
  // Past the rules: the first click starts the clock.
  TPalvo_FindError* StartPlaying() {
    TPalvo_FindError* g = Start();
    if (!g) return nullptr;
    Frame();
    Press(400, 300);
    Frame();
    return g;
  }
  void PressBox(const TRect& r) {
    Press((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Frame();
  }
  // A point of the right picture inside no difference's box.
  static bool FreePoint(const TPalvo_FindError& g, int32_t& x, int32_t& y) {
    for (y = 60; y < 430; y += 7)
      for (x = 420; x < 695; x += 7) {
        bool inside = false;
        for (size_t i = 0; i < g.FDiffSpots.size(); ++i)
          inside = inside || g.DifferenceBox(i).Contains(x, y);
        if (!inside) return true;
      }
    return false;
  }
};

TEST_F(FindError, TheFirstClickOnlyStartsTheClock) {
  TPalvo_FindError* g = Start();
  ASSERT_NE(g, nullptr) << "game 32 makes the spot game, not the stand-in";
  Frame();
  EXPECT_EQ(g->FState, TPalvo_FindError::kRules);
  ASSERT_EQ(g->FDiffSpots.size(), 3u) << "the first level loads while the rules show";
  const TRect box = g->DifferenceBox(0);
  PressBox(box);  // on a difference, but only the clock starts
  EXPECT_EQ(g->FState, TPalvo_FindError::kPlaying);
  EXPECT_EQ(g->FLeftHigh, 2);
  EXPECT_EQ(g->FLivesHigh, 4);
  EXPECT_EQ(g->FSecondsLeft, 99);
}

// A hit inside a patch's box finds it; the same patch again costs nothing;
// the left picture and the margins never cost a miss; a press on the right
// picture beside every box is a miss with its blinking mark.
TEST_F(FindError, HitsFindMissesCostAndFoundOnesAreFree) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  const TRect box = g->DifferenceBox(1);
  Press(box.Left, box.Top);  // the box's corner is inside
  Frame();
  EXPECT_FALSE(g->FUnfound[1]);
  EXPECT_EQ(g->FLeftHigh, 1);
  ASSERT_EQ(g->FFoundSpots.size(), 1u);
  EXPECT_EQ(g->FFoundSpots[0], g->FDiffSpots[1]);
  PressBox(box);
  EXPECT_EQ(g->FLeftHigh, 1);
  EXPECT_EQ(g->FLivesHigh, 4);
  Press(200, 200);  // the left picture
  Frame();
  Press(30, 300);  // beside both pictures
  Frame();
  EXPECT_EQ(g->FLivesHigh, 4);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(FreePoint(*g, x, y));
  const int8_t lives = g->FLivesHigh;
  const int8_t crosses = g->FCrossHigh;
  Press(x, y);
  Frame();
  EXPECT_EQ(g->FLivesHigh, lives - 1);
  EXPECT_EQ(g->FCrossHigh, crosses + 1);
}

TEST_F(FindError, TheFifthMissLosesAtOnce) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(FreePoint(*g, x, y));
  for (int i = 0; i < 4; ++i) {
    Press(x, y);
    Frame();
  }
  EXPECT_EQ(g->FState, TPalvo_FindError::kPlaying);
  Press(x, y);
  Frame();
  EXPECT_EQ(g->FState, TPalvo_FindError::kLost);
  EXPECT_EQ(g->FOver, 1);
  EXPECT_EQ(qel_GameResult, 0);
  PressBox(g->DifferenceBox(0));  // ignored once over
  EXPECT_TRUE(g->FUnfound[0]);
  Frames(151);
  EXPECT_FALSE(Running());
}

// Three hints in the token column, each marking an unfound difference; with
// none left the column has no area.
TEST_F(FindError, ThreeHintsMarkUnfoundDifferencesAndThenTheColumnIsGone) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  PressBox(g->DifferenceBox(0));
  for (int i = 0; i < 3; ++i) {
    Press(90, 321);
    Frame();
    EXPECT_EQ(g->FHintsHigh, 1 - i);
    // The mark is centred on an unfound difference's patch.
    bool onUnfound = false;
    for (size_t d = 0; d < g->FDiffSpots.size(); ++d) {
      const TRect b = g->DifferenceBox(d);
      const int32_t cx = g->FHintX + 74 + g->FCirclePic->FWidth / 2;
      const int32_t cy = g->FHintY + 4 + g->FCirclePic->FHeight / 2;
      if (g->FUnfound[d] && b.Contains(cx, cy)) onUnfound = true;
    }
    EXPECT_TRUE(onUnfound) << "hint " << i;
  }
  Press(90, 321);
  Frame();
  EXPECT_EQ(g->FHintsHigh, -1);
  EXPECT_EQ(g->FLivesHigh, 4);
}

// Five levels of 3, 5, 7, 9 and 11 differences on five different pictures
// win; the result is the win.
TEST_F(FindError, FiveLevelsWinWithoutARepeatedPicture) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  std::set<int> puzzles;
  for (size_t level = 0; level < 5; ++level) {
    ASSERT_EQ(g->FDiffSpots.size(), 3 + 2 * level);
    puzzles.insert(g->FPuzzle);
    for (size_t i = 0; i < g->FDiffSpots.size(); ++i) PressBox(g->DifferenceBox(i));
    Frame();
  }
  EXPECT_EQ(puzzles.size(), 5u);
  EXPECT_EQ(g->FState, TPalvo_FindError::kWon);
  EXPECT_EQ(g->FLivesHigh, 4);
  EXPECT_EQ(qel_GameResult, 1);
  Frames(151);
  EXPECT_FALSE(Running());
}

TEST_F(FindError, NinetyNineSecondsAfterTheFirstClickTheTimeIsUp) {
  TPalvo_FindError* g = Start();
  ASSERT_NE(g, nullptr);
  Frames(100, 1000);  // the rules wait as long as they like
  EXPECT_EQ(g->FState, TPalvo_FindError::kRules);
  Press(400, 300);
  Frames(98, 1000);
  EXPECT_EQ(g->FState, TPalvo_FindError::kPlaying);
  EXPECT_EQ(g->FSecondsLeft, 1);
  Frame(1000);
  EXPECT_EQ(g->FState, TPalvo_FindError::kTimeUp);
  EXPECT_EQ(qel_GameResult, 0);
}

// The patches on the right picture and the circle on a found one.
TEST_F(FindError, PatchesAndTheFoundCircleAreDrawn) {
  TPalvo_FindError* g = StartPlaying();
  ASSERT_NE(g, nullptr);
  const TRect box = g->DifferenceBox(0);
  EXPECT_EQ(Pixel(box.Left + 1, box.Top + 1), sampledata::kFindErrorPatchColour);
  PressBox(box);
  int red = 0;
  for (int32_t y = box.Top - 12; y < box.Bottom + 12; ++y)
    for (int32_t x = box.Left - 12; x < box.Right + 12; ++x)
      red += Pixel(x, y) == sampledata::kFindErrorCircleColour;
  EXPECT_GT(red, 20);
}

}  // namespace
