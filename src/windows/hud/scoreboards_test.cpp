#include "windows/hud/scoreboards.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/text_test_fixture.h"
#include "platform/codepage.h"
#include "scene/battle_view_service.h"
#include "scene/element_scene/element_scene_services.h"
#include "windows/hud/control_form.h"
#include "world/npcs/npcs.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint16_t kScoreYellow = 0xFFE0, kOrange = 0xFC00, kRed = 0xF800, kCyan = 0x07FF;

// A text the board must show: where, in which size, colour and edge.
struct TShown {
  int32_t X, Y;
  bool Large;
  uint16_t Colour;
  bool Outlined;
  const char* Utf8;
};

struct TBattle : TBattleStateService {
  uint8_t Type = 0;
  int32_t Map = 0;
  uint8_t BattleType() const override { return Type; }
  int32_t BattleMap() const override { return Map; }
};

struct TCounters : TBattleViewService {
  int32_t Values[kScoreCounterCount] = {};
  int32_t ScoreCounter(int which) const override { return Values[which]; }
};

class ScoreboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_BackSurface = &back_;
    qel_ControlForm = &bar_;
    qel_Role1 = &role_;
    qel_NowTime = 100000;
  }
  void TearDown() override {
    // The services go back to what they were: the battle's own view service
    // is installed once for the whole program.
    qel_BattleStateService = savedState_;
    qel_BattleViewService = savedView_;
    qel_Role1 = nullptr;
    qel_ControlForm = nullptr;
    qel_BackSurface = nullptr;
    qel_NowTime = 0;
  }
  void InBattle(uint8_t type, int32_t map) {
    battle_.Type = type;
    battle_.Map = map;
    qel_BattleStateService = &battle_;
    qel_BattleViewService = &counters_;
  }
  TBattleStateService* const savedState_ = qel_BattleStateService;
  TBattleViewService* const savedView_ = qel_BattleViewService;
  // The boards drawn on an empty screen equal exactly the listed texts
  // drawn on another.
  void ExpectShows(const std::vector<TShown>& texts) {
    back_.Fill(0);
    PaintScoreboards(bar_);
    plat::Surface want{800, 600};
    for (const TShown& t : texts) {
      const std::string gbk = plat::Utf8ToGbk(t.Utf8);
      if (t.Large)
        fonts_.R().DrawLargeText(t.X, t.Y, t.Outlined, t.Colour, 0, 400, 16, gbk, want, true);
      else
        fonts_.R().DrawText(t.X, t.Y, t.Outlined, t.Colour, 0, 400, 16, gbk, want, true);
    }
    int differing = 0, drawn = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        differing += back_.PixelAt(x, y) != want.PixelAt(x, y);
        drawn += back_.PixelAt(x, y) != 0;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(drawn > 0, !texts.empty());
  }

  texttest::FixtureFonts fonts_;
  plat::Surface back_{800, 600};
  Tqel_ControlForm bar_;
  Tqel_Role role_;
  TBattle battle_;
  TCounters counters_;
};

TEST_F(ScoreboardTest, TheFoeCounterNeedsItsShownFlagExceptForGhosts) {
  struct Case {
    uint8_t kind, shown, box;
    std::vector<TShown> shows;
  } cases[] = {
      {1, 1, 0, {{570, 500, true, kOrange, false, "剩余盗贼：37"}}},
      {3, 1, 1, {{570, 540, true, kOrange, false, "剩余黄金猪：37"}}},
      {2, 0, 0, {}},
      {4, 0, 0, {{570, 540, true, kOrange, false, "剩余鬼怪：37"}}},
      {5, 1, 0, {}},
      {0, 1, 0, {}},
  };
  bar_.FEventCount = 37;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    bar_.FEventKind = c.kind;
    bar_.FEventShown = c.shown;
    bar_.FBoxState = c.box;
    ExpectShows(c.shows);
  }
}

TEST_F(ScoreboardTest, AGmAlsoSeesTheMapsNpcCountUnderTheGhosts) {
  Tqel_NPCManager npcs;
  for (int i = 0; i < 12; ++i) npcs.AddNpc(static_cast<int16_t>(i + 1), 41001, "npc");
  qel_NPCManager = &npcs;
  bar_.FEventCount = 37;
  bar_.FEventShown = 1;
  bar_.FBoxState = 1;
  struct Case {
    uint8_t kind, gm;
    std::vector<TShown> shows;
  } cases[] = {
      {4, 1, {{570, 540, true, kOrange, false, "剩余鬼怪：37"}, {570, 560, true, kOrange, false, "12"}}},
      {4, 0, {{570, 540, true, kOrange, false, "剩余鬼怪：37"}}},
      {1, 1, {{570, 540, true, kOrange, false, "剩余盗贼：37"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " gm " + std::to_string(c.gm));
    bar_.FEventKind = c.kind;
    role_.FGmFlag = c.gm;
    ExpectShows(c.shows);
  }
  qel_NPCManager = nullptr;
}

TEST_F(ScoreboardTest, TheGhostEventSceneIsItsMapsOnly) {
  bar_.FEventKind = 4;
  EXPECT_TRUE(InEventScene(bar_, 3301));
  EXPECT_TRUE(InEventScene(bar_, 3305));
  EXPECT_FALSE(InEventScene(bar_, 3306));
  EXPECT_TRUE(InEventScene(bar_, 3307));
  bar_.FEventKind = 3;
  EXPECT_FALSE(InEventScene(bar_, 3307));
  // The world asks the bar through its service.
  ASSERT_NE(qel_ControlBarState, nullptr);
  EXPECT_FALSE(qel_ControlBarState->InEventScene());
}

// The bar tells the world of its running event: whether one runs, the own
// side, and whether its NPCs are hidden on a map (mode 2 on its kind's maps).
TEST_F(ScoreboardTest, TheBarAnswersTheEventNpcsQuestions) {
  const TControlBarState* state = qel_ControlBarState;
  ASSERT_NE(state, nullptr);
  EXPECT_FALSE(state->WarOn());
  bar_.FEventActive = 1;
  bar_.FEventKind = 1;
  bar_.FEventSide = 2;
  EXPECT_TRUE(state->WarOn());
  EXPECT_EQ(state->WarSide(), 2);
  EXPECT_FALSE(state->HidesEventNpcs(3307)) << "mode 0 shows them";
  bar_.FEventMode = 2;
  EXPECT_TRUE(state->HidesEventNpcs(3307));
  EXPECT_FALSE(state->HidesEventNpcs(3306));
  bar_.FEventKind = 2;
  EXPECT_FALSE(state->HidesEventNpcs(3307));
  EXPECT_TRUE(state->HidesEventNpcs(1317));
}

TEST_F(ScoreboardTest, EachBattleTypeWritesItsBoard) {
  counters_.Values[kScoreKills] = 12;
  counters_.Values[kScoreEscaped] = 4;
  counters_.Values[kScoreVillagersKilled] = 2;
  counters_.Values[kScoreSide1] = 5;
  counters_.Values[kScoreSide2] = 6;
  counters_.Values[kScoreSide3] = 7;
  counters_.Values[kScoreTorches] = 9;
  counters_.Values[kScoreTrees] = 3;
  role_.FKillValue = 88;
  // The kill-score board as message 93's category 8 leaves it: entry 0 the
  // own score, players 1..5, sects 1..5.
  TKillScoreBoard& board = role_.FKillScores;
  board.OwnScore = 40;
  board.Players[1] = {"Li", 40};
  board.Players[3] = {"Ma", 20};
  board.Sects[1] = {25, 9};
  board.Sects[2] = {250, 8};  // no such sect
  bar_.FScores.KillCounter = 15;
  bar_.FScores.Skills[1] = {7, 3, 450, plat::Utf8ToGbk("铁掌")};
  struct Case {
    uint8_t type;
    int32_t map;
    std::vector<TShown> shows;
  } cases[] = {
      {5, 9606,
       {{700, 14, false, kScoreYellow, true, "人斩值:88"},
        {600, 214, false, kScoreYellow, false, "1. Li: 40"},
        {600, 242, false, kScoreYellow, false, "3. Ma: 20"}}},
      {5, 9614, {}},
      {14, 211200, {{460, 14, true, kOrange, false, "累积击杀的NPC数量:15"}}},
      {14, 251301, {{580, 14, false, kRed, false, "击杀数量:12"}}},
      {14, 1713400,
       {{260, 14, true, kOrange, false, "成功护送:4位村民逃离"},
        {580, 14, false, kRed, false, "「被杀死村民数量」:2"}}},
      {14, 1736404, {{700, 14, false, kScoreYellow, true, "殲敵數:12"}}},
      {14, 1736603, {{634, 14, false, kScoreYellow, true, "目前捡取火把:9/30"}}},
      {14, 999, {}},
      {23, 1,
       {{120, 14, false, kScoreYellow, true, "青龙营:5"},
        {350, 14, false, kOrange, true, "白虎营:6"},
        {580, 14, false, kCyan, true, "朱雀营:7"}}},
      {25, 1,
       {{700, 14, false, kScoreYellow, true, "人斩值:40"},
        {650, 214, false, kScoreYellow, false, "1. Li: 40"},
        {650, 242, false, kScoreYellow, false, "3. Ma: 20"},
        {650, 364, false, kScoreYellow, false, "1. 古墓派: 9"}}},
      {26, 1,
       {{420, 6, false, kScoreYellow, true, "铁掌"},
        {566, 6, false, kScoreYellow, true, "等级:3"},
        {656, 6, false, kScoreYellow, true, "熟练度:450"}}},
      {29, 1, {{596, 550 + bar_.FBirdButton->Top, true, kOrange, false, "剩余圣诞树:3"}}},
      {7, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.map));
    InBattle(c.type, c.map);
    ExpectShows(c.shows);
  }
}

TEST_F(ScoreboardTest, TheRankingNamesVacantPlaces) {
  TBarBattleScores& s = bar_.FScores;
  s.Ranking[0] = {31, "Zhao", 90};
  s.Ranking[2] = {32, "Qian", 70};
  s.OwnScore = 12;
  InBattle(28, 1739300);
  ExpectShows({{10, 5, false, kScoreYellow, true, "第1名:Zhao(90)"},
               {10, 21, false, kScoreYellow, true, "第2名:从缺"},
               {10, 37, false, kScoreYellow, true, "第3名:Qian(70)"},
               {10, 53, false, kScoreYellow, true, "自 己:12"}});
  InBattle(28, 1739601);
  ExpectShows({});
}

TEST_F(ScoreboardTest, ThePuzzleShowsWonPlacesAndTwelveSecondsOfCountdown) {
  TBarBattleScores& s = bar_.FScores;
  InBattle(14, 211400);
  s.Score = 700;
  s.ScoreLevel = 3;
  s.PuzzleFlag = 1;
  s.PuzzleRow = 2;  // "龙飞凤舞虎啸山林"
  // Place 1 won and shown, place 2 shown but half present, place 3 won but
  // not shown, place 8 won and shown; places past 8 are never drawn.
  auto place = [&](int j, uint8_t a, uint8_t b, uint8_t shown) {
    s.Positions[0][static_cast<size_t>(3 * (j - 1))] = a;
    s.Positions[0][static_cast<size_t>(3 * (j - 1) + 1)] = b;
    s.Positions[0][static_cast<size_t>(3 * (j - 1) + 2)] = shown;
  };
  place(1, 1, 1, 1);
  place(2, 1, 0, 1);
  place(3, 1, 1, 0);
  place(8, 2, 3, 1);
  place(9, 1, 1, 1);
  s.CountdownStart[0] = qel_NowTime - 5500;
  ExpectShows({{460, 14, true, kOrange, false, "累积分数:700 ≥540"},
               {200, 160, true, kOrange, false, "龙"},
               {480, 160, true, kOrange, false, "林"},
               {430, 240, true, kRed, false, "5"}});
  // After 12 seconds the countdown is not drawn but kept; a stopped one is
  // never drawn. A row outside the table and a level outside the
  // thresholds draw nothing.
  s.PuzzleRow = 21;
  s.ScoreLevel = 4;
  s.CountdownStart[0] = qel_NowTime - 13000;
  ExpectShows({});
  EXPECT_EQ(s.CountdownStart[0], qel_NowTime - 13000);
  s.CountdownStart[0] = qel_NowTime - 1000;
  s.CountdownStopped[0] = 1;
  ExpectShows({});
}

TEST_F(ScoreboardTest, TheBannerAndTheTwoStateCountdownClearThemselves) {
  TBarBattleScores& s = bar_.FScores;
  InBattle(14, 1713300);
  s.Banner = plat::Utf8ToGbk("守住村口");
  s.BannerSeconds = 3;
  s.BannerStart = qel_NowTime - 2999;
  s.CountdownFlag = 2;
  s.CountdownStart[1] = qel_NowTime - 10999;
  s.Positions[2][4] = 1;
  ExpectShows({{255, 14, true, kOrange, false, "守住村口"}, {430, 240, true, kRed, false, "10"}});
  qel_NowTime += 2;
  ExpectShows({});
  EXPECT_TRUE(s.Banner.empty());
  EXPECT_EQ(s.BannerSeconds, 0);
  EXPECT_EQ(s.BannerStart, 0u);
  EXPECT_EQ(s.CountdownFlag, 0);
  EXPECT_EQ(s.CountdownStart[1], 0u);
  EXPECT_EQ(s.Positions[2][4], 0);
}

}  // namespace
