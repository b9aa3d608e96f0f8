// The server's tables: the list of a page, a table opened and the
// opponent seated, the Go opponent's resignation at the third move and the
// gobang win.
#include "testserver/table_games.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/bytes.h"

namespace testserver {
namespace {

using testsupport::Bytes;
constexpr int32_t kOwn = 1001;

std::string Req(uint8_t sub, const std::string& rest) {
  return Bytes().u8(152).u8(sub).raw(rest).s;
}

TEST(TableGamesServer, OpensATableSeatsTheOpponentAndStartsIt) {
  TTableGames s;
  auto out = TableGameAnswer(Req(22, Bytes().u8(4).u8(1).s), kOwn, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].second.substr(0, 2), Bytes().u8(32).u8(kWaitingTable).s);
  TableGameAnswer(Req(193, Bytes().u8(4).u8(1).u8(1).u32(300).s), kOwn, s);
  out = TableGameAnswer(Req(25, Bytes().u8(4).u8(1).raw("      ").u8(20).raw("hi").s), kOwn, s);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].second, Bytes().u8(35).u8(1).u8(4).u8(1).u8(2).u8(20).u8(1).u32(300).str8("hi").u32(kOwn).s);
  EXPECT_EQ(out[1].second, Bytes().u8(37).u8(4).u8(1).u32(kTableOpponent).s);
  out = TableGameAnswer(Req(27, Bytes().u8(4).u8(1).s), kOwn, s);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].second, Bytes().u8(39).u8(4).u8(1).s);
  EXPECT_EQ(out[1].second.substr(0, 2), Bytes().u8(110).u8(1).s);
}

TEST(TableGamesServer, TheGoOpponentAnswersThenResignsAndAFiveWins) {
  TTableGames s;
  TableGameAnswer(Req(27, Bytes().u8(1).u8(1).s), kOwn, s);
  for (int move = 1; move <= 3; ++move) {
    const auto out = TableGameAnswer(Req(80, Bytes().u8(1).u8(1).u8(1).u8(3).u8(static_cast<uint8_t>(move)).s), kOwn, s);
    ASSERT_EQ(out.size(), move < 3 ? 2u : 3u);
    EXPECT_EQ(out[0].second, Bytes().u8(101).u8(1).u8(1).u8(3).u8(static_cast<uint8_t>(move)).u16(3).s);
    if (move < 3) {
      EXPECT_EQ(out[1].second.substr(0, 3), Bytes().u8(101).u8(2).u8(2).s);
    } else {
      EXPECT_EQ(out[1].second, Bytes().u8(104).u8(2).u8(1).u8(0).s);
      EXPECT_EQ(out[2].second, Bytes().u8(105).s);
    }
  }
  const auto win = TableGameAnswer(Req(113, Bytes().u8(1).u8(1).u8(1).u8(3).u8(3).u8(2).s), kOwn, s);
  ASSERT_EQ(win.size(), 1u);
  EXPECT_EQ(win[0].second, Bytes().u8(112).u8(1).s);
}

TEST(TableGamesServer, TheChessOpponentRepliesChecksAndTakesAResignation) {
  TTableGames s;
  auto out = TableGameAnswer(Req(26, Bytes().u8(2).u8(kWaitingTable).s), kOwn, s);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[2].second, Bytes().u8(39).u8(2).u8(kWaitingTable).s);
  EXPECT_EQ(out[3].second, Bytes().u8(76).u32(kOwn).u32(5000).u32(3000).s);
  const std::string move = Bytes().u8(kWaitingTable).u8(8).u8(83).u8(64).u8(0).s;
  out = TableGameAnswer(Req(60, move), kOwn, s);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].second, Bytes().u8(75).u16(7).u8(1).u16(0).u8(0).s);
  EXPECT_EQ(out[1].second, Bytes().u8(70).u8(26).u8(20).u8(23).u8(0).s);
  EXPECT_EQ(out[2].second, Bytes().u8(75).u16(7).u8(1).u16(3).u8(1).s);
  out = TableGameAnswer(Req(60, move), kOwn, s);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[3].second, Bytes().u8(78).s);
  out = TableGameAnswer(Req(63, Bytes().u8(kWaitingTable).u8(1).s), kOwn, s);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].second, Bytes().u8(74).u32(kOwn).u8(3).s);
  EXPECT_EQ(out[1].second, Bytes().u8(77).s);
  out = TableGameAnswer(Req(65, Bytes().u8(kWaitingTable).u8(2).s), kOwn, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].second, Bytes().u8(74).u32(kOwn).u8(2).s);
}

// The first hand as the server plays it against a player who takes what
// is offered: each answer holds the three seats' moves up to the next one
// the player must make.
TEST(TableGamesServer, TheMahjongTablesSeatsPlayTheFirstHandToThePlayersWin) {
  TTableGames s;
  const auto list = TableGameAnswer(Req(22, Bytes().u8(3).u8(1).s), kOwn, s);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].second, Bytes().u8(32).u8(kWaitingTable).u8(2).u8(20).str8("\xC0\xB4\xCF\xC2\xC6\xE5")
                                .u32(kTableOpponent).u32(0).u32(kTableThird).u32(kTableFourth).s);
  auto out = TableGameAnswer(Req(26, Bytes().u8(3).u8(kWaitingTable).s), kOwn, s);
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[2].second, Bytes().u8(39).u8(3).u8(kWaitingTable).s);
  EXPECT_EQ(out[3].second, Bytes().u8(51).u8(3).u8(4).u8(5).s);
  Bytes deal;
  deal.u8(52).u32(kTableOpponent).u8(1).u32(0).u32(60000).u32(60000).u32(60000).u32(60000);
  for (uint8_t t : MahjongDealTiles()) deal.u8(t);
  EXPECT_EQ(out[4].second, deal.s);
  const auto mj = [&](uint8_t sub, const std::string& data) {
    std::vector<std::string> bodies;
    for (const auto& [code, body] :
         TableGameAnswer(Req(sub, Bytes().u8(3).u8(kWaitingTable).raw(data).s), kOwn, s)) {
      EXPECT_EQ(code, 184);
      bodies.push_back(body);
    }
    return bodies;
  };
  using V = std::vector<std::string>;
  const auto m = [](std::initializer_list<int> bytes) {
    Bytes b;
    for (int v : bytes) b.u8(static_cast<uint8_t>(v));
    return b.s;
  };
  // Nothing moves before the flower is replaced; then the dealer opens.
  EXPECT_EQ(mj(49, m({9})), V{});
  EXPECT_EQ(mj(43, m({2, 41})), (V{m({53, 2, 1, 9, 41}), m({61, 1, 69}), m({59, 1, 1, 31})}));
  // A claim his tiles do not allow, and a discard out of turn, change
  // nothing.
  EXPECT_EQ(mj(45, m({31})), V{});
  EXPECT_EQ(mj(49, m({9})), V{});
  EXPECT_EQ(mj(47, m({31})), (V{m({57, 1, 2, 31}), m({61, 2, 69})}));
  EXPECT_EQ(mj(49, m({5})), V{}) << "a tile he does not hold";
  EXPECT_EQ(mj(49, m({9})), (V{m({59, 1, 2, 9}), m({61, 3, 68}), m({58, 1, 3, 42}),
                               m({53, 3, 1, 32, 42}), m({59, 1, 3, 32})}));
  EXPECT_EQ(mj(52, m({2})), (V{m({61, 4, 66}), m({58, 1, 4, 33}), m({59, 1, 4, 33})}));
  EXPECT_EQ(mj(52, m({2})), (V{m({61, 1, 65}), m({58, 1, 1, 34}), m({59, 1, 1, 34})}));
  EXPECT_EQ(mj(52, m({2})), (V{m({61, 2, 64}), m({58, 1, 2, 23})}));
  // The win with his count (self-drawn, three mixed runs, the round's
  // wind): one tai more for the flower, every hand shown.
  const std::string tiles = m({1, 2, 3, 11, 12, 13, 21, 22, 35, 35, 23});
  out = TableGameAnswer(
      Req(44, Bytes().u8(3).u8(kWaitingTable).u8(3).u8(11).raw(tiles).u8(0).u8(1).u8(9).u8(2).s),
      kOwn, s);
  ASSERT_EQ(out.size(), 2u);
  const std::string result = out[0].second;
  EXPECT_EQ(result.substr(0, 8), m({54, 2, 4, 4, 1, 9, 2, 3}));
  EXPECT_EQ(result.substr(8, 15), m({0, 13, 1, 2, 4, 5, 7, 8, 14, 15, 17, 18, 24, 25, 27}));
  EXPECT_EQ(result.substr(23, 14), m({1, 31, 11, 1, 2, 3, 11, 12, 13, 21, 22, 23, 35, 35}));
  EXPECT_EQ(out[1].second, Bytes().u8(64).u32(59600).u32(61200).u32(59600).u32(59600).s);
  EXPECT_EQ(mj(52, m({2})), V{}) << "the hand is over";
  EXPECT_EQ(mj(51, m({2, 2})), V{m({62, 2})});
}

// Played on from the result, a hand from a shuffled wall runs by the rules
// to its end whatever the player does: here he passes every discard and
// throws each tile he draws, so the seats win or the wall runs out.
TEST(TableGamesServer, AShuffledMahjongHandEndsInAWinOrADrawnGame) {
  for (int hand = 2; hand <= 6; ++hand) {
    SCOPED_TRACE(hand);
    TMahjongGame g;
    MahjongTableStart(kWaitingTable, kOwn, kTableOpponent, g);
    for (int h = 1; h < hand; ++h) {
      g.Over = true;
      MahjongTableAnswer(Req(51, Bytes().u8(3).u8(kWaitingTable).u8(2).u8(1).s), kTableOpponent, g);
    }
    ASSERT_FALSE(g.Over);
    TMahjongMessages out;
    const auto ask = [&](uint8_t sub, const std::string& data) {
      out = MahjongTableAnswer(Req(sub, Bytes().u8(3).u8(kWaitingTable).raw(data).s),
                               kTableOpponent, g);
    };
    std::vector<uint8_t> flowers;
    for (uint8_t t : g.Seats[1].Hand)
      if (t >= 41) flowers.push_back(t);
    if (!flowers.empty()) ask(43, Bytes().u8(2).raw(std::string(flowers.begin(), flowers.end())).s);
    int moves = 0;
    while (!g.Over && ++moves < 400) {
      const TMahjongSeat& me = g.Seats[1];
      const auto flower =
          std::find_if(me.Hand.begin(), me.Hand.end(), [](uint8_t t) { return t >= 41; });
      if (flower != me.Hand.end())
        ask(43, Bytes().u8(2).u8(*flower).s);
      else if (g.Discarder != 0)
        ask(52, Bytes().u8(2).s);
      else if (g.Turn == 2)
        ask(49, Bytes().u8(me.Hand.back()).s);
      else
        FAIL() << "the server waits for nothing the player can give";
    }
    ASSERT_TRUE(g.Over) << "no end after 400 moves";
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(out[out.size() - 2].second[0]), 54);
    EXPECT_EQ(static_cast<uint8_t>(out.back().second[0]), 64);
  }
}

TEST(MahjongRules, CompleteHandsAndTheDiscardChoice) {
  const std::pair<std::vector<uint8_t>, bool> hands[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 11, 11, 35, 35}, true},
      {{1, 1, 1, 2, 3, 5, 5, 5}, true},  // the pung first fails, the run first wins
      {{1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 12, 12, 31, 31}, true},          // seven pairs
      {{1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37, 37}, true},  // the thirteen orphans
      {{1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37, 5}, false},
      {{8, 9, 11, 35, 35}, false},    // no run across suits
      {{31, 32, 33, 35, 35}, false},  // nor of winds
      {{1, 2, 3, 35}, false},         // a count without a pair's place
      {{1, 2, 3, 4, 35, 35}, false},
  };
  for (const auto& [tiles, complete] : hands) {
    std::string shown;
    for (uint8_t t : tiles) shown += std::to_string(t) + " ";
    EXPECT_EQ(MahjongHandComplete(tiles), complete) << shown;
  }
  const std::pair<std::vector<uint8_t>, uint8_t> discards[] = {
      {{1, 2, 31, 5, 6}, 31},                               // the lone honour
      {{1, 2, 9, 14, 15}, 9},                               // the lone suit tile
      {{3, 4, 5, 6}, 6},                                    // equally useful ends: the higher
      {{5, 5, 7, 35, 36, 36}, 35}, {{41, 12, 13, 19}, 19},  // a flower is never thrown
  };
  for (const auto& [hand, tile] : discards) EXPECT_EQ(MahjongDiscardChoice(hand), tile);
}

}  // namespace
}  // namespace testserver
