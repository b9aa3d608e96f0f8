// The doctor game played by presses of both buttons on the stepped clocks:
// the jar's and the needle's effects, a play that keeps the patients alive
// for the minute and wins, and one that lets them die and loses.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/pelk_hos.h"

namespace {

using namespace minigamestest;

class Doctor : public MiniGameFixture {
 public:
  TPelk_Hos* Start() {
    StartByEffect(16, 3, -1);
    TPelk_Hos* g = Game<TPelk_Hos>();
    EXPECT_NE(g, nullptr);
    return g;
  }
  void ClickPatient(const TPelk_Hos& g, int i) {
    const TRect r = g.PatientRect(i);
    Press((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void UseTool(TPelk_Hos& g, int32_t tool) {
    if (g.FTool != tool) Press(400, 300, 1);
  }
};

TEST_F(Doctor, TheJarHealsBelowOneEightyAndTheNeedleKills) {
  TPelk_Hos* g = Start();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->FTool, TPelk_Hos::kJar);
  // Every patient starts at 181..200: the jar cannot heal yet.
  const int32_t start = g->FPatients[1].Health;
  ASSERT_GE(start, 181);
  ClickPatient(*g, 1);
  EXPECT_EQ(g->FPatients[1].Health, start);
  // Weakened below 180 the patient takes 30, up to 200.
  for (int i = 0; i < 200 && g->FPatients[1].Health > 175; ++i) Frame();
  const int32_t weak = g->FPatients[1].Health;
  ASSERT_GT(weak, 0);
  ASSERT_LE(weak, 179);
  ClickPatient(*g, 1);
  EXPECT_EQ(g->FPatients[1].Health, std::min(weak + 30, 200));
  UseTool(*g, TPelk_Hos::kNeedle);
  EXPECT_EQ(g->FTool, TPelk_Hos::kNeedle);
  ClickPatient(*g, 1);
  EXPECT_EQ(g->FPatients[1].Health, 0);
}

// A dead patient's ghost rises out of the ward whole: unlike the angels it
// is not cut at the game area's top edge, so it shows up to the screen's top.
TEST_F(Doctor, TheGhostRisesPastTheGameAreaToTheScreenTop) {
  TPelk_Hos* g = Start();
  ASSERT_NE(g, nullptr);
  UseTool(*g, TPelk_Hos::kNeedle);
  ClickPatient(*g, 0);
  ASSERT_EQ(g->FPatients[0].Health, 0);
  // The ghost's middle column over bed 0, on a screen row above the area.
  const int32_t x = g->FPatients[0].X + 79 + 40, y = 1;
  ASSERT_EQ(Pixel(x, y), 0);
  bool shown = false;
  int32_t ghostY = 0;
  for (int i = 0; i < 400 && !shown; ++i) {
    Frame();
    if (!Running()) break;
    ghostY = g->FPatients[0].GhostY;
    if (ghostY + 4 <= -20 && ghostY + 4 >= -65) shown = Pixel(x, y) != 0;
  }
  EXPECT_TRUE(shown) << "ghost last at " << ghostY;
}

// Left alone, the patients weaken by ten a second (or angels take them):
// all four die within twenty seconds, the game is lost at once and ends
// 3 s later with result 0.
TEST_F(Doctor, LettingThePatientsDieLoses) {
  TPelk_Hos* g = Start();
  ASSERT_NE(g, nullptr);
  qel_GameResult = 5;
  int frames = 0;
  while (!g->FDecided && frames < 1500) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(g->FDecided);
  EXPECT_LT(frames, 1050) << "200 health at ten a second";
  EXPECT_TRUE(g->FLost);
  EXPECT_EQ(qel_GameResult, 0);
  Frames(150);
  EXPECT_TRUE(Running());
  Frames(2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
}

// Healing the patients and driving every angel away for sixty seconds wins
// with result 1; after the decision the patients no longer weaken.
TEST_F(Doctor, KeepingThePatientsAliveForAMinuteWins) {
  TPelk_Hos* g = Start();
  ASSERT_NE(g, nullptr);
  int driven = 0;
  for (int f = 0; f < 3100 && !g->FDecided; ++f) {
    Frame();
    for (const HosAngel& a : g->FAngels)
      if (a.State == TPelk_Hos::kComingDown && a.Y > 0 && a.Y < 150) {
        UseTool(*g, TPelk_Hos::kNeedle);
        const TRect r = TPelk_Hos::AngelRect(a);
        Press((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        ++driven;
      }
    if (f % 25 == 0) {
      UseTool(*g, TPelk_Hos::kJar);
      for (int i = 0; i < 4; ++i)
        if (g->FPatients[i].Health <= 170) ClickPatient(*g, i);
    }
  }
  ASSERT_TRUE(g->FDecided);
  EXPECT_FALSE(g->FLost);
  EXPECT_GT(driven, 0) << "angels came";
  for (const HosPatient& p : g->FPatients) EXPECT_GT(p.Health, 0);
  EXPECT_EQ(qel_GameResult, 1);
  const int32_t health = g->FPatients[0].Health;
  Frames(100);
  EXPECT_EQ(g->FPatients[0].Health, health);
  Frames(60);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 1);
}

}  // namespace
