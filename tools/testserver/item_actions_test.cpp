#include "testserver/item_actions.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "testserver/testserver.h"

namespace {

using testsupport::Bytes;

TEST(ServerItemActions, UsesAndDropsAreGrantedAndSkillFieldAsksAreRead) {
  const std::string use = Bytes().u8(11).u16(3001).u16(6).u8(2).u8(1).u32(7).u8(0x33).u32(0).s;
  auto a = testserver::ItemUseAnswer(use);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, 11);
  EXPECT_EQ(a[0].second, Bytes().u16(3001).u16(6).u8(2).u8(1).s);
  EXPECT_TRUE(testserver::ItemUseAnswer(use.substr(0, 9)).empty());

  const std::string drop = Bytes().u8(13).u16(3001).u16(6).u8(2).u16(490).u16(309).s;
  a = testserver::ItemDropAnswer(drop, 10001);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].first, 13);
  EXPECT_EQ(a[0].second, Bytes().u32(10001).u16(3001).u16(6).u8(2).u16(490).u16(309).s);
  EXPECT_TRUE(testserver::ItemDropAnswer(Bytes().u8(13).raw("bonus").s, 1).empty());

  EXPECT_NE(testserver::DescribeRequest(std::string("\x74\xBE\x01", 3)).find("skill-field-ask"),
            std::string::npos);
}

}  // namespace
