#include "testserver/trade_answers.h"

#include <gtest/gtest.h>

#include <set>

namespace testserver {
namespace {

// Request and message bodies laid out byte by byte, little-endian.
std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b & 0xFF);
  return s;
}

constexpr int32_t kA = 10003, kB = 10006;  // 0x2713, 0x2716
const std::set<int32_t> kOnline{kA, kB};
bool Online(int32_t id) {
  return kOnline.count(id) != 0;
}

// Each message to the acting side first, then to the other.
struct Sent {
  int32_t to;
  int code;
  std::string body;
  bool operator==(const Sent&) const = default;
};
std::vector<Sent> Of(const TTradeMessages& m) {
  std::vector<Sent> out;
  for (const TTradeOut& o : m) out.push_back({o.To, o.Code, o.Body});
  return out;
}

TEST(TradeDesk, TwoPlayersOfferConfirmAgreeAndSwap) {
  TTradeDesk desk;
  const std::string opened = B({0x13, 0x27, 0, 0, 0x16, 0x27, 0, 0});
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 1, 0x16, 0x27, 0, 0}), Online)),
            (std::vector<Sent>{{kA, 31, opened}, {kB, 31, opened}}));
  EXPECT_TRUE(desk.Trading(kA));
  EXPECT_TRUE(desk.Trading(kB));

  // An item: 1, 1, owner, op, a 4-byte string (code, value), grade, 1.
  const std::string item =
      B({1, 1, 0x13, 0x27, 0, 0, 1, 4, 0, 0x34, 0x12, 0x02, 0, 7, 1});
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 3, 1, 4, 0, 0x34, 0x12, 0x02, 0, 7, 1}), Online)),
            (std::vector<Sent>{{kA, 32, item}, {kB, 32, item}}));
  const std::string money = B({0x16, 0x27, 0, 0, 0xA0, 0x86, 0x01, 0});
  EXPECT_EQ(Of(desk.Answer(kB, B({28, 1, 4, 0xA0, 0x86, 0x01, 0}), Online)),
            (std::vector<Sent>{{kB, 33, money}, {kA, 33, money}}));
  // Points (188/93, a 16-bit count) and coins (172/51).
  EXPECT_EQ(Of(desk.Answer(kB, B({28, 1, 6, 5, 0, 0, 0}), Online)),
            (std::vector<Sent>{{kB, 188, B({93, 0x16, 0x27, 0, 0, 5, 0})},
                               {kA, 188, B({93, 0x16, 0x27, 0, 0, 5, 0})}}));
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 5, 9, 0, 0, 0}), Online)),
            (std::vector<Sent>{{kA, 172, B({51, 0x13, 0x27, 0, 0, 9, 0, 0, 0})},
                               {kB, 172, B({51, 0x13, 0x27, 0, 0, 9, 0, 0, 0})}}));

  // A final yes before both confirmed is not taken.
  EXPECT_TRUE(desk.Answer(kA, B({28, 1, 2, 3}), Online).empty());
  const std::string aConfirmed = B({1, 0x13, 0x27, 0, 0}), bConfirmed = B({1, 0x16, 0x27, 0, 0});
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 2, 1}), Online)),
            (std::vector<Sent>{{kA, 35, aConfirmed}, {kB, 35, aConfirmed}}));
  EXPECT_EQ(Of(desk.Answer(kB, B({28, 1, 2, 1}), Online)),
            (std::vector<Sent>{{kB, 35, bConfirmed},
                               {kA, 35, bConfirmed},
                               {kB, 35, B({4})},
                               {kA, 35, B({4})}}));
  // The first yes tells the other side; the second swaps the goods.
  EXPECT_EQ(Of(desk.Answer(kB, B({28, 1, 2, 3}), Online)),
            (std::vector<Sent>{{kA, 35, B({5})}}));
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 2, 3}), Online)),
            (std::vector<Sent>{{kA, 34, ""}, {kB, 34, ""}}));
  EXPECT_FALSE(desk.Trading(kA));
  EXPECT_FALSE(desk.Trading(kB));
}

TEST(TradeDesk, AChangedOfferTakesTheConfirmationsBack) {
  TTradeDesk desk;
  desk.Answer(kA, B({28, 1, 1, 0x16, 0x27, 0, 0}), Online);
  desk.Answer(kA, B({28, 1, 2, 1}), Online);
  desk.Answer(kB, B({28, 1, 4, 1, 0, 0, 0}), Online);
  // B's confirmation alone asks nobody the final question.
  EXPECT_EQ(Of(desk.Answer(kB, B({28, 1, 2, 1}), Online)),
            (std::vector<Sent>{{kB, 35, B({1, 0x16, 0x27, 0, 0})},
                               {kA, 35, B({1, 0x16, 0x27, 0, 0})}}));
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 2, 2}), Online)),
            (std::vector<Sent>{{kA, 35, B({3, 0x13, 0x27, 0, 0})},
                               {kB, 35, B({3, 0x13, 0x27, 0, 0})}}));
}

TEST(TradeDesk, CancelsNoAndLeavingEndTheTradeForTheOtherSide) {
  struct Case {
    const char* name;
    int32_t who;
    std::string body;  // empty: the role leaves the game
    std::vector<Sent> sent;
  };
  const std::vector<Case> cases = {
      {"cancel", kB, B({28, 1, 2, 0}),
       {{kB, 35, B({0, 0x16, 0x27, 0, 0})}, {kA, 35, B({0, 0x16, 0x27, 0, 0})}}},
      {"final no", kA, B({28, 1, 2, 4}), {{kB, 35, B({0, 0x13, 0x27, 0, 0})}}},
      {"leaves", kA, "", {{kB, 35, B({2, 0x13, 0x27, 0, 0})}}},
  };
  for (const Case& c : cases) {
    TTradeDesk desk;
    desk.Answer(kA, B({28, 1, 1, 0x16, 0x27, 0, 0}), Online);
    const TTradeMessages m = c.body.empty() ? desk.Leave(c.who) : desk.Answer(c.who, c.body, Online);
    EXPECT_EQ(Of(m), c.sent) << c.name;
    EXPECT_FALSE(desk.Trading(kA)) << c.name;
    EXPECT_FALSE(desk.Trading(kB)) << c.name;
  }
}

TEST(TradeDesk, InvitationsThatOpenNothingAndShortBodies) {
  TTradeDesk desk;
  EXPECT_TRUE(desk.Answer(kA, B({28, 1, 1, 0x13, 0x27, 0, 0}), Online).empty()) << "himself";
  EXPECT_TRUE(desk.Answer(kA, B({28, 1, 1, 0x99, 0x27, 0, 0}), Online).empty()) << "not in the game";
  EXPECT_TRUE(desk.Answer(kA, B({28, 1, 1, 0x16, 0x27}), Online).empty()) << "short";
  EXPECT_TRUE(desk.Answer(kA, B({28, 1, 2, 1}), Online).empty()) << "no trade";
  ASSERT_EQ(desk.Answer(kA, B({28, 1, 1, 0x16, 0x27, 0, 0}), Online).size(), 2u);
  EXPECT_TRUE(desk.Answer(kB, B({28, 1, 1, 0x13, 0x27, 0, 0}), Online).empty()) << "busy";
  // Every cut of an item offer is dropped whole.
  const std::string offer = B({28, 1, 3, 1, 4, 0, 0x34, 0x12, 0x02, 0, 7, 1});
  for (size_t n = 0; n < offer.size(); ++n)
    EXPECT_TRUE(desk.Answer(kA, offer.substr(0, n), Online).empty()) << n;
  EXPECT_TRUE(desk.Answer(kA, B({28, 1, 3, 3, 4, 0, 1, 0, 1, 0, 0, 1}), Online).empty()) << "op 3";
}

TEST(TradeDesk, TheTownsTraderOffersHisGoodsAndAgreesWithThePlayer) {
  TTradeDesk desk;
  const int32_t t = kTownTraderId;  // 30001 = 0x7531
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 1, 0x31, 0x75, 0, 0}), Online)),
            (std::vector<Sent>{
                {kA, 31, B({0x13, 0x27, 0, 0, 0x31, 0x75, 0, 0})},
                {kA, 32,
                 B({1, 1, 0x31, 0x75, 0, 0, 1, 4, 0, kTownTraderGoodsCode & 0xFF,
                    kTownTraderGoodsCode >> 8, kTownTraderGoodsValue & 0xFF,
                    kTownTraderGoodsValue >> 8, kTownTraderGoodsGrade, 1})},
                {kA, 33, B({0x31, 0x75, 0, 0, kTownTraderMoney & 0xFF, kTownTraderMoney >> 8, 0, 0})},
            }));
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 2, 1}), Online)),
            (std::vector<Sent>{{kA, 35, B({1, 0x13, 0x27, 0, 0})},
                               {kA, 35, B({1, 0x31, 0x75, 0, 0})},
                               {kA, 35, B({4})}}));
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 2, 3}), Online)), (std::vector<Sent>{{kA, 34, ""}}));
  EXPECT_FALSE(desk.Trading(t));

  // When he asks, he is the requester; the player's close cancels.
  const TTradeMessages asked = desk.TraderAsks(kA);
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].Body, B({0x31, 0x75, 0, 0, 0x13, 0x27, 0, 0}));
  EXPECT_TRUE(desk.TraderAsks(kA).empty()) << "one trade at a time";
  EXPECT_EQ(Of(desk.Answer(kA, B({28, 1, 2, 0}), Online)),
            (std::vector<Sent>{{kA, 35, B({0, 0x13, 0x27, 0, 0})}}));
  EXPECT_FALSE(desk.Trading(kA));
}

}  // namespace
}  // namespace testserver
