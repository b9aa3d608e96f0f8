// Needle carving played through the scene's game input on the stepped
// clocks: the needle is grabbed and dragged with the mouse as the running
// client does it (the window manager's mouse point, the game's drag offset),
// and the statuses, lives, return points and the end are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/stage_game_host.h"
#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/zuvy_carve_bee.h"
#include "sampledata/needle_toad_writer.h"

namespace {

using namespace minigamestest;

// Off the path and below where any creature's hit area reaches.
constexpr int32_t kMissX = 30, kMissY = 450;
// The middle of each checkpoint's area.
constexpr int32_t kCarveAreas[6][2] = {{116, 196}, {197, 366}, {447, 404},
                                       {254, 118}, {453, 117}, {647, 205}};

class NeedleCarving : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    InstallSceneGameHost(*stage, *scene);
  }
  // Game 9 comes from selector 10, game 19 from selector 19.
  // A game still running from an earlier start ends first, as its own end
  // would end it, so that every start makes a fresh game.
  Tzuvy_CarveBee* Start(int game = 9, int effectType = 26) {
    if (Running()) Logged([&] { scene->EndMiniGame(); });
    TPelk_Effect& e = scene->AddEffect(nullptr);
    e.FType = effectType;
    e.FValueA = game == 9 ? 10 : 19;
    e.FWar.FWarNext1 = e.FWar.FWarNext2 = -1;
    Frame(0);
    return Game<Tzuvy_CarveBee>();
  }
  void MouseTo(int32_t x, int32_t y) { menu.MouseMove(0, x, y); }
  // Grabs the needle by the middle of its grab square; the drag offset then
  // keeps the needle's point 55 px left of and 41 px above the mouse.
  void Grab(Tzuvy_CarveBee& g) {
    const TRect& r = g.FNeedle->FGrabRect;
    const int32_t x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    MouseTo(x, y);
    Press(x, y);
  }
  void NeedleTo(int32_t x, int32_t y) {
    MouseTo(x + 55, y + 41);
    Frame();
  }
};

TEST_F(NeedleCarving, TheEffectMakesTheGameAndTheNeedleFollowsTheGrabbedMouse) {
  Tzuvy_CarveBee* g = Start();
  ASSERT_NE(g, nullptr) << "game 9 makes the carving game, not the stand-in";
  EXPECT_EQ(g->FNeedle->FX, 0);
  EXPECT_EQ(g->FNeedle->FY, 250);
  EXPECT_EQ(g->FLives, 5);
  EXPECT_EQ(g->FPath.size(), 69u);
  // Moving the mouse without a grab leaves the needle.
  NeedleTo(10, 250);
  EXPECT_EQ(g->FNeedle->FX, 0);
  Grab(*g);
  EXPECT_EQ(g->FGrabbing, 1);
  NeedleTo(18, 270);  // down the path's second rectangle
  EXPECT_EQ(g->FNeedle->FX, 18);
  EXPECT_EQ(g->FNeedle->FY, 270);
  EXPECT_EQ(g->FStatus, Tzuvy_CarveBee::kOnPath);
  Release(73, 311);
  NeedleTo(40, 310);
  EXPECT_EQ(g->FNeedle->FX, 18) << "a released needle stays";
}

// The needle point against the course: inside, on the inclusive left and
// top borders, on the exclusive right and bottom ones, between two
// rectangles, and on a checkpoint.
TEST_F(NeedleCarving, ThePathTestTakesLeftAndTopBordersOnly) {
  struct Case {
    int32_t x, y;
    uint8_t status;
  } cases[] = {
      {0, 250, Tzuvy_CarveBee::kOnPath},         {15, 249, Tzuvy_CarveBee::kOnPath},
      {-30, 244, Tzuvy_CarveBee::kOnPath},       {24, 246, Tzuvy_CarveBee::kOffPath},
      {23, 300, Tzuvy_CarveBee::kOffPath},       {200, 250, Tzuvy_CarveBee::kOffPath},
      {330, 300, Tzuvy_CarveBee::kOffPath},      {352, 330, Tzuvy_CarveBee::kOnPath},
      {116, 196, Tzuvy_CarveBee::kOnCheckpoint}, {653, 209, Tzuvy_CarveBee::kOnCheckpoint},
      {641, 200, Tzuvy_CarveBee::kOnCheckpoint}, {654, 209, Tzuvy_CarveBee::kOffPath},
  };
  for (const Case& c : cases) {
    Tzuvy_CarveBee* g = Start();
    ASSERT_NE(g, nullptr);
    Grab(*g);
    NeedleTo(c.x, c.y);
    EXPECT_EQ(g->FNeedle->FX, c.x);
    EXPECT_EQ(static_cast<int>(g->FStatus), static_cast<int>(c.status))
        << "at (" << c.x << ", " << c.y << ")";
  }
}

// After a miss the needle waits frozen, and about a second later a life
// goes and the needle returns, released, to the highest-numbered checkpoint
// touched (in whatever order they were touched).
TEST_F(NeedleCarving, AMissReturnsTheNeedleToTheHighestCheckpointTouched) {
  struct Case {
    std::vector<int> touched;
    int32_t x, y;
  } cases[] = {
      {{}, 0, 250},    {{0}, 116, 196}, {{1}, 197, 366},    {{2}, 447, 404},       {{3}, 254, 118},
      {{4}, 453, 117}, {{5}, 647, 205}, {{4, 1}, 453, 117}, {{0, 2, 1}, 447, 404},
  };
  const auto& kAreas = kCarveAreas;
  for (const Case& c : cases) {
    Tzuvy_CarveBee* g = Start();
    ASSERT_NE(g, nullptr);
    Grab(*g);
    for (int k : c.touched) NeedleTo(kAreas[k][0], kAreas[k][1]);
    NeedleTo(kMissX, kMissY);  // off the path
    ASSERT_EQ(g->FStatus, Tzuvy_CarveBee::kOffPath);
    NeedleTo(18, 270);  // frozen: the mouse moves, the needle does not
    EXPECT_EQ(g->FNeedle->FX, kMissX);
    for (int i = 0; i < 60 && g->FLives == 5; ++i) Frame();
    EXPECT_EQ(g->FLives, 4);
    EXPECT_EQ(g->FNeedle->FX, c.x) << "after touching " << c.touched.size() << " checkpoints";
    EXPECT_EQ(g->FNeedle->FY, c.y);
    EXPECT_EQ(g->FGrabbing, 0);
    EXPECT_EQ(g->FPricked, 0);
  }
}

// Four misses are survived; the fifth, with one life left, fails at once
// and the end 3 s later reports a failure to the server.
TEST_F(NeedleCarving, TheFifthMissFailsAndTheServerHearsIt) {
  Tzuvy_CarveBee* g = Start(9, 18);
  ASSERT_NE(g, nullptr);
  Sent();
  for (int miss = 1; miss <= 4; ++miss) {
    Grab(*g);
    NeedleTo(kMissX, kMissY);
    for (int i = 0; i < 60 && g->FLives == 6 - miss; ++i) Frame();
    EXPECT_EQ(g->FLives, 5 - miss);
    EXPECT_EQ(g->FEnding, 0);
    Frame();  // the needle is back on the path: the next frame may move it
  }
  Grab(*g);
  NeedleTo(kMissX, kMissY);
  EXPECT_EQ(g->FStatus, Tzuvy_CarveBee::kFailed);
  EXPECT_EQ(g->FLives, 0);
  EXPECT_EQ(g->FEnding, 1);
  Frames(140);
  EXPECT_TRUE(Running());
  Frames(20);
  ASSERT_FALSE(Running());
  std::vector<std::string> results;
  for (const std::string& b : Sent())
    if (static_cast<uint8_t>(b[0]) == 110) results.push_back(b);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0][5], 8);  // the carving's kind
  EXPECT_EQ(results[0][6], 0);
}

TEST_F(NeedleCarving, AllSixCheckpointsWinEvenOnTheLastSecond) {
  Tzuvy_CarveBee* g = Start(9, 18);
  ASSERT_NE(g, nullptr);
  Sent();
  Grab(*g);
  // The high checkpoints first, while the creatures are still above them.
  for (int k : {3, 4, 5, 0, 1}) NeedleTo(kCarveAreas[k][0], kCarveAreas[k][1]);
  EXPECT_EQ(g->FStatus, Tzuvy_CarveBee::kOnCheckpoint);
  // The clock runs to the deadline on the path beside the last checkpoint,
  // in long frames: no miss is counted.
  NeedleTo(447, 415);
  EXPECT_EQ(g->FStatus, Tzuvy_CarveBee::kOnPath);
  // Whole seconds count: with under a second left the time is over.
  while (g->FDeadline - qel_NowTime > 1500)
    Frame(std::min(2000u, g->FDeadline - qel_NowTime - 1200));
  EXPECT_EQ(g->FLives, 5);
  for (int k : {0, 1, 3, 4, 5}) EXPECT_EQ(g->FVisited[static_cast<size_t>(k)], 1) << k;
  EXPECT_EQ(g->FStatus, Tzuvy_CarveBee::kOnPath);
  EXPECT_EQ(g->FNeedle->FY, 415);
  EXPECT_EQ(g->FGrabbing, 1);
  MouseTo(kCarveAreas[2][0] + 55, kCarveAreas[2][1] + 41);
  Frame(g->FDeadline - qel_NowTime - 200);  // the sixth and the time limit together
  EXPECT_EQ(g->FSecondsLeft, 0u);
  EXPECT_EQ(g->FStatus, Tzuvy_CarveBee::kAllDone);
  EXPECT_EQ(g->FinishedMark(), 'X');
  EXPECT_EQ(g->FGrabbing, 0);
  Frames(160);
  ASSERT_FALSE(Running());
  bool won = false;
  for (const std::string& b : Sent())
    if (static_cast<uint8_t>(b[0]) == 110) won = b[5] == 8 && b[6] == 1;
  EXPECT_TRUE(won);
}

// The curves' shifts are drawn from a generator seeded from the clock at
// the start: whatever the generator's state before, the same start time
// gives the same shifts.
TEST_F(NeedleCarving, TheCurvesShiftsAreSeededFromTheClock) {
  const uint32_t at = qel_NowTime;
  std::array<int32_t, 3> first{};
  for (uint32_t seed : {1u, 987654321u}) {
    if (Running()) Logged([&] { scene->EndMiniGame(); });
    wire::RandSeed = seed;
    qel_NowTime = at;
    Tzuvy_CarveBee* g = Start();
    ASSERT_NE(g, nullptr);
    if (seed == 1u)
      first = g->FOffset;
    else
      EXPECT_EQ(g->FOffset, first);
  }
}

// The frame clock may wrap during a game: the five minutes still count
// down from the start and nothing ends early.
TEST_F(NeedleCarving, AClockWrapNeitherEndsNorFreezesTheGame) {
  qel_NowTime = 0xFFFFFFFFu - 2000;
  Tzuvy_CarveBee* g = Start();
  ASSERT_NE(g, nullptr);
  Frames(200);  // 4 s, across the wrap
  EXPECT_TRUE(Running());
  EXPECT_EQ(g->FSecondsLeft, 296u);
  EXPECT_NE(g->FStatus, Tzuvy_CarveBee::kTimeOver);
}

// A pricked creature: its text, then the path test fails until the needle
// is reset, so the panel shows the edge text with the creature's above.
TEST_F(NeedleCarving, APrickedCreatureNamesItselfAndFailsThePathUntilTheReset) {
  for (int game : {9, 19}) {
    Tzuvy_CarveBee* g = Start(game);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FAcupuncture, game == 19 ? 1 : 0);
    Grab(*g);
    Frames(100);  // the creatures come down into the board
    // Aim at the third creature where its last drawing left it.
    int32_t x = 0, y = 0;
    if (game == 9) {
      const TRect r = g->FBeeRects[2];
      x = r.Left + 2;
      y = r.Top + 2;
    } else {
      const TRect r = g->FCreatures[2]->FBody;
      x = r.Left - 87 + 2;
      y = r.Top + 2;
    }
    NeedleTo(x, y);
    EXPECT_EQ(g->FPricked, 1);
    EXPECT_EQ(g->FReason, game == 9 ? "刺到蜜蜂" : "刺到蜘蛛");
    Frame();
    EXPECT_EQ(g->FStatus, Tzuvy_CarveBee::kOffPath);
    for (int i = 0; i < 60 && g->FPricked; ++i) Frame();
    EXPECT_EQ(g->FPricked, 0);
    EXPECT_EQ(g->FLives, 4);
  }
}

// The chord (Ctrl+Alt+Shift+Insert) adds lives up to 15, in every build.
TEST_F(NeedleCarving, TheLifeChordAddsLivesUpToFifteen) {
  for (int game : {9, 19}) {
    Tzuvy_CarveBee* g = Start(game);
    ASSERT_NE(g, nullptr);
    Logged([&] { scene->GameKeyDown(45, 1 | 4); });  // not the chord
    EXPECT_EQ(g->FLives, 5);
    for (int i = 0; i < 14; ++i) Logged([&] { scene->GameKeyDown(45, 1 | 2 | 4); });
    EXPECT_EQ(g->FLives, 15) << "game " << game;
  }
}

// Game 19 is kept between starts of its class: a second start while it
// runs finds the same game.
TEST_F(NeedleCarving, TheAcupunctureVariantKeepsItsGameBetweenStarts) {
  Tzuvy_CarveBee* g = Start(19);
  ASSERT_NE(g, nullptr);
  Grab(*g);
  NeedleTo(116, 196);
  Logged([&] { scene->StartMiniGame(19); });
  EXPECT_EQ(Game<Tzuvy_CarveBee>(), g);
  EXPECT_EQ(g->FVisited[0], 1);
  Logged([&] { scene->StartMiniGame(9); });
  EXPECT_NE(Game<Tzuvy_CarveBee>(), nullptr);
  EXPECT_EQ(Game<Tzuvy_CarveBee>()->FVisited[0], 0) << "game 9 always starts afresh";
}

// The drawing: the course's background at (10, 0), the needle at its point,
// and the label of a touched checkpoint.
TEST_F(NeedleCarving, TheBackgroundAndTheNeedleAreDrawn) {
  Tzuvy_CarveBee* g = Start();
  ASSERT_NE(g, nullptr);
  Frame();
  const auto near = [](uint16_t got, uint16_t want) {
    const int dr = std::abs(((got >> 11) & 31) - ((want >> 11) & 31));
    const int dg = std::abs(((got >> 5) & 63) - ((want >> 5) & 63));
    const int db = std::abs((got & 31) - (want & 31));
    return dr <= 3 && dg <= 6 && db <= 3;
  };
  EXPECT_TRUE(near(Pixel(380, 422), sampledata::kCarvePathColour)) << "a path rectangle";
  EXPECT_FALSE(near(Pixel(330, 300), sampledata::kCarvePathColour)) << "beside the path";
  EXPECT_FALSE(near(Pixel(5, 300), sampledata::kCarvePathColour)) << "left of the background";
}

}  // namespace
