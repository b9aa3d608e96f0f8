// The server's lotto and word-card desk: sales at the client's price, the
// prize report matched against the demo draw, one claim a draw, and a word
// trade between two roles that takes both confirmations back on a change.
#include "testserver/lottery.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testserver::TLottoDesk;
using testsupport::Bytes;
using testsupport::Hex;

constexpr int32_t kA = 20001, kB = 20002;

std::vector<std::string> BodiesTo(const testserver::TTradeMessages& m, int32_t to) {
  std::vector<std::string> out;
  for (const auto& x : m)
    if (x.To == to && x.Code == 151) out.push_back(Hex(x.Body));
  return out;
}

TEST(LottoDesk, SalesPrizesAndOneClaimADraw) {
  TLottoDesk desk;
  const auto online = [](int32_t) { return true; };
  // Own pick 3 14 22 29 37 6 (five of the draw): 31 with count, purse, group.
  auto m = desk.Answer(kA, Bytes().u8(0xA2).u8(0x15).u8(3).u8(14).u8(22).u8(29).u8(37).u8(6).s,
                       10000, online);
  EXPECT_EQ(BodiesTo(m, kA), std::vector<std::string>{"1F 01 00 40 1F 00 00 03 0E 16 1D 25 06"});
  // The purse itself follows as the role's money attribute (123, 60).
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].Code, 123);
  EXPECT_EQ(Hex(m[1].Body), "3C 01 40 1F 00 00");
  // A repeated number or a short purse sells nothing.
  EXPECT_TRUE(
      desk.Answer(kA, Bytes().u8(0xA2).u8(0x15).u8(3).u8(3).u8(22).u8(29).u8(37).u8(6).s, 0, online)
          .empty());
  EXPECT_TRUE(desk.Answer(kA, Bytes().u8(0xA2).u8(0x16).u16(5).s, 0, online).empty());
  // A full wheel of 7 numbers is 7 groups: 14000 of the 8000 left is refused.
  m = desk.Answer(kA,
                  Bytes()
                      .u8(0xA2)
                      .u8(0x17)
                      .raw(std::string("\x01\x02\x03\x04\x05\x06\x07", 7))
                      .raw(std::string(42, '\0'))
                      .s,
                  0, online);
  EXPECT_EQ(BodiesTo(m, kA), std::vector<std::string>{"21 02"});
  EXPECT_EQ(Hex(m.back().Body), "3C 01 40 1F 00 00");
  // The prize report of the last draw: the two own picks every role holds
  // in it, a third and a common prize.
  m = desk.Answer(kA, Bytes().u8(0xA2).u8(0x1B).u16(testserver::kLottoDemoDraw).s, 0, online);
  const auto reports = BodiesTo(m, kA);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].substr(0, 14), "26 0C 00 01 02");
  EXPECT_NE(reports[0].find("00 00 00 00 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 01 00 00 "
                            "00 00 00 00 00 00 00 00 00"),
            std::string::npos);
  // The pick bought above is in the draw on sale, drawn on request.
  m = desk.Draw({kA});
  EXPECT_EQ(BodiesTo(m, kA).back(), "25 04 0D 00 05 0B 13 1B 21 29 02");
  m = desk.Answer(kA, Bytes().u8(0xA2).u8(0x1B).u16(testserver::kLottoSaleDraw).s, 0, online);
  EXPECT_EQ(BodiesTo(m, kA).at(0).substr(0, 14), "26 0D 00 01 01");
  // The claim: 39 once, then 40.
  const std::string claim = Bytes().u8(0xA2).u8(0x1C).u16(12).u8(6).u8(2).u8(1).u8(3).u8(2).s;
  EXPECT_EQ(BodiesTo(desk.Answer(kA, claim, 0, online), kA).at(0).substr(0, 2), "27");
  EXPECT_EQ(BodiesTo(desk.Answer(kA, claim, 0, online), kA), std::vector<std::string>{"28 0C 00"});
}

TEST(LottoDesk, AWordTradeRelaysAndAChangeTakesTheConfirmationsBack) {
  TLottoDesk desk;
  const auto online = [](int32_t) { return true; };
  const auto ask = [&](int32_t own, const std::string& body) {
    return desk.Answer(own, body, 1000, online);
  };
  EXPECT_EQ(BodiesTo(desk.Invite(kA, kB), kB), std::vector<std::string>{"0F 21 4E 00 00"});
  EXPECT_EQ(BodiesTo(ask(kB, Bytes().u8(0xA2).u8(5).u32(kA).u8(1).s), kA),
            std::vector<std::string>{"10 22 4E 00 00 01"});
  EXPECT_EQ(BodiesTo(ask(kA, Bytes().u8(0xA2).u8(6).u8(1).u16(2).s), kB),
            std::vector<std::string>{"11 01 02 00"});
  EXPECT_EQ(BodiesTo(ask(kB, Bytes().u8(0xA2).u8(7).s), kA),
            std::vector<std::string>{"14 22 4E 00 00"});
  // A changes his money after B confirmed: B's trade is refused until he
  // confirms again.
  ask(kA, Bytes().u8(0xA2).u8(0x0B).u32(100).s);
  ask(kA, Bytes().u8(0xA2).u8(7).s);
  EXPECT_TRUE(ask(kB, Bytes().u8(0xA2).u8(8).s).empty());
  ask(kB, Bytes().u8(0xA2).u8(7).s);
  EXPECT_EQ(BodiesTo(ask(kB, Bytes().u8(0xA2).u8(8).s), kA), std::vector<std::string>{"12"});
  const auto done = ask(kA, Bytes().u8(0xA2).u8(8).s);
  EXPECT_EQ(BodiesTo(done, kA).back(), "13 01");
  EXPECT_EQ(BodiesTo(done, kB).back(), "13 01");
  EXPECT_FALSE(desk.Trading(kA));
  // B now holds A's two of word 1 besides his own two.
  const auto words = BodiesTo(ask(kB, Bytes().u8(0xA2).u8(1).s), kB);
  EXPECT_EQ(words.at(0).substr(0, 11), "0B 01 04 00");
}

}  // namespace
