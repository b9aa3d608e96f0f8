// The test server's answers to the child windows' requests against the
// layouts message 191 carries: 71/72 (child id, item, grade, slot), 69/70
// (5-byte items), 73 (four 6-byte skill records). Short requests go
// unanswered.
#include "testserver/child_window_answers.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

TEST(ChildWindowAnswers, EachRequestGetsItsAnswerAndShortOnesNone) {
  struct Case {
    std::string request;
    std::string answer;  // hex of the 191 body, empty: none
  };
  const Case cases[] = {
      {Bytes().u8(164).u8(10).u16(11001).u16(0).u8(0).u8(1).s,
       "47 87 C3 C9 01 F9 2A 00 00 00 01"},
      {Bytes().u8(164).u8(11).u16(11002).u16(3).u8(9).u8(6).s,
       "48 87 C3 C9 01 FA 2A 03 00 09 06"},
      {Bytes().u8(164).u8(10).u16(11001).u16(0).u8(0).s, ""},
      {Bytes().u8(164).u8(8).u16(30001).u16(0).u8(0).u16(11001).s, "45 31 75 00 00 00"},
      {Bytes().u8(164).u8(9).u16(30001).u16(0).u8(0).s, "46 31 75 00 00 00"},
      {Bytes().u8(164).u8(9).u16(30001).s, ""},
  };
  for (const Case& c : cases) {
    const auto a = testserver::ChildWindowAnswer(c.request, 7);
    if (c.answer.empty()) {
      EXPECT_TRUE(a.empty()) << Hex(c.request);
      continue;
    }
    ASSERT_EQ(a.size(), 1u) << Hex(c.request);
    EXPECT_EQ(a[0].first, 191);
    EXPECT_EQ(Hex(a[0].second), c.answer);
  }
  const auto skills = testserver::ChildWindowAnswer(Bytes().u8(164).u8(13).s, 7);
  ASSERT_EQ(skills.size(), 1u);
  EXPECT_EQ(skills[0].second.size(), 25u);
  EXPECT_FALSE(testserver::IsChildWindowRequest(Bytes().u8(164).u8(3).s));
  // The nursery: three 63-byte children after the count, one 18-byte visit.
  const auto nursery = testserver::ChildWindowAnswer(Bytes().u8(164).u8(6).s, 7);
  ASSERT_EQ(nursery.size(), 2u);
  EXPECT_EQ(nursery[0].second.substr(0, 2), "\x43\x03");
  EXPECT_EQ(nursery[0].second.size(), 2u + 3 * 63);
  EXPECT_EQ(nursery[1].second.size(), 2u + 18);
}

}  // namespace
