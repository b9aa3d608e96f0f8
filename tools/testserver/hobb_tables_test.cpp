// The server's tile-game and card-game tables: joining the waiting table
// seats the player and opens a hand; win claims are checked against the
// server's own deal; the card hand is answered to its result.
#include "testserver/hobb_tables.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "testserver/table_games.h"
#include "tests/support/bytes.h"

namespace testserver {
namespace {

using testsupport::Bytes;
constexpr int32_t kOwn = 1001;
constexpr uint8_t kT = kWaitingTable;

std::string Req(uint8_t sub, const std::string& rest) {
  return Bytes().u8(152).u8(sub).raw(rest).s;
}

std::vector<uint8_t> Subs(const TTableMessages& out) {
  std::vector<uint8_t> subs;
  for (const auto& [code, body] : out)
    subs.push_back(code == 184 ? static_cast<uint8_t>(body[0]) : 0);
  return subs;
}

TEST(HobbTablesServer, TheWaitingTileTableListsFourSeatsAndAHandIsWonOnTheScriptedDiscard) {
  TTableGames s;
  auto out = TableGameAnswer(Req(22, Bytes().u8(5).u8(1).s), kOwn, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].second, Bytes()
                               .u8(32)
                               .u8(kT)
                               .u8(2)
                               .u8(20)
                               .u8(1)
                               .u8(1)
                               .str8("\xC0\xB4\xCF\xC2\xC6\xE5")
                               .u32(kTableOpponent)
                               .u32(0)
                               .u32(kTableThird)
                               .u32(kTableFourth)
                               .s);
  out = TableGameAnswer(Req(26, Bytes().u8(5).u8(kT).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{36, 37, 39, 186, 189, 187}));
  EXPECT_EQ(out[3].second.substr(1, 16),
            Bytes().u32(kTableOpponent).u32(kOwn).u32(kTableThird).u32(kTableFourth).s);

  out = TableGameAnswer(Req(183, Bytes().u8(kT).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{188, 190, 191, 193, 195}));
  EXPECT_EQ(out[1].second, Bytes().u8(190).u8(1).u8(9).u8(2).u8(3).s);
  TableGameAnswer(Req(184, Bytes().u8(kT).u8(6).s), kOwn, s);
  out = TableGameAnswer(Req(184, Bytes().u8(kT).u8(1).s), kOwn, s);
  EXPECT_EQ(out[1].second, Bytes().u8(194).u8(12).s) << "the eaten discard";
  // A discard of a piece the player does not hold is refused.
  out = TableGameAnswer(Req(185, Bytes().u8(kT).u8(14).s), kOwn, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].first, 4);
  out = TableGameAnswer(Req(185, Bytes().u8(kT).u8(12).s), kOwn, s);
  EXPECT_EQ(out[0].second, Bytes().u8(195).u32(kOwn).u8(12).s);
  out = TableGameAnswer(Req(184, Bytes().u8(kT).u8(6).s), kOwn, s);
  EXPECT_EQ(out[2].second, Bytes().u8(195).u32(kTableThird).u8(9).s) << "the winning discard";
  out = TableGameAnswer(Req(184, Bytes().u8(kT).u8(4).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{192, 196, 189, 198}));
  EXPECT_EQ(out[0].second, Bytes().u8(192).u32(kOwn).u32(kTableThird).u8(3).u8(3).s);
  EXPECT_EQ(out[3].second, Bytes().u8(198).u8(5).u32(kTableFourth).u8(2).s);
}

TEST(HobbTablesServer, AClaimTheDealDoesNotBearIsRefused) {
  TTableGames s;
  TableGameAnswer(Req(26, Bytes().u8(5).u8(kT).s), kOwn, s);
  TableGameAnswer(Req(183, Bytes().u8(kT).s), kOwn, s);
  // Claimed on the opponent's 12: 1 2 3 9 12 wins nothing.
  const auto out = TableGameAnswer(Req(184, Bytes().u8(kT).u8(4).s), kOwn, s);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].first, 4) << "a chat line";
  EXPECT_NE(out[0].second.find(plat::Utf8ToGbk("胡牌不成立")), std::string::npos);
}

TEST(HobbTablesServer, ACardHandGoesFromShuffleToTheResult) {
  TTableGames s;
  auto out = TableGameAnswer(Req(26, Bytes().u8(6).u8(kT).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{36, 37, 39, 199, 201, 200}));
  out = TableGameAnswer(Req(0xBD, Bytes().u8(kT).u8(1).s), kOwn, s);
  ASSERT_EQ(Subs(out), std::vector<uint8_t>{202});
  EXPECT_EQ(out[0].second.size(), 15u) << "sub-code, cut card, 13 cards";
  out = TableGameAnswer(Req(0xBD, Bytes().u8(kT).u8(2).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{200, 203}));
  // A card the player does not hold is refused and the turn given again.
  out = TableGameAnswer(Req(0xBE, Bytes().u8(kT).u8(1).u8(1).u8(1).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{0, 203}));
  out = TableGameAnswer(Req(0xBE, Bytes().u8(kT).u8(1).u8(1).u8(3).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{205, 205, 205, 205, 206, 203}));
  EXPECT_EQ(out[0].second, Bytes().u8(205).u32(kOwn).u8(1).u8(0).u8(1).u8(1).u8(3).s);
  EXPECT_EQ(out[1].second.substr(5, 2), Bytes().u8(5).u8(1).s) << "the bomb, short banner";
  EXPECT_EQ(out[5].second, Bytes().u8(203).u32(kOwn).s) << "the turn comes back";
  out = TableGameAnswer(Req(0xBE, Bytes().u8(kT).u8(2).s), kOwn, s);
  EXPECT_EQ(Subs(out), (std::vector<uint8_t>{205, 203, 205, 204, 201, 198}));
  EXPECT_EQ(out[3].second.substr(1, 8), Bytes().u32(kTableThird).u32(3900).s);
  EXPECT_EQ(out[3].second.substr(9, 6), Bytes().u32(kOwn).u8(12).u8(1).s);
  // The leave request is the hall's, not the hand's.
  EXPECT_TRUE(TableGameAnswer(Req(0xBE, Bytes().u8(kT).u8(3).s), kOwn, s).empty());
}

}  // namespace
}  // namespace testserver
