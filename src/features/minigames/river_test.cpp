// The river crossing played by presses on the people and the row button:
// the three rules over every way of spreading the eight over the banks, the
// raft's trips, the refusal without a rower, and the end of a won and a
// lost crossing.
#include <gtest/gtest.h>

#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/quov_pass_river.h"
#include "sampledata/minigame_river_pictures.h"

namespace {

using namespace minigamestest;

const std::string kRiverLeaveTable("\x98\xbe\x00\x03", 4);
const std::string kRiverLobby("\x98\x16\x05\x00", 4);

class River : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    StartByEffect(31);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    game = Game<Tquov_PassRiver>();
    ASSERT_NE(game, nullptr);
    Press(10, 590);  // the instructions go away at the first press
    Frame();
  }
  // A press on a person where he stands now.
  void PressPerson(int i) {
    const TRect r = game->FPeople[static_cast<size_t>(i)].FHitRect;
    Press(r.Left + 1, r.Top + 1);
  }
  void PressRow() {
    Press(Tquov_PassRiver::kButtonRect.Left + 5, Tquov_PassRiver::kButtonRect.Top + 5);
  }
  // Rows the raft over and waits until it has stopped.
  void Cross() {
    PressRow();
    ASSERT_TRUE(game->FRaftMoving);
    for (int n = 0; n < 200 && game->FRaftMoving; ++n) Frame();
    ASSERT_FALSE(game->FRaftMoving);
  }
  // Takes people across: they board, the raft crosses, they step off.
  void Ferry(std::vector<int> who) {
    for (int i : who) PressPerson(i);
    Cross();
    for (int i : who) PressPerson(i);
  }
  Tquov_PassRiver* game = nullptr;
};

// The three rules as the player is told them: with the hero away, the bandit
// hurts anyone beside him; the master punishes a male disciple when the
// mistress is away; the mistress a female one when the master is away.
int ExpectedRule(unsigned sides) {
  const auto s = [&](int i) { return (sides >> i) & 1u; };
  bool banditHasCompany = false;
  for (int i = 2; i < 8; ++i) banditHasCompany = banditHasCompany || s(i) == s(1);
  if (s(0) != s(1) && banditHasCompany) return 1;
  if (s(5) != s(2) && (s(6) == s(2) || s(7) == s(2))) return 2;
  if (s(5) != s(2) && (s(3) == s(5) || s(4) == s(5))) return 3;
  return 0;
}

TEST(RiverRules, EverySpreadOverTheBanksBreaksTheRuleThePlayerIsTold) {
  int broken = 0;
  for (unsigned sides = 0; sides < 256; ++sides) {
    std::array<uint8_t, 8> onLeft{};
    for (int i = 0; i < 8; ++i) onLeft[static_cast<size_t>(i)] = (sides >> i) & 1u;
    const int expected = ExpectedRule(sides);
    EXPECT_EQ(Tquov_PassRiver::BrokenRule(onLeft), expected) << sides;
    broken += expected != 0;
  }
  EXPECT_GT(broken, 0);
  EXPECT_LT(broken, 256);
}

bool RiverNear(uint16_t a, uint16_t b) {
  const auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a >> 11, b >> 11) <= 3 && d((a >> 5) & 63, (b >> 5) & 63) <= 6 && d(a & 31, b & 31) <= 3;
}

TEST_F(River, TheRiverThePeopleAndTheRaftAreDrawnWhereTheyStand) {
  Frame();
  EXPECT_TRUE(RiverNear(Pixel(450, 300), sampledata::kRiverWater)) << Pixel(450, 300);
  // The hero's robe on the left bank, then on the raft's first seat.
  const uint16_t robe = sampledata::Rgb565(40, 120, 200);
  EXPECT_EQ(Pixel(93 + 25, 323 + 50), robe);
  PressPerson(0);
  Frame();
  EXPECT_EQ(Pixel(135 + 25 + 25, 85 + 55 + 50), robe);
  EXPECT_NE(Pixel(93 + 25, 323 + 50), robe);
}

TEST_F(River, OnlyARowerMovesTheRaftAndTripsRunBetween391And127) {
  PressPerson(3);
  PressPerson(4);
  EXPECT_TRUE(game->SeatsFull());
  PressRow();
  EXPECT_TRUE(game->FNoRower);
  EXPECT_FALSE(game->FRaftMoving);
  Frames(20);
  EXPECT_EQ(game->FRaftX, Tquov_PassRiver::kRaftLeftX);
  PressPerson(2);  // both seats taken: the master stays ashore
  EXPECT_EQ(game->FPeople[2].FOnRaft, 0);
  PressPerson(4);
  PressPerson(3);
  EXPECT_FALSE(game->FSeat1Taken || game->FSeat2Taken);
  EXPECT_EQ(game->FPeople[3].FX, Tquov_PassRiver::kLeftBank[3].X);
  PressPerson(5);
  PressPerson(2);
  EXPECT_EQ(game->FPeople[2].FSeat, 2);
  EXPECT_EQ(game->FPeople[2].FOnLeft, 1) << "aboard but still on the left until the raft moves";
  Cross();
  EXPECT_FALSE(game->FNoRower);
  EXPECT_EQ(game->FRaftX, 391);
  EXPECT_EQ(game->FPeople[2].FOnRight, 1);
  EXPECT_EQ(game->FPeople[5].FOnLeft, 0);
  EXPECT_FALSE(game->FRuleBroken);
  Cross();
  EXPECT_EQ(game->FRaftX, 127);
  EXPECT_EQ(game->FPeople[2].FOnLeft, 1);
  Cross();
  EXPECT_EQ(game->FRaftX, 391);
  // A person on the other bank is not taken from it; one aboard steps off
  // onto the raft's bank, facing left.
  PressPerson(3);
  EXPECT_EQ(game->FPeople[3].FOnRaft, 0);
  EXPECT_EQ(game->FPeople[3].FX, Tquov_PassRiver::kLeftBank[3].X);
  PressPerson(2);
  EXPECT_EQ(game->FPeople[2].FOnRaft, 0);
  EXPECT_EQ(game->FPeople[2].FX, Tquov_PassRiver::kRightBank[2].X);
  EXPECT_EQ(game->FPeople[2].FFacesLeft, 1);
  EXPECT_FALSE(game->FSeat2Taken);
}

TEST_F(River, TheHeroRowingAwayFromTheBanditLosesAsTheRaftLeavesAndClosesThreeSecondsLater) {
  PressPerson(0);
  PressRow();
  for (int n = 0; n < 10 && !game->FRuleBroken; ++n) {
    EXPECT_FALSE(game->FFailed);
    Frame();
  }
  EXPECT_TRUE(game->FRuleBroken);
  EXPECT_TRUE(game->FFailed);
  EXPECT_TRUE(game->FPunish1);
  EXPECT_EQ(game->FRaftX, Tquov_PassRiver::kRaftLeftX + Tquov_PassRiver::kRaftStep)
      << "broken on the frame of the raft's first step";
  Frames(150);
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Sent().empty());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{kRiverLeaveTable, kRiverLobby, kEndNotice, kBusyOff}));
  EXPECT_EQ(qel_GameResult, 0);
}

// A solution of the puzzle, its last trip rowed in the last seconds: the
// clock runs on under the success, so the 120 s also bring the failure's
// text and the game closes 3 s later, before the 6-s success is over, with
// the win still its result.
TEST_F(River, AWinInTheLastSecondsClosesThreeSecondsAfterTheLimitAndStaysAWin) {
  const std::vector<std::vector<int>> trips = {{0, 1}, {0},    {0, 6}, {0, 1}, {5, 7}, {5},
                                               {5, 2}, {2},    {0, 1}, {5},    {5, 2}, {2},
                                               {2, 3}, {0, 1}, {0, 4}, {0}};
  for (const auto& trip : trips) {
    Ferry(trip);
    ASSERT_FALSE(game->FRuleBroken) << "the trip of " << trip[0];
  }
  while (qel_NowTime - game->FStartTime < 117000) Frame(500);
  EXPECT_FALSE(game->AllAcross());
  Ferry({0, 1});
  ASSERT_FALSE(game->FFailed);
  ASSERT_TRUE(game->AllAcross());
  EXPECT_EQ(qel_GameResult, 1);
  const uint32_t wonAt = qel_NowTime;
  bool failureShown = false;
  while (Running() && qel_NowTime - wonAt < 7000) {
    Frame();
    if (Running()) failureShown = failureShown || game->FFailed;
  }
  EXPECT_FALSE(Running());
  EXPECT_TRUE(failureShown);
  EXPECT_LT(qel_NowTime - wonAt, 6000u) << "closed by the failure, before the success is over";
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{kRiverLeaveTable, kRiverLobby, kEndNotice, kBusyOff}));
}

TEST_F(River, TheTimeLimitEndsAnUnfinishedCrossing) {
  Frames(239, 500);  // 119.5 s
  EXPECT_FALSE(game->FFailed);
  Frame(500);
  EXPECT_TRUE(game->FFailed);
  EXPECT_FALSE(game->FRuleBroken);
  Frames(6, 500);
  EXPECT_TRUE(Running());
  Frame();
  EXPECT_FALSE(Running());
  EXPECT_EQ(qel_GameResult, 0);
}

}  // namespace
