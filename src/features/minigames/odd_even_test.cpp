// The odd-or-even dice played by presses: the pick, the throw, the 13 steps
// of the cup, the result and the closing requests, and the leave button.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/quov_odd_even_game.h"

namespace {

using namespace minigamestest;

const std::string kLeaveTable("\x98\xbe\x00\x03", 4);
const std::string kLobby("\x98\x16\x05\x00", 4);

class OddEven : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    StartByEffect(21);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    game = Game<Tquov_OddEvenGame>();
    ASSERT_NE(game, nullptr);
  }
  void PressIn(const TRect& r) { Press(r.Left + 5, r.Top + 5); }
  Tquov_OddEvenGame* game = nullptr;
};

TEST_F(OddEven, ThrowWaitsForAPickThenRollsThirteenStepsAndClosesThreeSecondsAfterTheResult) {
  PressIn(Tquov_OddEvenGame::kThrowRect);
  Frames(20);
  EXPECT_FALSE(game->FRolling) << "no pick yet";
  PressIn(Tquov_OddEvenGame::kEvenRect);
  Frame();
  EXPECT_TRUE(game->FRolling) << "the pick starts the waiting throw at once";
  // 13 steps of 200 ms, each new mark taken on the frame after the last
  // step: 11 frames of 20 ms a step.
  int frames = 0;
  while (!game->FResultShown && frames < 300) {
    Frame();
    ++frames;
  }
  ASSERT_TRUE(game->FResultShown);
  EXPECT_GE(frames, 13 * 10);
  EXPECT_LE(frames, 13 * 11);
  EXPECT_FALSE(game->FRolling);
  EXPECT_EQ(qel_GameResult, game->IsEvenSum() == 1 ? 1 : 0);
  const int32_t result = qel_GameResult;
  Frames(150);
  EXPECT_EQ(scene->FGame.get(), game);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  Frames(2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent(), (std::vector<std::string>{kLeaveTable, kLobby, kEndNotice, kBusyOff}));
  EXPECT_EQ(qel_GameResult, result);
}

TEST_F(OddEven, LeaveClosesAtOnceEvenWhileTheCupShakes) {
  PressIn(Tquov_OddEvenGame::kOddRect);
  PressIn(Tquov_OddEvenGame::kThrowRect);
  Frames(30);
  ASSERT_TRUE(game->FRolling);
  PressIn(Tquov_OddEvenGame::kLeaveRect);
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent(), (std::vector<std::string>{kLeaveTable, kLobby, kEndNotice, kBusyOff}));
  EXPECT_EQ(qel_GameResult, 0) << "leaving keeps the result the effect runner set";
}

// Presses other than leave are ignored while the cup shakes: the pick
// stays, and the result comes after the thirteen steps as without them.
TEST_F(OddEven, PressesOtherThanLeaveAreIgnoredWhileTheCupShakes) {
  PressIn(Tquov_OddEvenGame::kOddRect);
  PressIn(Tquov_OddEvenGame::kThrowRect);
  Frames(60);  // six steps
  ASSERT_TRUE(game->FRolling);
  Press(10, 10);
  PressIn(Tquov_OddEvenGame::kEvenRect);
  PressIn(Tquov_OddEvenGame::kThrowRect);
  EXPECT_EQ(game->FChoice, 0);
  EXPECT_FALSE(game->FEvenSelected);
  int frames = 60;
  while (!game->FResultShown && frames < 400) {
    Frame();
    ++frames;
  }
  EXPECT_TRUE(game->FResultShown);
  EXPECT_LE(frames, 13 * 11);
  EXPECT_EQ(qel_GameResult, game->IsEvenSum() == 0 ? 1 : 0) << "odd was picked";
}

// Each game starts the generator afresh from its clock: whatever drew from
// it before, a game opened at the same moment throws the same dice.
class OddEvenSeed : public MiniGameFixture {
 public:
  std::pair<int32_t, int32_t> Throw(uint32_t seed, uint32_t at) {
    TearDown();
    SetUp();
    wire::RandSeed = seed;
    qel_NowTime = at;
    StartByEffect(21);
    Tquov_OddEvenGame* game = Game<Tquov_OddEvenGame>();
    if (!game) return {-1, -1};
    Press(Tquov_OddEvenGame::kOddRect.Left + 5, Tquov_OddEvenGame::kOddRect.Top + 5);
    Press(Tquov_OddEvenGame::kThrowRect.Left + 5, Tquov_OddEvenGame::kThrowRect.Top + 5);
    for (int n = 0; n < 300 && !game->FResultShown; ++n) Frame();
    if (!game->FResultShown) return {-1, -1};
    return {game->FDie1, game->FDie2};
  }
};

TEST_F(OddEvenSeed, OpeningTheGameReseedsTheGeneratorFromTheClock) {
  const auto first = Throw(0, 64000);
  ASSERT_NE(first.first, -1);
  EXPECT_EQ(Throw(2718281828u, 64000), first);
  EXPECT_EQ(Throw(77, 64000), first);
}

}  // namespace
