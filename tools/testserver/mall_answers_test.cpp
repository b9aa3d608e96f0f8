// The test server's mall and zodiac answers, read back as the client reads
// them.
#include "testserver/mall_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::B;
using testsupport::Bytes;

TEST(MallAnswers, OrdersOfCatalogueGoodsAreBoughtAndOthersRefused) {
  const auto bought = testserver::MallAnswer(Bytes().u8(159).u8(0x33).u16(31001).u16(3).s);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].first, 50);
  EXPECT_EQ(bought[0].second, B({95, 1}));
  EXPECT_EQ(testserver::MallAnswer(Bytes().u8(159).u8(0x33).u16(4321).u16(1).s)[0].second,
            B({95, 8}));
  EXPECT_EQ(testserver::MallAnswer(Bytes().u8(159).u8(0x33).u16(31001).s)[0].second, B({95, 8}));
  EXPECT_TRUE(testserver::MallAnswer(B({0x31, 0x77})).empty());
  EXPECT_FALSE(testserver::IsMallRequest(B({159, 0x34})));
}

TEST(MallAnswers, ARegisteredSignIsDrawnAndTheEntryNamesFeaturedGoods) {
  const auto draw = testserver::MallAnswer(B({0x31, 0xC0, 1, 7}));
  ASSERT_EQ(draw.size(), 3u);
  EXPECT_EQ(draw[0].second, B({212, 1, 7}));
  EXPECT_EQ(draw[1].second, B({212, 3}));
  EXPECT_EQ(draw[2].second, B({212, 2, 7}));
  EXPECT_EQ(testserver::MallAnswer(B({0x31, 0xC0, 1, 0}))[0].second, B({212, 1, 0}));
  const auto entry = testserver::MallEntryMessages();
  ASSERT_EQ(entry.size(), 2u);
  EXPECT_EQ(entry[0].first, 172);
  EXPECT_EQ(entry[0].second.size(), 7u);
  EXPECT_EQ(entry[1].first, 188);
}

}  // namespace
