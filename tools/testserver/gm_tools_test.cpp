// The test server's GM answers: the lock lists, the 5679-byte record, the
// combat summary, the daily-login claim's answer, and silence for a GM
// command from an account without the flag.
#include "testserver/gm_tools.h"

#include <gtest/gtest.h>

#include "features/gmtools/gm_messages.h"
#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

std::string Gm(uint32_t target, uint8_t command) {
  return Bytes().u8(115).u32(target).u8(command).s;
}

TEST(TestServerGmTools, AnswersEachQueryWithItsMessage) {
  auto a = testserver::GmToolsAnswer(Gm(9, 9), true);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].first, 156);
  EXPECT_EQ(a[0].second.size(), 3 * 7u);
  EXPECT_EQ(a[0].second.substr(0, 7), Bytes().u32(1201).u8(2).u16(30).s);
  EXPECT_EQ(a[1].first, 154);
  EXPECT_EQ(a[1].second[0], 4);

  a = testserver::GmToolsAnswer(Gm(4321, 15), true);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, 172);
  ASSERT_EQ(a[0].second.size(), 5679u);
  EXPECT_EQ(a[0].second[0], 1);
  const std::vector<std::string> rows = PlayerDumpRows(a[0].second.substr(1));
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[1], "\xCD\xE6\xBC\xD2ID:4321");  // "玩家ID:4321"

  a = testserver::GmToolsAnswer(Gm(7, 20), true);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0], (std::pair<uint8_t, std::string>{140, Bytes().u8(5).u16(100).u8(1).u16(200).u8(2).u16(300).u8(3).s}));

  EXPECT_TRUE(testserver::GmToolsAnswer(Gm(9, 9), false).empty()) << "not a GM account";
  EXPECT_EQ(testserver::GmToolsAnswer(Bytes().u8(0xC1).u8(4).u8(2).s, false),
            (std::vector<std::pair<uint8_t, std::string>>{{93, Bytes().u8(4).u8(2).u8(0).s}}));
  EXPECT_FALSE(testserver::IsGmToolsRequest(Gm(9, 3)));
  EXPECT_FALSE(testserver::IsGmToolsRequest(Bytes().u8(0xC1).u8(4).u8(3).s));
}

}  // namespace
