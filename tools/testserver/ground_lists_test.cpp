#include "testserver/ground_lists.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

TEST(TownGround, PickUpsOfListedItemsAndCorpsesAreAnswered) {
  const auto& item = testserver::TownGroundItems()[0];
  const std::string record =
      Bytes().u16(item.Code).u16(item.Value).u8(item.Grade).u16(item.X).u16(item.Y).s;
  const std::string ask = Bytes().u8(15).raw(record).u8(0x5A).s;
  auto a = testserver::PickUpAnswer(ask, false);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, 16);
  EXPECT_EQ(a[0].second, record);
  a = testserver::PickUpAnswer(ask, true);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, 168);

  const auto& c = testserver::TownCorpses()[1];
  const std::string corpseAsk =
      Bytes().u8(15).u16(c.Code).u16(c.Value).u8(0).u16(c.X).u16(c.Y).u8(1).s;
  a = testserver::PickUpAnswer(corpseAsk, false);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, 17);
  EXPECT_EQ(a[0].second, Bytes().u32(0).u16(c.Code).u16(c.Value).u8(0).u16(c.X).u16(c.Y).s);
  a = testserver::PickUpAnswer(corpseAsk, true);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, 132);
  EXPECT_EQ(a[0].second, Bytes().u16(c.Code).u16(c.Value).s);

  EXPECT_TRUE(testserver::PickUpAnswer(Bytes().u8(15).u16(1).s, false).empty());
  EXPECT_TRUE(
      testserver::PickUpAnswer(Bytes().u8(15).u16(9).u16(9).u8(9).u16(9).u16(9).u8(0).s, false)
          .empty());
}

}  // namespace
