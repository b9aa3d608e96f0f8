// The inner-force rings played with presses: the drain's pace and its
// catch-up after a stall, a press restoring a step, a fall that loses and
// sixty seconds that win, each closing with the lobby's requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/quov_inter_force.h"
#include "sampledata/minigame_river_pictures.h"

namespace {

using namespace minigamestest;

const std::string kRingsLeaveTable("\x98\xbe\x00\x03", 4);
const std::string kRingsLobby("\x98\x16\x05\x00", 4);

class Rings : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    StartByEffect(29);
    Sent();
    game = Game<Tquov_InterForce>();
    ASSERT_NE(game, nullptr);
  }
  int Drained() const {
    int n = 0;
    for (const auto& f : game->FFighters) n += f.FDrain;
    return n;
  }
  // A press on every fighter where the last frame put him.
  void PressAll() {
    for (const auto& f : game->FFighters) Press(f.FHitRect.Left + 30, f.FHitRect.Top + 50);
  }
  Tquov_InterForce* game = nullptr;
};

TEST_F(Rings, EachFighterIsDrawnWithHisRingOverHisHead) {
  Press(10, 10);
  Frame();
  for (const auto& f : game->FFighters) {
    ASSERT_EQ(f.FDrain, 0);
    // The ring's first step, 20 px right of the hit rectangle's left edge.
    EXPECT_EQ(Pixel(f.FHitRect.Left + 23, f.FY - 45 + 16), sampledata::kRingColour);
  }
}

TEST_F(Rings, TheRingsDrainAStepEverySixtyMsAndCatchUpAfterAStall) {
  Press(10, 10);  // the instructions go away; the drain starts now
  const struct {
    uint32_t ms;
    int added;
  } steps[] = {{20, 0}, {20, 0}, {20, 0}, {20, 1}, {200, 4}, {130, 1}, {61, 1}, {60, 0}};
  int total = 0;
  for (const auto& s : steps) {
    Frame(s.ms);
    total += s.added;
    EXPECT_EQ(Drained(), total) << "after a frame of " << s.ms << " ms";
  }
}

TEST_F(Rings, APressRestoresAStepOfTheFighterUnderIt) {
  Press(10, 10);
  Frames(40);
  const auto most =
      std::max_element(game->FFighters.begin(), game->FFighters.end(),
                       [](const auto& a, const auto& b) { return a.FDrain < b.FDrain; });
  ASSERT_GT(most->FDrain, 1);
  const uint8_t before = most->FDrain;
  const int others = Drained() - before;
  Press(most->FHitRect.Left + 30, most->FHitRect.Top + 50);
  EXPECT_EQ(most->FDrain, before - 1);
  EXPECT_EQ(Drained() - most->FDrain, others);
  Press(10, 10);  // beside every fighter
  EXPECT_EQ(most->FDrain, before - 1);
}

TEST_F(Rings, ADrainedRingFellsTheRowAndTheGameClosesSixSecondsLater) {
  Press(10, 10);
  int frames = 0;
  while (!game->FFallen && frames < 2000) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(game->FFallen);
  EXPECT_EQ(qel_GameResult, 0);
  EXPECT_FALSE(game->FFinished);
  Frames(300);
  EXPECT_TRUE(Running());
  Frames(2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{kRingsLeaveTable, kRingsLobby, kEndNotice, kBusyOff}));
}

TEST_F(Rings, SixtySecondsWithAllStandingWin) {
  Press(10, 10);
  for (int n = 0; n < 3010 && !game->FFinished; ++n) {
    Frame();
    if (n % 2 == 0) PressAll();
    ASSERT_FALSE(game->FFallen) << "frame " << n;
  }
  ASSERT_TRUE(game->FFinished);
  EXPECT_EQ(qel_GameResult, 1);
  PressAll();  // after the mark: changes nothing
  for (int n = 0; n < 400 && Running(); ++n) Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{kRingsLeaveTable, kRingsLobby, kEndNotice, kBusyOff}));
}

// A ring drained past its last step during a stall falls in the next
// frame; when that frame is the first past the minute, the minute still
// counts: the row flies off, yet the result is the win.
TEST_F(Rings, AFallInTheFrameThatPassesTheMinuteStillWins) {
  Press(10, 10);
  Frame();
  while (qel_NowTime - game->FStartTime < 50000) {
    PressAll();
    Frame();
    ASSERT_FALSE(game->FFallen);
  }
  Frame(59990 - (qel_NowTime - game->FStartTime));  // the frame loop stalls
  ASSERT_FALSE(game->FFallen);
  ASSERT_TRUE(std::any_of(game->FFighters.begin(), game->FFighters.end(),
                          [](const auto& f) { return f.FDrain > Tquov_InterForce::kLastStep; }));
  Frame(20);
  EXPECT_TRUE(game->FFallen);
  EXPECT_TRUE(game->FFinished);
  EXPECT_EQ(qel_GameResult, 1);
  for (int n = 0; n < 400 && Running(); ++n) Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{kRingsLeaveTable, kRingsLobby, kEndNotice, kBusyOff}));
}

}  // namespace
