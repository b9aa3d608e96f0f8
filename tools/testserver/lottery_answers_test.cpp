// The lottery counter of the test server: a valid ticket takes 300 coins
// from the purse; a short purse, a number above 31 or a short body takes
// nothing; every ticket is answered with the purse's content.
#include "testserver/lottery_answers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testserver::LotteryAnswer;

std::string PurseAnswer(uint32_t money) {
  std::string s("\x3c\x01", 2);
  for (int i = 0; i < 4; ++i) s += char((money >> (8 * i)) & 0xFF);
  return s;
}

TEST(LotteryCounter, TicketsTakeThePriceOnlyWhenValidAndPaidFor) {
  testserver::SampleRole role;
  role.Attributes.Money = 650;
  testserver::TShopState purse;
  const struct {
    std::string body;
    uint32_t left;
  } steps[] = {
      {std::string("\x84\x00\x1f\x1f", 4), 350},
      {std::string("\x84\x20\x01\x02", 4), 350},  // 32: refused
      {std::string("\x84\x01\x02", 3), 350},      // short body
      {std::string("\x84\x05\x06\x07", 4), 50},
      {std::string("\x84\x05\x06\x07", 4), 50},   // 50 coins do not pay
  };
  for (const auto& s : steps) {
    const auto answer = LotteryAnswer(s.body, role, purse);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].first, 123);
    EXPECT_EQ(answer[0].second, PurseAnswer(s.left));
  }
  EXPECT_TRUE(LotteryAnswer(std::string("\x85\x00", 2), role, purse).empty());
}

}  // namespace
