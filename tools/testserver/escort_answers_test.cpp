// The test server's escort agency and card market, checked on the bytes the
// client's handlers read: a consignment by one role reaches another by name.
#include "testserver/escort_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using testserver::TEscortDesk;
using testserver::TEscortMessages;

TEST(EscortDesk, JobsAreListedAndHandedOut) {
  TEscortDesk desk;
  EXPECT_EQ(desk.Answer(7, "Ann", 500, Bytes().u8(64).u8(3).s),
            (TEscortMessages{{77, Bytes().u8(3).u32(1000).u32(1001).u32(2500).s}}));
  EXPECT_EQ(desk.Answer(7, "Ann", 500, Bytes().u8(67).u8(2).u32(1000).u32(1).u8(0).s),
            (TEscortMessages{{71, Bytes().u16(47010).u16(0).u8(0).s}}));
  EXPECT_EQ(desk.Answer(7, "Ann", 500, Bytes().u8(67).u8(6).u32(1000).u32(1).u8(0).s),
            (TEscortMessages{{76, Bytes().u16(51019).u16(0).u8(0).u32(500).s}}));
  EXPECT_EQ(desk.Answer(7, "Ann", 500, Bytes().u8(65).u16(47010).u16(0).u8(0).u32(2).u8(0).s),
            (TEscortMessages{{26, Bytes().u8(21).s}}));
  EXPECT_TRUE(desk.Answer(7, "Ann", 500, Bytes().u8(67).u8(2).s).empty()) << "cut short";
  EXPECT_TRUE(desk.Answer(7, "Ann", 500, Bytes().u8(67).u8(1).u32(500).u32(1).u8(0).s).empty())
      << "the post office's letter job is not the agency's";
}

TEST(EscortDesk, AConsignmentWaitsForItsReceiverAndIsCollectedByRow) {
  TEscortDesk desk;
  EXPECT_EQ(desk.Answer(7, "Ann", 0, Bytes().u8(61).u8(3).raw("Bob").u16(30001).u16(2).u8(5).u8(2).s),
            (TEscortMessages{{26, Bytes().u8(14).u8(2).u16(30001).u16(2).u8(5).s}}));
  desk.Answer(7, "Ann", 0, Bytes().u8(61).u8(3).raw("Bob").u16(30002).u16(0).u8(1).u8(1).s);
  EXPECT_EQ(desk.Answer(7, "Ann", 0, Bytes().u8(62).s), (TEscortMessages{{26, Bytes().u8(16).s}}));
  const std::string piece1 = Bytes().u8(3).raw("Ann").u16(30001).u16(2).u8(5).s;
  const std::string piece2 = Bytes().u8(3).raw("Ann").u16(30002).u16(0).u8(1).s;
  EXPECT_EQ(desk.Answer(8, "Bob", 0, Bytes().u8(62).s),
            (TEscortMessages{{73, piece1 + piece1 + piece2}}));
  const TEscortMessages taken = desk.Answer(8, "Bob", 0, Bytes().u8(63).u8(0).u8(1).u8(3).u8(9).s);
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].first, 119);
  EXPECT_EQ(desk.Answer(8, "Bob", 0, Bytes().u8(62).s), (TEscortMessages{{73, piece1}}));
}

TEST(EscortDesk, TheCardMarketAnswersBuysAndWithdrawals) {
  TEscortDesk desk;
  const struct {
    uint8_t sub, answer;
  } cases[] = {{61, 108}, {67, 108}, {60, 107}, {66, 107}};
  for (const auto& c : cases)
    EXPECT_EQ(desk.Answer(7, "Ann", 0, Bytes().u8(155).u8(c.sub).u32(90001).s),
              (TEscortMessages{{169, Bytes().u8(c.answer).u8(1).s}}));
  const std::string market = testserver::CardMarketBody(7);
  EXPECT_EQ(market.size(), 1u + 4u * 37u);
  EXPECT_EQ(market.substr(1 + 2 * 37, 4), Bytes().u32(7).s);
}

TEST(EscortDesk, TheDemosCuesAreArmedByTheirOptionsAndTheAgencyMoreThanOnce) {
  testserver::TEscortShotCues cues;
  EXPECT_TRUE(cues.Parse("--escort-agency-on-shot", "a.bmp"));
  EXPECT_TRUE(cues.Parse("--escort-agency-on-shot", "b.bmp"));
  EXPECT_TRUE(cues.Parse("--escort-goods-on-shot", "b.bmp"));
  EXPECT_TRUE(cues.Parse("--card-market-on-shot", "c.bmp"));
  EXPECT_FALSE(cues.Parse("--escort-on-shot", "d.bmp"));
  EXPECT_EQ(cues.Armed.size(), 4u);
  // Goods waiting for the role, from two senders.
  TEscortDesk desk;
  testserver::AddSampleConsignments(desk, "Ann");
  const TEscortMessages list = desk.Answer(7, "Ann", 0, Bytes().u8(62).s);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].first, 73);
}

}  // namespace
