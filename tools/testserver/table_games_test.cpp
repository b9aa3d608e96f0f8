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

}  // namespace
}  // namespace testserver
