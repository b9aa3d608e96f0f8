// The drinking duel on the stepped clocks: the growth of a held mouthful,
// the swallow that adds a quarter of it, the spill of an overflowed one,
// the empty gulp, the challenge phase's presses, the tie that the rival
// wins, the gauges drawn at their levels, and the way the game closes: the
// server-started game's requests, or the event game's own report in event
// kind 3 only.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "features/minigames/minigames_test_fixture.h"
#include "features/minigames/pelk_drink_wine.h"
#include "net/qel_commute.h"
#include "windows/hud/control_form.h"

namespace {

using namespace minigamestest;

using Wine = TPelk_DrinkWine;

std::string WineBytes(std::initializer_list<int> bytes) {
  std::string b;
  for (int v : bytes) b.push_back(static_cast<char>(v));
  return b;
}

TEST(DrinkGrowth, StepsGrowEveryThirdStepFromEmpty) {
  int32_t top = Wine::kOwnEmpty;
  uint8_t step = 0, count = 0;
  std::vector<int32_t> tops;
  for (int i = 0; i < 10; ++i) {
    DrinkGrowthStep(top, step, count);
    tops.push_back(top);
  }
  EXPECT_EQ(tops, (std::vector<int32_t>{53, 53, 49, 45, 41, 33, 25, 17, 5, -7}));
}

class DrinkingDuel : public MiniGameFixture {
 public:
  void SetUp() override {
    MiniGameFixture::SetUp();
    savedCommute = qel_Commute;
    qel_Commute = &link;
    qel_ControlForm = &bar;
  }
  void TearDown() override {
    qel_Commute = savedCommute;
    qel_ControlForm = nullptr;
    MiniGameFixture::TearDown();
  }
  // Game 1 from a map effect (selector 0), past its challenge.
  void StartDuel() {
    StartByEffect(0);  // selector 0 is the drinking duel
    EXPECT_EQ(Sent(), (std::vector<std::string>{kBusyOn, kStartNotice}));
    game = Game<Wine>();
    ASSERT_NE(game, nullptr);
    ToContest();
  }
  void ToContest() {
    for (int n = 0; n < 30 && game->FState == Wine::kChallenge; ++n) Frame(100);
    ASSERT_EQ(game->FState, Wine::kContest);
  }
  // Holds the button over `steps` growth steps (one a frame).
  void Hold(int steps) {
    Press(400, 300);
    for (int i = 0; i < steps; ++i) Frame(Wine::kStepMs + 1);
  }
  // Lets go and plays the frames of the swallow.
  void Swallow() {
    Release(400, 300);
    Frame(1);
    ASSERT_TRUE(game->FOwnSwallowing);
    for (int n = 0; n < 20 && game->FOwnSwallowing; ++n) Frame(Wine::kFrameMs + 1);
    ASSERT_FALSE(game->FOwnSwallowing);
  }
  // Keeps the rival from filling his gauge while the player's part is
  // looked at.
  void SlowRival() { game->FRivalGauge.Top = Wine::kGaugeEmpty; }
  void PlayOut() {
    for (int n = 0; n < 2000 && Running(); ++n) Frame(50);
    ASSERT_FALSE(Running());
  }

  Tqel_Commute* savedCommute = nullptr;
  Tqel_ControlForm bar;
  Wine* game = nullptr;
};

TEST_F(DrinkingDuel, AHeldMouthfulGrowsInAcceleratingStepsAndAQuarterOfItIsSwallowed) {
  StartDuel();
  Press(400, 300);
  std::vector<int32_t> tops;
  for (int i = 0; i < 9; ++i) {
    Frame(Wine::kStepMs + 1);
    tops.push_back(game->FOwnMouthful.Top);
  }
  EXPECT_EQ(tops, (std::vector<int32_t>{53, 53, 49, 45, 41, 33, 25, 17, 5}));
  Frame(Wine::kStepMs / 2);
  EXPECT_EQ(game->FOwnMouthful.Top, 5) << "no step within 150 ms of the last";
  SlowRival();
  Swallow();
  EXPECT_EQ(game->FOwnGauge.Top, Wine::kGaugeEmpty - 12) << "48 px make 12";
  EXPECT_EQ(game->FOwnMouthful.Top, Wine::kOwnEmpty);
  EXPECT_EQ(game->FOwnStepCount, 0);
}

TEST_F(DrinkingDuel, AnOverflowedMouthfulSpillsBackToTwentyFourPixelsUnlessSwallowed) {
  StartDuel();
  SlowRival();
  // Held on, ten steps from empty overflow; the spill starts on that frame,
  // runs two frames and falls back to 24 px.
  Hold(10);
  ASSERT_EQ(game->FOwnMouthful.Top, -7);
  EXPECT_EQ(game->FSpillFrame, 1);
  Frame(Wine::kStepMs + 1);
  EXPECT_EQ(game->FOwnMouthful.Top, -7) << "growth stops below the limit";
  EXPECT_EQ(game->FSpillFrame, 2);
  Frame(Wine::kFrameMs + 1);
  EXPECT_EQ(game->FOwnMouthful.Top, Wine::kSpilledTop);
  EXPECT_EQ(game->FSpillFrame, 0);
  // Filling starts again from the slow steps: 29, 29, 25.
  std::vector<int32_t> tops;
  for (int i = 0; i < 3; ++i) {
    Frame(Wine::kStepMs + 1);
    tops.push_back(game->FOwnMouthful.Top);
  }
  EXPECT_EQ(tops, (std::vector<int32_t>{29, 29, 25}));
  Swallow();
  EXPECT_EQ(game->FOwnGauge.Top, Wine::kGaugeEmpty - 7);

  // Let go during the spill: all 60 px go down.
  Hold(10);
  ASSERT_EQ(game->FOwnMouthful.Top, -7);
  ASSERT_GT(game->FSpillFrame, 0);
  Swallow();
  EXPECT_EQ(game->FOwnGauge.Top, Wine::kGaugeEmpty - 7 - 15);
}

TEST_F(DrinkingDuel, AnEmptyGulpShowsItsPoseForHalfASecondAndAddsAtMostOnePixel) {
  StartDuel();
  Hold(3);  // 53, 53, 49: a mouthful of 4 px
  ASSERT_EQ(game->FOwnMouthful.Top, 49);
  SlowRival();
  Release(400, 300);
  Frame(1);
  ASSERT_TRUE(game->FOwnSwallowing);
  Frame(Wine::kEmptySwallowMs);
  EXPECT_TRUE(game->FOwnSwallowing) << "not yet 500 ms";
  Frame(2);
  EXPECT_FALSE(game->FOwnSwallowing);
  EXPECT_EQ(game->FOwnGauge.Top, Wine::kGaugeEmpty - 1);
}

TEST_F(DrinkingDuel, ButtonHeldThroughASwallowFillsAgainFromTheSlowSteps) {
  StartDuel();
  Hold(8);
  ASSERT_EQ(game->FOwnMouthful.Top, 17);
  SlowRival();
  Release(400, 300);
  Press(400, 300);  // pressed again before the release was swallowed
  Frame(1);
  EXPECT_FALSE(game->FOwnSwallowing) << "the press took the release back";
  Release(400, 300);
  Frame(1);
  ASSERT_TRUE(game->FOwnSwallowing);
  Press(400, 300);
  for (int n = 0; n < 10 && game->FOwnSwallowing; ++n) {
    EXPECT_EQ(game->FOwnMouthful.Top, 17) << "no growth during the swallow";
    Frame(Wine::kFrameMs + 1);
  }
  EXPECT_EQ(game->FOwnGauge.Top, Wine::kGaugeEmpty - 9);
  std::vector<int32_t> tops;
  for (int i = 0; i < 3; ++i) {
    Frame(Wine::kStepMs + 1);
    tops.push_back(game->FOwnMouthful.Top);
  }
  EXPECT_EQ(tops, (std::vector<int32_t>{53, 53, 49}));
}

TEST_F(DrinkingDuel, APressInTheChallengeHoldsIntoTheContestAndAReleaseInItIsDropped) {
  StartByEffect(0);  // selector 0 is the drinking duel
  game = Game<Wine>();
  ASSERT_NE(game, nullptr);
  Press(400, 300);
  Release(400, 300);
  Frames(10, 100);
  EXPECT_EQ(game->FOwnMouthful.Top, Wine::kOwnEmpty) << "nothing fills during the challenge";
  ToContest();
  Frame(1);
  EXPECT_FALSE(game->FOwnSwallowing) << "the challenge's release is no swallow";

  TearDown();
  SetUp();
  StartByEffect(0);  // selector 0 is the drinking duel
  game = Game<Wine>();
  Press(400, 300);
  ToContest();
  for (int i = 0; i < 3; ++i) Frame(Wine::kStepMs + 1);
  EXPECT_EQ(game->FOwnMouthful.Top, 49) << "the press of the challenge holds";
}

// The rival's mouthful stops at the first top below his random target and
// is swallowed; his gauge takes a quarter of it.
TEST_F(DrinkingDuel, TheRivalSwallowsWhenHisMouthfulPassesItsTarget) {
  StartDuel();
  for (int round = 0; round < 5; ++round) {
    const int32_t target = game->FRivalTarget;
    ASSERT_GE(target, 241);
    ASSERT_LE(target, 263);
    for (int n = 0; n < 40 && !game->FRivalSwallowing; ++n) Frame(Wine::kStepMs + 1);
    ASSERT_TRUE(game->FRivalSwallowing);
    const int32_t mouthful = Wine::kRivalEmpty - game->FRivalMouthful.Top;
    const int32_t expected = target == 263 ? 28 : target >= 255 ? 36 : target >= 243 ? 48 : 60;
    EXPECT_EQ(mouthful, expected) << "target " << target;
    const int32_t gauge = game->FRivalGauge.Top;
    for (int n = 0; n < 20 && game->FRivalSwallowing; ++n) Frame(Wine::kFrameMs + 1);
    EXPECT_EQ(gauge - game->FRivalGauge.Top, mouthful / 4);
  }
}

// Gauges that reach the top in one frame: the rival wins a tie; a gauge
// past the top counts as full.
TEST_F(DrinkingDuel, TheFirstFullGaugeDecidesAndTheRivalWinsATie) {
  const struct {
    int32_t rival, own;
    int result;
    bool rivalWon;
  } kCases[] = {{7, 7, 0, true}, {3, 20, 0, true}, {20, 1, 1, false}, {7, 3, 0, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.rival) + " " + std::to_string(c.own));
    StartDuel();
    game->FRivalGauge.Top = c.rival;
    game->FOwnGauge.Top = c.own;
    Frame();
    ASSERT_EQ(game->FState, Wine::kResult);
    Frame(1);  // the result is set by the ticks of the result phase
    EXPECT_EQ(qel_GameResult, c.result);
    EXPECT_EQ(game->FRivalGauge.Top <= Wine::kGaugeFull, c.rivalWon);
    Frame(Wine::kResultMs - 2);
    EXPECT_TRUE(Running()) << "the result shows for 3 s";
    Frame(2);
    EXPECT_FALSE(Running());
    EXPECT_EQ(qel_GameResult, c.result);
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), kEndNotice);
    TearDown();
    SetUp();
  }
}

// Left alone the player loses to the rival's steady drinking.
TEST_F(DrinkingDuel, APlayerWhoNeverDrinksLosesAndTheServerStartedGameCloses) {
  StartDuel();
  PlayOut();
  EXPECT_EQ(qel_GameResult, 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{kEndNotice, kBusyOff}));
}

// Full 48-pixel mouthfuls swallowed without a pause outdrink the rival.
TEST_F(DrinkingDuel, FullMouthfulsWithoutAPauseWin) {
  StartDuel();
  for (int n = 0; n < 40 && game->FState == Wine::kContest; ++n) {
    Hold(9);
    if (game->FState != Wine::kContest) break;
    Swallow();
  }
  ASSERT_EQ(game->FState, Wine::kResult);
  EXPECT_EQ(game->FOwnGauge.Top, Wine::kGaugeFull);
  EXPECT_GT(game->FRivalGauge.Top, Wine::kGaugeFull);
  PlayOut();
  EXPECT_EQ(qel_GameResult, 1);
}

TEST_F(DrinkingDuel, TheGaugesAreDrawnFilledToTheirLevels) {
  StartDuel();
  SlowRival();
  const uint16_t emptyWindow = Pixel(660, 124 + 220);
  Hold(9);
  Swallow();
  ASSERT_EQ(game->FOwnGauge.Top, 216);
  Frame(1);
  // The player's fill lies at x 650..676 from y 124 + 216 down.
  EXPECT_NE(Pixel(660, 124 + 220), emptyWindow);
  EXPECT_EQ(Pixel(660, 124 + 200), emptyWindow);
  // The rival's window is still empty at the same height.
  EXPECT_EQ(Pixel(120, 124 + 220), emptyWindow);
}

// The competition message starts game 61 + (b + c) mod 4: values 2 and 3
// give 62, which reports itself in event kind 3 only; game 1 never does.
TEST_F(DrinkingDuel, TheEventDuelReportsItsOutcomeInEventKindThreeOnly) {
  const std::string report = WineBytes({'1', '|', 0x34, 0x12, 0x02, 0x00, 0x03, 0x00, 1});
  for (uint8_t kind : {3, 2}) {
    SCOPED_TRACE(kind);
    Logged([&] {
      stage->DispatchMessage(169, WineBytes({100, kind, 1, 1}));
      stage->DispatchMessage(169, WineBytes({180, 0x34, 0x12, 0x02, 0x00, 0x03, 0x00}));
    });
    ASSERT_TRUE(Running());
    EXPECT_EQ(scene->FGameNo, 62);
    game = Game<Wine>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->FGameNumber, 62);
    PlayOut();
    const std::vector<std::string> sent = Sent();
    const bool reported = std::find(sent.begin(), sent.end(), report) != sent.end();
    EXPECT_EQ(reported, kind == 3);
    TearDown();
    SetUp();
  }
  bar.FEventKind = 3;
  StartDuel();
  PlayOut();
  for (const std::string& s : Sent()) EXPECT_NE(s.substr(0, 2), "1|") << "game 1 never reports";
}

}  // namespace
