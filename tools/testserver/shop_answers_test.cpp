// The test server's NPC shop against the message layouts the client reads:
// goods rows of 8 bytes after a status byte, price records of 9, buy
// results of 9 and sell results of 10; the money and the carried items
// follow the trades.
#include "testserver/shop_answers.h"

#include <gtest/gtest.h>

#include "sampledata/town_npcs_writer.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;
using testserver::TShopState;

TEST(ShopAnswers, AVisitOpensBuysAndSellsWithTheMoneyAndTheItemsFollowing) {
  testserver::SampleRole role;
  role.Attributes.Money = 100;
  role.Items = {{31002, 7, 8}, {11001, 1, 90}};
  TShopState state;
  const uint16_t store = sampledata::SampleTownNpcSpots::kWaiterStore;
  auto open = testserver::ShopAnswer(Bytes().u8(9).u16(store).u32(1).u8(0).s, role, state);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].first, 9);
  EXPECT_EQ(Hex(open[0].second.substr(0, 9)), Hex(Bytes().u8(0).u16(31001).u16(0).u32(5).s));
  EXPECT_EQ(open[0].second.size(), 1u + 4 * 8);
  // Only the food the waiter sells is priced, at half his price.
  EXPECT_EQ(open[1], std::make_pair(uint8_t{27}, Bytes().u16(31002).u16(7).u8(8).u32(5).s));
  // Two buns at his price, whatever the request says; the third too dear.
  const std::string bun = Bytes().u16(31001).u16(0).u32(1).s;
  const std::string chicken = Bytes().u16(31003).u16(0).u32(30).s;
  auto buy = testserver::ShopAnswer(Bytes().u8(10).raw(bun).raw(bun).raw(chicken).raw(chicken).raw(chicken).s,
                                    role, state);
  ASSERT_EQ(buy.size(), 1u);
  EXPECT_EQ(Hex(buy[0].second), Hex(Bytes()
                                        .u8(1).u16(31001).u16(0).u32(95)
                                        .u8(1).u16(31001).u16(0).u32(90)
                                        .u8(1).u16(31003).u16(0).u32(60)
                                        .u8(1).u16(31003).u16(0).u32(30)
                                        .u8(1).u16(31003).u16(0).u32(0)
                                        .s));
  auto poor = testserver::ShopAnswer(Bytes().u8(10).raw(bun).s, role, state);
  EXPECT_EQ(poor[0].second[0], 3);
  // The goods request after a purchase prices the bought buns (grade 30).
  auto again = testserver::ShopAnswer(Bytes().u8(43).s, role, state);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0].second.find(Bytes().u16(31001).u16(0).u8(30).u32(2).s), std::string::npos);
  // A sale of a carried bun; one of an item never carried is refused.
  auto sell = testserver::ShopAnswer(
      Bytes().u8(50).u16(31001).u16(0).u8(30).u32(2).u16(31004).u16(0).u8(1).u32(1).s, role, state);
  EXPECT_EQ(Hex(sell[0].second), Hex(Bytes()
                                         .u8(1).u16(31001).u16(0).u8(30).u32(2)
                                         .u8(3).u16(31004).u16(0).u8(1).u32(2)
                                         .s));
  // An unknown store has nothing; a cut request is not answered.
  TShopState other;
  auto none = testserver::ShopAnswer(Bytes().u8(9).u16(77).u32(1).u8(0).s, role, other);
  EXPECT_EQ(none[0].second, std::string(1, '\0'));
  EXPECT_TRUE(testserver::ShopAnswer(Bytes().u8(9).u8(1).s, role, other).empty());
}

}  // namespace
