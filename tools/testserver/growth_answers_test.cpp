// The server's answer to the point-allocation window's ask: the limits of
// the role's arts, ten levels above each, and none for the study subjects.
#include "testserver/growth_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

TEST(GrowthAnswers, TheLimitsAskIsAnsweredWithTheArtsOfTheRole) {
  testserver::TGrowthState state;
  state.Levels[1910] = {50, 500};
  state.Levels[2301] = {7, 70};
  state.Levels[8001] = {3, 0};
  const std::string ask("\x31\x10", 2);
  ASSERT_TRUE(testserver::IsGrowthRequest(ask));
  EXPECT_FALSE(testserver::IsGrowthRequest(std::string("\x31\x11", 2)));
  wire::TWireKeySchedule keys;
  const testserver::TGrowthMessages out = testserver::GrowthAnswer(ask, keys, state);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].first, 50);
  EXPECT_EQ(out[0].second,
            testsupport::Bytes().u8(23).u16(1910).u16(60).u32(9999999).u16(2301).u16(17).u32(9999999).s);
}

}  // namespace
