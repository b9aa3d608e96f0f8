// The server's tables: the list of a page, a table opened and the
// opponent seated, the Go opponent's resignation at the third move and the
// gobang win.
#include "testserver/table_games.h"

#include <gtest/gtest.h>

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

TEST(TableGamesServer, TheMahjongTableDealsAndFollowsThePlayersRequests) {
  TTableGames s;
  const auto list = TableGameAnswer(Req(22, Bytes().u8(3).u8(1).s), kOwn, s);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].second, Bytes().u8(32).u8(kWaitingTable).u8(2).u8(20).str8("\xC0\xB4\xCF\xC2\xC6\xE5")
                                .u32(kTableOpponent).u32(0).u32(kTableThird).u32(kTableFourth).s);
  auto out = TableGameAnswer(Req(26, Bytes().u8(3).u8(kWaitingTable).s), kOwn, s);
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[2].second, Bytes().u8(39).u8(3).u8(kWaitingTable).s);
  EXPECT_EQ(out[3].second, Bytes().u8(51).u8(3).u8(4).u8(5).s);
  Bytes deal;
  deal.u8(52).u32(kTableOpponent).u8(1).u32(0).u32(60000).u32(60000).u32(60000).u32(60000);
  for (uint8_t t : MahjongDealTiles()) deal.u8(t);
  EXPECT_EQ(out[4].second, deal.s);
  EXPECT_EQ(out[6].second, Bytes().u8(59).u8(1).u8(1).u8(7).s);
  const auto mj = [&](uint8_t sub, const std::string& data) {
    return TableGameAnswer(Req(sub, Bytes().u8(3).u8(kWaitingTable).raw(data).s), kOwn, s);
  };
  // The deal's flower comes back shown, with the 35 in its place.
  out = mj(43, Bytes().u8(2).u8(41).s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].second, Bytes().u8(53).u8(2).u8(1).u8(35).u8(41).s);
  // The passes and the discard move the hand on; the sixth pass draws the 35.
  std::vector<uint8_t> last;
  for (int pass = 1; pass <= 6; ++pass) {
    out = mj(52, Bytes().u8(2).s);
    ASSERT_FALSE(out.empty()) << pass;
    last.push_back(static_cast<uint8_t>(out.back().second[0]));
    if (pass == 1) {
      const auto discard = mj(49, Bytes().u8(9).s);
      ASSERT_EQ(discard.size(), 4u);
      EXPECT_EQ(discard[0].second, Bytes().u8(59).u8(1).u8(2).u8(9).s);
    }
    if (pass == 3) {
      EXPECT_EQ(out[2].second, Bytes().u8(63).u8(3).u8(8).u8(16).s);
    }
  }
  EXPECT_EQ(out.back().second, Bytes().u8(58).u8(1).u8(2).u8(35).s);
  EXPECT_EQ(last, (std::vector<uint8_t>{58, 59, 59, 59, 59, 58}));
  // The win: the result names the player, his tai and fans, his tiles.
  const std::string tiles = Bytes().u8(1).u8(2).u8(3).u8(35).u8(35).s;
  out = mj(44, Bytes().u8(6).u8(5).raw(tiles).u8(0).u8(1).u8(16).s);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].second, Bytes().u8(54).u8(2).u8(6).u8(2).u8(1).u8(16).u8(0).u8(0).u8(0).u8(5).raw(tiles)
                               .u8(0).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(out[1].second, Bytes().u8(64).u32(59400).u32(61800).u32(59400).u32(59400).s);
  out = mj(51, Bytes().u8(2).u8(2).s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].second, Bytes().u8(62).u8(2).s);
}

}  // namespace
}  // namespace testserver
