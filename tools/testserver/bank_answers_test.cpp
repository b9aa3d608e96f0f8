// The test server's bank, backpack, bag storage and auction house against
// the message layouts the client reads: 38 (op, amount, money), 39 (balance
// and 7-byte records), 40 (op, code, value, count, money, grade), 93/1/1
// entries as 16-byte strings, 184 entries of 5 bytes, 55 (15-byte offer),
// 58 (bidder, channel, price), 56 (sub, channel, item, pieces, money).
#include "testserver/bank_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testserver::TBankState;
using testsupport::Bytes;
using testsupport::Hex;

std::string Bank34(uint8_t sub, uint16_t code, uint8_t grade, uint16_t count) {
  return Bytes().u8(34).u8(sub).u16(code).u16(0).u8(grade).u16(count).u32(1).u8(0).s;
}

TEST(BankAnswers, MoneyAndItemsFollowTheRequests) {
  testserver::SampleRole role;
  role.Attributes.Money = 100;
  TBankState s;
  auto a = testserver::BankAnswer(Bytes().u8(33).u8(0).u32(60).u32(1).u8(0).s, role, 7, s);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{38}, Bytes().u8(0).u32(60).u32(40).s));
  EXPECT_TRUE(
      testserver::BankAnswer(Bytes().u8(33).u8(1).u32(61).u32(1).u8(0).s, role, 7, s).empty())
      << "more than the balance";
  a = testserver::BankAnswer(Bytes().u8(35).s, role, 7, s);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(Hex(a[0].second),
            Hex(Bytes().u32(60).u16(31001).u16(0).u8(30).u16(3).u16(21001).u16(4).u8(5).u16(1).s));
  a = testserver::BankAnswer(Bytes().u8(113).u16(5).u16(0).u8(9).s, role, 7, s);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{136},
                                 Bytes().u16(5).u16(0).u8(9).u32(testserver::kSampleStorageFee).s));
  a = testserver::BankAnswer(Bank34(0, 5, 9, 2), role, 7, s);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{40}, Bytes().u8(0).u16(5).u16(0).u16(2).u32(0).u8(9).s));
  EXPECT_TRUE(testserver::BankAnswer(Bank34(1, 5, 9, 3), role, 7, s).empty())
      << "the bank holds two";
  a = testserver::BankAnswer(Bank34(1, 5, 9, 2), role, 7, s);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{40}, Bytes().u8(1).u16(5).u16(0).u16(2).u32(0).u8(9).s));
}

TEST(BankAnswers, BackpackBagStorageAndAuction) {
  testserver::SampleRole role;
  TBankState s;
  auto a = testserver::BankAnswer(Bytes().u8(193).u8(1).u8(3).u8(50).s, role, 7, s);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].second.substr(0, 5), Bytes().u8(1).u8(1).u8(1).u16(3).s);
  EXPECT_EQ(a[0].second.substr(5, 18), Bytes().u16(16).u32(1).u32(0).u32(31001).u32(2).s);
  a = testserver::BankAnswer(Bytes().u8(193).u8(1).u8(3).u8(47).s, role, 7, s);
  EXPECT_EQ(a[0].second, Bytes().u8(1).u8(2).s) << "still holding entries";
  a = testserver::BankAnswer(Bytes().u8(193).u8(1).u8(2).u32(2).u8(2).s, role, 7, s);
  EXPECT_EQ(a[0].second, Bytes().u8(1).u8(3).u32(2).u8(2).s);

  a = testserver::BankAnswer(Bytes().u8(152).u8(173).u16(5).u16(0).u8(9).s, role, 7, s);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{184}, Bytes().u8(178).u16(5).u16(0).u8(9).s));
  EXPECT_EQ(a[1].second, Bytes().u8(180).u8(1).s);
  a = testserver::BankAnswer(Bytes().u8(152).u8(175).s, role, 7, s);
  EXPECT_EQ(a[0].second, Bytes().u8(177).u16(5).u16(0).u8(9).s);

  a = testserver::BankAnswer(Bytes().u8(52).s, role, 7, s);
  ASSERT_EQ(a.size(), 8u);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{55},
                                 Bytes().u8(1).u16(31001).u16(0).u8(0).u8(1).u32(8).u8(1).u32(300).s));
  a = testserver::BankAnswer(Bytes().u8(54).u8(2).u32(900).u8(0).s, role, 7, s);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{58}, Bytes().u32(7).u8(2).u32(900).s));
  a = testserver::BankAnswer(Bytes().u8(53).u8(3).u16(5).u16(0).u8(9).u8(2).u32(100).u8(0).s, role,
                             7, s);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].second, Bytes().u8(1).u8(3).u16(5).u16(0).u8(9).u8(2).u32(0).u32(0).s);
  a = testserver::BankAnswer(Bytes().u8(148).u8(19).s, role, 7, s);
  EXPECT_EQ(a[0], std::make_pair(uint8_t{181}, Bytes().u8(32).u8(2).u16(5).u8(1).s));
}

}  // namespace
