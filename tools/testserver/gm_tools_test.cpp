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

TEST(TestServerGmTools, ACardPutIntoTheAlbumSetsItsSlotsFlag) {
  const auto put = [](uint16_t set, uint8_t slot) {
    return testserver::GmToolsAnswer(Bytes().u8(12).u8(5).u16(set).u8(slot).s, false);
  };
  // Set 3, slot 14: flag 46.
  EXPECT_EQ(put(3, 14), (std::vector<std::pair<uint8_t, std::string>>{
                            {169, Bytes().u8(151).u8(53).u16(46).s}}));
  EXPECT_EQ(put(1, 1)[0].second, Bytes().u8(151).u8(53).u16(1).s);
  EXPECT_TRUE(put(0, 1).empty());
  EXPECT_TRUE(put(1, 15).empty());
  EXPECT_TRUE(testserver::IsGmToolsRequest(Bytes().u8(12).u8(5).u16(1).u8(1).s));
  EXPECT_FALSE(testserver::IsGmToolsRequest(Bytes().u8(12).u8(4).u16(1).s)) << "the claim is logged only";
}

TEST(TestServerGmTools, TheDailyRunIsSentCreditedAndMovedOn) {
  using testserver::TDailyRun;
  // The state message as the client reads it: day, claimed bit 8, date.
  EXPECT_EQ(testserver::DailyLoginState({4, true, 46000}),
            (std::pair<uint8_t, std::string>{93, Bytes().u8(4).u8(1).u16(0x104).u16(46000).s}));
  EXPECT_EQ(testserver::DailyLoginState({1, false, 70000}).second,
            Bytes().u8(4).u8(1).u16(1).u16(70000 - 65536).s);
  const int32_t today = 46000;
  struct Case {
    const char* what;
    TDailyRun before;
    TDailyRun credited;
  } cases[] = {
      {"claimed yesterday: the next day", {3, true, today - 1}, {4, true, today}},
      {"the last day claimed yesterday: day 1", {7, true, today - 1}, {1, true, today}},
      {"not claimed yesterday: day 1", {3, false, today - 1}, {1, true, today}},
      {"today's own day", {3, false, today}, {3, true, today}},
      {"a gap: day 1", {3, true, today - 5}, {1, true, today}},
  };
  for (const Case& c : cases) {
    TDailyRun run = c.before;
    testserver::CreditDailyClaim(run, today, 7);
    EXPECT_EQ(run, c.credited) << c.what;
  }
  TDailyRun run{4, true, today};
  testserver::StartNewDay(run, today + 1, 7);
  EXPECT_EQ(run, (TDailyRun{5, false, today + 1}));
  testserver::StartNewDay(run, today + 2, 7);
  EXPECT_EQ(run, (TDailyRun{1, false, today + 2})) << "a day without a claim breaks the run";
  EXPECT_TRUE(testserver::IsDailyLoginClaim(Bytes().u8(0xC1).u8(4).u8(2).s));
  EXPECT_FALSE(testserver::IsDailyLoginClaim(Bytes().u8(0xC1).u8(4).u8(2).u8(0).s));
}

}  // namespace
