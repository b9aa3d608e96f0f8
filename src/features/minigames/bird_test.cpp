// Bird catching played through the scene's game input on the stepped
// clocks: the count by the art's level, the grab and the drop, the cages'
// blinking on the frame's pixels, the win and the loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/minigames/bird_catch.h"
#include "features/minigames/minigames_test_fixture.h"
#include "gui/cursor/qel_cursor.h"
#include "net/qel_commute.h"
#include "windows/hud/control_form.h"
#include "sampledata/minigame_arena_pictures.h"
#include "world/role/role.h"

namespace {

using namespace minigamestest;

class Birds : public MiniGameFixture {
 public:
  TBird* StartTrial() {
    StartByEffect(25, 3, -1);  // the trial of 15 birds
    TBird* g = Game<TBird>();
    EXPECT_NE(g, nullptr);
    return g;
  }
  // Past the three ready seconds.
  void PastReady() { Frames(155); }
  // A press on bird i's body and the tick that takes it.
  void Grab(TBird& g, size_t i) {
    const BirdRecord& b = g.FBirds[i];
    Press(b.X + 74 + 25, b.Y + 4 + 30);
    Frame();
  }
  void ReleaseInCage(int cage) {
    Release(TBird::kCageX[cage - 1] + 74 + 50, TBird::kCageY[cage - 1] + 4 + 50);
    Frame();
  }
  // A bird that flies in the field, held still for the press.
  void HoldStill(TBird& g, size_t i, int32_t x, int32_t y) {
    BirdRecord& b = g.FBirds[i];
    b.X = b.X0 = x;
    b.Y = b.Y0 = y;
    b.TargetX = x + 500;
    b.TargetY = y + 500;
    b.DX = b.DY = 500;
    b.FlightStart = qel_NowTime + 20;
  }
};

// The forest-bird game's count and pace by the own level in art 2503; the
// trial always flies 15.
TEST_F(Birds, TheArtsLevelSetsTheCountAndThePace) {
  struct Case {
    int32_t game;
    uint16_t level;  // 0xFFFF: the art is not known
    size_t birds;
    int32_t speed;
    uint16_t beep;
  } cases[] = {{5, 0, 18, 9, 6},        {5, 20, 9, 8, 7},  {5, 46, 27, 10, 5},
               {5, 71, 36, 11, 4},      {5, 300, 36, 11, 4}, {5, 301, 18, 9, 6},
               {5, 0xFFFF, 18, 9, 6},   {25, 0xFFFF, 15, 10, 4}, {64, 0xFFFF, 15, 10, 4}};
  for (const Case& c : cases) {
    qel_Role1->FKongfu[0] = c.level == 0xFFFF ? KongfuSlot{} : KongfuSlot{0, c.level, 0, 2503};
    Logged([&] { scene->StartMiniGame(c.game); });
    TBird* g = Game<TBird>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->FBirds.size(), c.birds) << c.game << " level " << c.level;
    EXPECT_EQ(g->FActiveBirds, static_cast<int32_t>(c.birds / 3));
    EXPECT_EQ(g->FSpeed, c.speed) << c.game << " level " << c.level;
    EXPECT_EQ(g->FBeepPeriod, c.beep) << c.game << " level " << c.level;
    EXPECT_EQ(qel_GameResult, static_cast<int32_t>(c.birds));
    EXPECT_EQ(qel_Cursor ? qel_Cursor->AppliedIndex() : TBird::kCursorOpen, TBird::kCursorOpen);
    scene->FreeGameObject();
    scene->LeaveGameMode();
  }
  qel_Role1->FKongfu[0] = KongfuSlot{};
}

// The flock is drawn from the clock: two rounds started at the same moment
// place the same birds and light the same cage whatever the program drew
// before, and a round started a frame later places others.
TEST_F(Birds, TheFlockIsDrawnFromTheClock) {
  const auto flock = [&](uint32_t seedBefore) {
    wire::RandSeed = seedBefore;
    Logged([&] { scene->StartMiniGame(25); });
    std::vector<int32_t> out;
    if (TBird* g = Game<TBird>()) {
      for (const BirdRecord& b : g->FBirds) out.insert(out.end(), {b.X, b.Y, b.TargetX, b.TargetY});
      out.push_back(g->FTargetCage);
    }
    scene->FreeGameObject();
    scene->LeaveGameMode();
    return out;
  };
  const std::vector<int32_t> first = flock(1);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(flock(987654321), first);
  Frame();
  EXPECT_NE(flock(1), first);
}

// A press on two birds grabs the first in index order; letting go over a
// cage that is not lit frees it, over the lit one cages it and lights
// another.
TEST_F(Birds, GrabTheFirstBirdAndCageItOnlyInTheLitCage) {
  TBird* g = StartTrial();
  ASSERT_NE(g, nullptr);
  PastReady();
  EXPECT_EQ(g->FSecondsLeft, 60);
  HoldStill(*g, 0, 280, 200);
  HoldStill(*g, 1, 280, 200);
  Grab(*g, 0);
  EXPECT_TRUE(g->FBirds[0].Held);
  EXPECT_FALSE(g->FBirds[1].Held);
  const int lit = g->FTargetCage;
  const int other = lit == 1 ? 2 : 1;
  ReleaseInCage(other);
  EXPECT_FALSE(g->FBirds[0].Held);
  EXPECT_FALSE(g->FBirds[0].Caged);
  EXPECT_EQ(g->FBirdsLeft, 15);
  HoldStill(*g, 0, 280, 200);
  Grab(*g, 0);
  ASSERT_TRUE(g->FBirds[0].Held);
  ReleaseInCage(lit);
  EXPECT_TRUE(g->FBirds[0].Caged);
  EXPECT_EQ(g->FBirdsLeft, 14);
  EXPECT_NE(g->FTargetCage, lit);
  // A press at the field's corner counts as none.
  HoldStill(*g, 1, -14, -10);
  Press(74, 4);
  Frame();
  EXPECT_FALSE(g->FBirds[1].Held);
}

// The lit cage blinks every 350 ms between its plain and its lit picture.
TEST_F(Birds, TheTargetCageBlinks) {
  TBird* g = StartTrial();
  ASSERT_NE(g, nullptr);
  const int c = g->FTargetCage - 1;
  // A point on the cage's top bar.
  const int32_t x = TBird::kCageX[c] + 74 + 50, y = TBird::kCageY[c] + 4 + 7;
  std::vector<uint16_t> seen;
  for (int i = 0; i < 40; ++i) {
    Frame();
    if (seen.empty() || seen.back() != Pixel(x, y)) seen.push_back(Pixel(x, y));
  }
  ASSERT_GE(seen.size(), 3u);
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_EQ(seen[0], seen[2]);
  // Another cage stays plain.
  const int o = (c + 1) % 4;
  const uint16_t plain = Pixel(TBird::kCageX[o] + 74 + 50, TBird::kCageY[o] + 4 + 7);
  EXPECT_TRUE(plain == seen[0] || plain == seen[1]);
}

// All fifteen birds caged with time left: the result stays the count and
// the game ends 3 s later; the active birds grow from 5 to 10 to 15.
TEST_F(Birds, CagingEveryBirdWins) {
  TBird* g = StartTrial();
  ASSERT_NE(g, nullptr);
  PastReady();
  for (int caught = 0; caught < 15; ++caught) {
    size_t i = 0;
    while (i < g->FBirds.size() && g->FBirds[i].Caged) ++i;
    ASSERT_LT(static_cast<int32_t>(i), g->FActiveBirds) << caught;
    HoldStill(*g, i, 280, 200);
    Grab(*g, i);
    if (caught == 4) { EXPECT_EQ(g->FActiveBirds, 10); }
    if (caught == 9) { EXPECT_EQ(g->FActiveBirds, 15); }
    ReleaseInCage(g->FTargetCage);
    ASSERT_TRUE(g->FBirds[i].Caged) << caught;
  }
  EXPECT_EQ(g->FBirdsLeft, 0);
  EXPECT_FALSE(g->FResultPending);
  Frames(150);
  EXPECT_TRUE(Running());
  Frames(2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 15);
  EXPECT_EQ(qel_Cursor ? qel_Cursor->AppliedIndex() : 0, 0) << "the arrow is back";
}

// Time out with birds left: result 0, "Loser!" once the countdown passes 0.
TEST_F(Birds, TimeOutLoses) {
  TBird* g = StartTrial();
  ASSERT_NE(g, nullptr);
  for (int i = 0; i < 10000 && g->FSecondsLeft > 0; ++i) Frame();
  EXPECT_EQ(g->FSecondsLeft, 0);
  Frame();  // the result is taken at the next drawing
  EXPECT_EQ(qel_GameResult, 0);
  EXPECT_FALSE(g->FResultPending);
  Frames(51);
  EXPECT_EQ(g->FSecondsLeft, -1);
  Frames(100);
  EXPECT_FALSE(Running());
}

// The competition message starts game 61 + (b + c) mod 4: values 2 and 1
// give the event birds (64), which tell the event whether every bird was
// caged, in event kind 3 only.
class EventBirds : public Birds {
 public:
  void SetUp() override {
    Birds::SetUp();
    savedCommute = qel_Commute;
    qel_Commute = &link;
    qel_ControlForm = &bar;
  }
  void TearDown() override {
    qel_Commute = savedCommute;
    qel_ControlForm = nullptr;
    Birds::TearDown();
  }
  TBird* StartEvent(uint8_t kind) {
    Logged([&] {
      stage->DispatchMessage(169, std::string{100, static_cast<char>(kind), 1, 1});
      stage->DispatchMessage(169, std::string("\xb4\x34\x12\x02\x00\x01\x00", 7));
    });
    EXPECT_EQ(scene->FGameNo, 64);
    return Game<TBird>();
  }
  Tqel_Commute* savedCommute = nullptr;
  Tqel_ControlForm bar;
};

TEST_F(EventBirds, TheEventBirdsReportWhetherEveryBirdWasCagedInEventKindThreeOnly) {
  const std::string caged("1|\x34\x12\x02\x00\x01\x00\x00", 9);
  const std::string missed("1|\x34\x12\x02\x00\x01\x00\x01", 9);
  const struct {
    uint8_t kind;
    bool win;
    const std::string* report;
  } kCases[] = {{3, true, &caged}, {3, false, &missed}, {2, true, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.win ? " won" : " lost"));
    TBird* g = StartEvent(c.kind);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->FBirds.size(), 15u);
    PastReady();
    for (int caught = 0; c.win && caught < 15; ++caught) {
      size_t i = 0;
      while (i < g->FBirds.size() && g->FBirds[i].Caged) ++i;
      HoldStill(*g, i, 280, 200);
      Grab(*g, i);
      ReleaseInCage(g->FTargetCage);
    }
    for (int n = 0; n < 5000 && Running(); ++n) Frame();
    ASSERT_FALSE(Running());
    const std::vector<std::string> sent = Sent();
    const auto reports = std::count_if(sent.begin(), sent.end(),
                                       [](const std::string& b) { return b.rfind("1|", 0) == 0; });
    if (c.report) {
      EXPECT_EQ(reports, 1);
      EXPECT_NE(std::find(sent.begin(), sent.end(), *c.report), sent.end());
    } else {
      EXPECT_EQ(reports, 0);
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
