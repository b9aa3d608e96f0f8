// The test server's coach requests: a ticket bought comes into the bag
// with its stops and kind, then the purchase's result; a team boards like
// one player.
#include "testserver/coaches.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using testserver::CoachAnswer;

TEST(CoachAnswers, ATicketBoughtArrivesWithItsStopsAndTheTeamBoards) {
  // Line 1 from stop 8 to stop 10, a single ticket.
  auto a = CoachAnswer(Bytes().u8(153).u8(5).u8(1).u8(8).u8(10).u8(1).s, 7);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].first, 119);
  EXPECT_EQ(a[0].second, Bytes().u16(38001).u16(8 << 3 | 1 << 8 | 10 << 11).u8(0).u8(1).s);
  EXPECT_EQ(a[1], (std::pair<uint8_t, std::string>{185, Bytes().u8(11).u8(1).s}));
  // A purchase that names no ride fails; a short one is not answered.
  a = CoachAnswer(Bytes().u8(153).u8(5).u8(9).u8(1).u8(2).u8(1).s, 7);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].second, Bytes().u8(11).u8(2).s);
  EXPECT_TRUE(CoachAnswer(Bytes().u8(153).u8(5).u8(1).s, 7).empty());
  // The leader's boarding for his team seats him like boarding alone.
  a = CoachAnswer(Bytes().u8(153).u8(3).u16(108).u8(5).u16(38001).u16(0).u8(0).u32(7).u32(9).s, 7);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].second, Bytes().u8(4).u16(108).u8(0).u32(7).u8(1).s);
}

}  // namespace
