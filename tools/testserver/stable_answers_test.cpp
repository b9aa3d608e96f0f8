// The sample stable: its list's bytes and the answers to claims, renames
// and discards.
#include "testserver/stable_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

TEST(StableAnswers, TheListAndTheClaims) {
  testserver::TStableState stable;
  testserver::FillSampleStable(stable);
  const std::string list = testserver::StableListBody(stable);
  ASSERT_EQ(list.size(), 1u + 3u * 22u);
  EXPECT_EQ(list[0], 8);
  EXPECT_EQ(list.substr(1, 2), Bytes().u8(1).u8(1).s);
  EXPECT_EQ(static_cast<uint8_t>(list[3]), 4) << "the name's length byte";
  EXPECT_EQ(list.substr(18, 5), Bytes().u16(820).u16(1400).u8(55).s);

  const struct {
    std::string request;
    size_t horsesAfter;  // 99: no answer
  } cases[] = {
      {Bytes().u8(159).u8(6).u8(2).s, 2},
      {Bytes().u8(159).u8(6).u8(9).s, 2},  // no such slot
      {Bytes().u8(159).u8(1).raw("Speedy").s, 2},
      {Bytes().u8(159).u8(5).s, 2},
      {Bytes().u8(159).u8(6).s, 99},                              // cut short
      {Bytes().u8(159).u8(7).u16(1).u16(2).u16(3).u16(4).s, 99},  // the leap: not the stable's
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.request));
    const auto out = testserver::StableAnswer(c.request, stable);
    if (c.horsesAfter == 99) {
      EXPECT_TRUE(out.empty());
      continue;
    }
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].first, 172);
    EXPECT_EQ(out[0].second.size(), 1 + 22 * c.horsesAfter);
  }
}

}  // namespace
