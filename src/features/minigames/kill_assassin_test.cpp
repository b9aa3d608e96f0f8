// The assassins on the road played by presses: one press per assassin, the
// half second in which a sword assassin can be cut down, the thrower who
// can only be leapt over, ten kills winning, the minute running out, and
// the way the game closes: the lobby's requests, or the event game's own
// report when the competition message started it in event kind 3.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/quov_kill_assassin.h"
#include "platform/errors.h"
#include "net/qel_commute.h"
#include "net/wire_constants.h"
#include "foundation/util/frame_clock.h"
#include "windows/hud/control_form.h"

namespace {

using namespace minigamestest;

using Assassins = Tquov_KillAssassin;
const std::string kAssassinLeaveTable("\x98\xbe\x00\x03", 4);
const std::string kAssassinLobby("\x98\x16\x05\x00", 4);

// Where each assassin type can be cut down in his wind-up.
constexpr TRect kHitRects[3] = {{415, 200, 546, 315}, {535, 305, 649, 431}, {485, 255, 688, 379}};

std::string Bytes(std::initializer_list<int> bytes) {
  std::string b;
  for (int v : bytes) b.push_back(static_cast<char>(v));
  return b;
}

class AssassinRoad : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    savedCommute = qel_Commute;
    qel_Commute = &link;
    qel_ControlForm = &bar;
  }
  void TearDown() override {
    // The stage's link comes back before the stage goes, which clears it.
    qel_Commute = savedCommute;
    qel_ControlForm = nullptr;
    MiniGameFixture::TearDown();
  }
  // Game 30 from the town's road, started by the first press.
  void StartRoad() {
    StartByEffect(30);
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    Begin();
  }
  void Begin() {
    game = Game<Assassins>();
    ASSERT_NE(game, nullptr);
    Frame();
    EXPECT_FALSE(game->FStarted);
    Press(700, 560);  // the free press that starts the run
    ASSERT_TRUE(game->FStarted);
  }
  // Frames until the current assassin winds up (frame 5); false when the
  // game ended first.
  bool WaitForWindUp() {
    for (int n = 0; n < 400 && Running() && !game->FAtLast; ++n) Frame();
    return Running() && game->FAtLast;
  }
  // Frames until the next assassin comes with the swordsman on the ground.
  void WaitForNext() {
    for (int n = 0; n < 400 && Running() && (game->FDone || game->FFrame > 1 || game->FJumping);
         ++n)
      Frame();
  }
  // Plays the current assassin well: a sword assassin is cut down at once,
  // the thrower (or, with leapAll, any assassin) is leapt over 300 ms into
  // his wind-up.
  void PlayWell(bool leapAll = false) {
    ASSERT_TRUE(WaitForWindUp());
    if (leapAll || game->FType == Assassins::kThrower) {
      while (qel_NowTime - game->FFrameTime < 300) Frame();
      Press(200, 300);
      ASSERT_TRUE(game->FJumping);
    } else {
      const TRect r = kHitRects[game->FType];
      const uint16_t kills = game->FKills;
      Press((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
      ASSERT_EQ(game->FKills, kills + 1);
    }
    WaitForNext();
  }
  // Plays assassins well until one of the wanted kind comes.
  void UntilType(bool thrower) {
    for (int n = 0; n < 12 && (game->FType == Assassins::kThrower) != thrower; ++n) PlayWell(true);
    ASSERT_EQ(game->FType == Assassins::kThrower, thrower);
  }
  // Frames until the game has closed.
  void PlayOut() {
    for (int n = 0; n < 1000 && Running(); ++n) Frame();
    ASSERT_FALSE(Running());
  }

  Tqel_Commute* savedCommute = nullptr;
  Tqel_ControlForm bar;
  Assassins* game = nullptr;
};

TEST_F(AssassinRoad, OnlyTheFirstPressAtAnAssassinCounts) {
  StartRoad();
  ASSERT_TRUE(WaitForWindUp());
  Press(760, 40);  // a miss: the swordsman swings
  EXPECT_TRUE(game->FSwinging);
  const uint32_t swing = game->FSwingTime;
  Frame();
  const TRect r = kHitRects[game->FType];
  Press(r.Left + 2, r.Top + 2);
  Press(200, 300);  // on the swordsman
  EXPECT_EQ(game->FKills, 0);
  EXPECT_FALSE(game->FJumping);
  EXPECT_EQ(game->FSwingTime, swing);
  PlayOut();
  EXPECT_EQ(qel_GameResult, 0);
}

TEST_F(AssassinRoad, ASwordAssassinFallsOnlyToAPressInTheHalfSecondBeforeHisStrike) {
  const struct {
    uint32_t afterMs;
    bool killed;
  } kCases[] = {{0, true}, {480, true}, {520, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.afterMs);
    StartRoad();
    UntilType(false);
    ASSERT_TRUE(WaitForWindUp());
    const uint16_t kills = game->FKills;
    while (qel_NowTime - game->FFrameTime < c.afterMs) Frame();
    const TRect r = kHitRects[game->FType];
    Press(r.Left + 3, r.Bottom - 3);
    EXPECT_EQ(game->FKills, kills + (c.killed ? 1 : 0));
    if (c.killed) {
      // No strike follows a kill.
      WaitForNext();
      EXPECT_FALSE(game->FFinished);
      EXPECT_FALSE(game->FBeingHit);
    } else {
      PlayOut();
      EXPECT_EQ(qel_GameResult, 0);
    }
    TearDown();
    SetUp();
  }
}

// A sword assassin falls to a press on his rectangle's inner edges, not to one
// a pixel beside it.
TEST_F(AssassinRoad, EachSwordAssassinFallsOnlyInsideHisOwnRectangle) {
  for (const bool inside : {true, false}) {
    for (const uint8_t type : {uint8_t{0}, uint8_t{1}}) {
      for (const int corner : {0, 1}) {
        SCOPED_TRACE(std::to_string(type) + (inside ? " inside " : " outside ") +
                     std::to_string(corner));
        StartRoad();
        ASSERT_TRUE(WaitForWindUp());
        game->FType = type;
        const TRect r = kHitRects[type];
        const int32_t x =
            corner == 0 ? (inside ? r.Left : r.Left - 1) : (inside ? r.Right - 1 : r.Right);
        const int32_t y = corner == 0 ? r.Top : r.Bottom - 1;
        Press(x, y);
        EXPECT_EQ(game->FKills, inside ? 1 : 0);
        TearDown();
        SetUp();
      }
    }
  }
}

// Each game starts the generator afresh from its clock.
TEST_F(AssassinRoad, OpeningTheGameReseedsTheGeneratorFromTheClock) {
  for (const uint32_t at : {5000u, 91234u}) {
    SCOPED_TRACE(at);
    wire::RandSeed = 0;
    qel_NowTime = at;
    StartByEffect(30);
    ASSERT_NE(Game<Assassins>(), nullptr);
    EXPECT_EQ(wire::RandSeed, at);
    TearDown();
    SetUp();
  }
}

TEST_F(AssassinRoad, TheThrowerCannotBeCutDownAndHisWeaponLosesTheGame) {
  StartRoad();
  UntilType(true);
  ASSERT_TRUE(WaitForWindUp());
  const TRect r = kHitRects[Assassins::kThrower];
  Press((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_FALSE(game->FDone);
  bool thrown = false;
  for (int n = 0; n < 200 && !game->FFinished; ++n) {
    Frame();
    thrown = thrown || game->FWeaponFlying;
  }
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(game->FFailedFlag);
  EXPECT_EQ(qel_GameResult, 0);
}

TEST_F(AssassinRoad, TheTenthKillWinsAtOnceAndTheGameClosesThreeSecondsLater) {
  StartRoad();
  for (int n = 0; n < 40 && game->FKills < Assassins::kKillsToWin; ++n) {
    PlayWell();
    ASSERT_FALSE(game->FFailedFlag);
  }
  ASSERT_TRUE(game->FFinished);
  EXPECT_FALSE(game->FFailedFlag);
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_LT(qel_NowTime - game->FStartTime, Assassins::kPlayMs);
  const uint32_t end = game->FEndTime;
  while (qel_NowTime - end <= Assassins::kOutcomeMs - 20) {
    Frame();
    ASSERT_TRUE(Running());
  }
  PlayOut();
  EXPECT_EQ(qel_GameResult, 1);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{kAssassinLeaveTable, kAssassinLobby, kEndNotice, kBusyOff}));
}

TEST_F(AssassinRoad, AMinuteOfLeapsWithoutTenKillsLoses) {
  StartRoad();
  for (int n = 0; n < 40 && !game->FFinished; ++n) {
    while (!game->FAtLast && !game->FFinished) Frame();
    while (!game->FFinished && qel_NowTime - game->FFrameTime < 300) Frame();
    if (game->FFinished) break;
    Press(200, 300);
    while (!game->FFinished && (game->FDone || game->FFrame > 1 || game->FJumping)) Frame();
  }
  ASSERT_TRUE(game->FFinished);
  EXPECT_TRUE(game->FFailedFlag);
  EXPECT_EQ(game->FKills, 0);
  EXPECT_GT(game->FEndTime - game->FStartTime, Assassins::kPlayMs);
  EXPECT_LE(game->FEndTime - game->FStartTime, Assassins::kPlayMs + 20);
}

// The competition message starts game 61 + (b + c) mod 4 with its three
// values; the assassins (61) report themselves in event kind 3 only.
TEST_F(AssassinRoad, TheEventGameReportsItsOutcomeWithTheMessagesValuesInEventKindThree) {
  const struct {
    uint8_t kind;
    bool win;
    std::vector<std::string> sent;
  } kCases[] = {
      {3, false, {Bytes({'1', '|', 0x34, 0x12, 0x02, 0x00, 0x06, 0x00, 1}), kBusyOff}},
      {3, true, {Bytes({'1', '|', 0x34, 0x12, 0x02, 0x00, 0x06, 0x00, 0}), kBusyOff}},
      {2, false, {kAssassinLeaveTable, kAssassinLobby, kBusyOff}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.win ? " won" : " lost"));
    Logged([&] {
      stage->DispatchMessage(169, Bytes({100, c.kind, 1, 1}));
      stage->DispatchMessage(169, Bytes({180, 0x34, 0x12, 0x02, 0x00, 0x06, 0x00}));
    });
    EXPECT_EQ(bar.FEventScores, (std::array<uint16_t, 3>{0x1234, 2, 6}));
    ASSERT_TRUE(Running());
    EXPECT_EQ(scene->FGameNo, 61);
    EXPECT_TRUE(Sent().empty()) << "an event game sends no start";
    Begin();
    EXPECT_EQ(game->FGameNumber, 61);
    if (c.win)
      for (int n = 0; n < 40 && game->FKills < Assassins::kKillsToWin; ++n) PlayWell();
    PlayOut();
    EXPECT_EQ(Sent(), c.sent);
    TearDown();
    SetUp();
  }
}

TEST_F(AssassinRoad, AShortEventGameMessageStartsNothing) {
  bar.FEventScores = {7, 8, 9};
  EXPECT_THROW(stage->DispatchMessage(169, Bytes({180, 0x34, 0x12, 0x02, 0x00, 0x06})),
               ERangeError);
  EXPECT_FALSE(Running());
  EXPECT_EQ(bar.FEventScores, (std::array<uint16_t, 3>{7, 8, 9}));
  // The next message is handled as usual.
  Logged([&] { stage->DispatchMessage(169, Bytes({180, 1, 0, 1, 0, 3, 0})); });
  ASSERT_TRUE(Running());
  EXPECT_EQ(scene->FGameNo, 61);
}

}  // namespace
