// The mahjong rules core: hands to fans through the local player's win
// test, the claim tests after a discard, and the chow pick test.
#include <gtest/gtest.h>

#include <algorithm>

#include "features/tablegames/mahjong/mj_hand_fixture.h"
#include "features/tablegames/mahjong/mj_rules.h"

namespace {

using namespace mahjong;

struct THandCase {
  const char* what;
  TTiles hand;  // sorted before the test
  uint8_t drawn;
  std::vector<std::pair<uint8_t, uint8_t>> melds;  // kind, tile
  TTiles exposed, concealedKongs;
  int result;  // TestWin's answer
  TTiles fans;
  int total;
};

TMjHandState StateOf(const THandCase& c) {
  TTiles hand = c.hand;
  std::sort(hand.begin(), hand.end());
  TMjHandState s = NeutralHandState(hand, c.drawn);
  for (const auto& [kind, tile] : c.melds) {
    s.FMelds.Kind[static_cast<size_t>(s.FMelds.Count)] = kind;
    s.FMelds.Tile[static_cast<size_t>(s.FMelds.Count)] = tile;
    ++s.FMelds.Count;
  }
  s.FExposed[1] = c.exposed;
  s.FConcealedKongs[1] = c.concealedKongs;
  return s;
}

TEST(MahjongScoring, HandsToFansAndTotals) {
  const TTiles pungs12 = {11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14};
  const std::vector<THandCase> cases = {
      {"eight flowers win whatever the hand", {1, 5, 9, 12, 17, 22, 26, 31, 32, 33, 35, 36, 37}, 3, {},
       {41, 42, 43, 44, 45, 46, 47, 48}, {}, 1, {26, 38}, 14},
      {"one tile paired by the drawn tile", {5}, 5, {{2, 11}, {2, 12}, {2, 13}, {2, 14}}, pungs12, {}, 1, {16}, 2},
      {"one tile not paired", {5}, 6, {{2, 11}, {2, 12}, {2, 13}, {2, 14}}, pungs12, {}, 0, {}, 0},
      {"four concealed pungs", {1, 1, 1, 2, 2, 2, 13, 13, 13, 25, 25, 25, 33}, 33, {}, {}, {}, 1,
       {27, 1, 38}, 15},
      {"a concealed kong counts as concealed", {1, 1, 1, 2, 2, 2, 13, 13, 13, 33}, 33, {{5, 5}}, {}, {5}, 1,
       {27, 1, 18, 38}, 19},
      {"a claimed kong does not", {1, 1, 1, 2, 2, 2, 13, 13, 13, 33}, 33, {{4, 5}}, {5, 51, 5}, {}, 1,
       {12, 1, 18}, 7},
      {"seven pairs that do not split", {1, 1, 3, 3, 5, 5, 12, 12, 14, 14, 27, 27, 33}, 33, {}, {}, {}, 1,
       {1, 13, 38}, 4},
      {"seven pairs of dots 22 to 28 that do not split", {22, 22, 22, 22, 24, 24, 25, 25, 26, 26, 26, 26, 28}, 28,
       {}, {}, {}, 1, {1, 33, 38}, 15},
      {"seven pairs that split: twin chows twice, all chows", {2, 2, 3, 3, 4, 4, 6, 6, 7, 7, 8, 8, 15}, 15, {},
       {}, {}, 1, {1, 7, 13, 15, 10, 38}, 9},
      {"nine gates in characters", {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 5, {}, {}, {}, 1, {1, 23, 31, 38}, 23},
      {"nine gates in bamboo is only one suit", {11, 11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19, 19}, 15, {}, {},
       {}, 1, {1, 23, 38}, 10},
      {"all pungs with a meld", {3, 3, 3, 7, 25, 25, 25, 32, 32, 32}, 7, {{2, 12}}, {12, 12, 12}, {}, 1,
       {12, 1, 18}, 7},
      {"big three dragons", {2, 3, 4, 9, 35, 35, 35, 36, 36, 36, 37, 37, 37}, 9, {}, {}, {}, 1,
       {12, 1, 24, 20, 38}, 21},
      {"a dragon pair and two dragon pungs", {2, 3, 4, 12, 13, 35, 35, 35, 36, 36, 36, 37, 37}, 14, {}, {}, {}, 1,
       {1, 19, 38}, 6},
      {"one dragon pung", {2, 3, 4, 5, 6, 7, 9, 12, 13, 14, 36, 36, 36}, 9, {}, {}, {}, 1, {1, 4, 38}, 3},
      {"mixed triple chow in suit order", {1, 2, 3, 8, 11, 12, 13, 21, 22, 23, 34, 34, 34}, 8, {}, {}, {}, 1,
       {1, 9, 38}, 3},
      {"mixed triple chow with the dots claimed first", {1, 2, 3, 8, 11, 12, 13, 34, 34, 34}, 8, {{3, 21}},
       {22, 21, 23}, {}, 1, {1}, 1},
      {"no winning shape", {1, 2, 4, 5, 7, 8, 11, 13, 15, 22, 24, 31, 33}, 35, {}, {}, {}, 0, {}, 0},
      {"a count that cannot win", {1, 1, 1, 2, 2, 2}, 3, {}, {}, {}, 0, {}, 0},
  };
  for (const THandCase& c : cases) {
    SCOPED_TRACE(c.what);
    TMjHandState s = StateOf(c);
    EXPECT_EQ(s.TestWin(), c.result);
    EXPECT_EQ(s.FFanList, c.fans);
    if (c.result == 1) {
      EXPECT_EQ(s.FFanTotal, c.total);
      EXPECT_EQ(s.FEnabled[1], 1);
      EXPECT_TRUE(s.FWinArmed);
    } else {
      EXPECT_EQ(s.FEnabled[1], 0);
    }
  }
}

TEST(MahjongScoring, TheDealerHeavenAndTheRoundWind) {
  THandCase c{"", {1, 2, 3, 31, 31, 31, 12, 13, 14, 22, 23, 24, 9}, 9, {}, {}, {}, 1, {}, 0};
  TMjHandState s = StateOf(c);
  // The own role deals, is to move and nothing was drawn or discarded.
  s.FDealerSeat = 2;
  s.FTurnSeat = 2;
  s.FDrawCount = 0;
  ASSERT_EQ(s.TestWin(), 1);
  EXPECT_EQ(s.FFanList, (TTiles{0, 1, 38, 35, 2}));
  // One discard on the table: an earthly hand instead.
  s.FDiscards[0] = {5, 1, true};
  ASSERT_EQ(s.TestWin(), 1);
  EXPECT_EQ(s.FFanList, (TTiles{0, 1, 38, 34, 2}));
}

TEST(MahjongClaims, TheButtonsOfferedAfterAnotherPlayersDiscard) {
  struct Case {
    const char* what;
    TTiles hand;
    uint8_t discard;
    bool ownTurn;
    uint8_t lastDiscarder, ownDiscard;
    std::vector<size_t> offered;
  };
  const std::vector<Case> cases = {
      {"chow with the two above", {6, 7, 31}, 5, true, 2, 0, {4}},
      {"chow round a gap", {4, 6, 31}, 5, true, 2, 0, {4}},
      {"chow with the two below", {3, 4, 31}, 5, true, 2, 0, {4}},
      {"no chow from tiles that are not neighbours", {4, 5, 6, 31}, 5, true, 2, 0, {}},
      {"no chow off the own turn", {6, 7, 31}, 5, false, 2, 0, {}},
      {"no chow of honours", {32, 33, 35}, 31, true, 2, 0, {}},
      {"pung", {5, 5, 31}, 5, false, 2, 0, {3}},
      {"no pung of the own last discard", {5, 5, 31}, 5, false, 2, 5, {}},
      {"kong and pung on three", {5, 5, 5, 31}, 5, false, 2, 0, {3, 8}},
      {"nothing after the own discard", {5, 5, 5, 6, 7}, 5, true, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMjHandState s;
    s.FOwnId = 7;
    s.FSeatIds = {0, 5, 7, 8, 9};
    s.FTurnSeat = c.ownTurn ? 2 : 3;
    s.FHand[1] = c.hand;
    s.FDiscards[3] = {static_cast<uint8_t>(c.discard % 10), static_cast<uint8_t>(c.discard / 10), true};
    s.FLastDiscarder = c.lastDiscarder;
    s.FOwnDiscard = c.ownDiscard;
    s.TestClaims(2);
    EXPECT_EQ(s.FLastDiscard, c.discard);
    std::vector<size_t> offered;
    for (size_t i = 0; i < 9; ++i)
      if (s.FEnabled[i]) offered.push_back(i);
    EXPECT_EQ(offered, c.offered);
  }
}

TEST(MahjongClaims, KongsOnTheOwnDraw) {
  TMjHandState s;
  s.FOwnId = 7;
  s.FSeatIds = {0, 5, 7, 8, 9};
  s.FTurnSeat = 2;
  s.FHand[1] = {3, 3, 3, 9, 9, 9, 9, 12};
  s.FExposed[1] = {41, 16, 16, 16};
  s.FDrawnTile = 16;
  s.TestClaims(3);
  EXPECT_EQ(s.FEnabled[2], 1);  // four 9s
  EXPECT_EQ(s.FEnabled[8], 1);  // the drawn 16 onto the exposed pung
  EXPECT_TRUE(s.FAddKongReady);
  EXPECT_EQ(s.FAddKongTile, 16);
  EXPECT_EQ(s.FindKongRuns(), (std::vector<std::pair<int, int>>{{3, 6}}));
  s.FDrawnTile = 3;
  EXPECT_EQ(s.FindKongRuns(), (std::vector<std::pair<int, int>>{{0, 2}, {3, 6}}));
}

TEST(MahjongClaims, ThePickTestTakesAnyThreeConsecutiveCodes) {
  for (auto [e, f] : std::vector<std::pair<uint8_t, uint8_t>>{{3, 4}, {4, 3}, {6, 7}, {7, 6}, {4, 6}, {6, 4}})
    EXPECT_TRUE(IsChowPair(e, f, 5)) << int(e) << " " << int(f);
  for (auto [e, f] : std::vector<std::pair<uint8_t, uint8_t>>{{3, 6}, {5, 6}, {4, 4}, {7, 8}})
    EXPECT_FALSE(IsChowPair(e, f, 5)) << int(e) << " " << int(f);
}

}  // namespace
