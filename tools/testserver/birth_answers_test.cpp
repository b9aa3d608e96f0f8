// The sample birth's messages and the answer to the child's name.
#include "testserver/birth_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;

TEST(BirthAnswers, TheBirthAndTheNamedChild) {
  const auto out = testserver::BirthMessages(7);
  ASSERT_EQ(out.size(), 4u);
  for (const auto& m : out) EXPECT_EQ(m.first, 191);
  EXPECT_EQ(out[0].second.size(), 17u) << "sub-code and two 8-byte dates";
  EXPECT_EQ(out[1].second, Bytes().u8(99).u16(1).u32(7).s);
  EXPECT_EQ(out[2].second, Bytes().u8(61).u8(1).s);
  EXPECT_EQ(out[3].second, Bytes().u8(85).u16(1).s);

  const auto named = testserver::ChildNameAnswer(Bytes().u8(164).u8(23).u16(1).raw("Bao").s, 7);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].second, Bytes().u8(65).u32(30000007).raw("Bao").s);
  EXPECT_TRUE(testserver::ChildNameAnswer(Bytes().u8(164).u8(23).u8(1).s, 7).empty());
  EXPECT_TRUE(testserver::ChildNameAnswer(Bytes().u8(164).u8(3).u16(1).s, 7).empty());
}

}  // namespace
