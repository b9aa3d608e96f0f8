// The server's lantern riddles laid out as the client reads them: the
// start, the riddle of a clicked lantern and the verdict on an answer.
#include "testserver/guess_lights.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Hex;

TEST(GuessLightAnswers, TheStartHangsARiddleOnEveryLanternButTheGuessedSecond) {
  const auto m = testserver::GuessLightStartMessages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].first, 181);
  EXPECT_EQ(Hex(m[0].second), "11");
  EXPECT_EQ(Hex(m[1].second),
            "13 01 00 00 00 03 00 04 00 05 00 06 00 07 00 08 00 09 00 0A 00 0B 00 0C 00 0D 00 "
            "0E 00 0F 00 10 00 11 00 12 00 13 00 14 00");
}

TEST(GuessLightAnswers, TheRiddleIsAskedAndARightAnswerWinsThePrize) {
  struct Case {
    std::string request;
    std::vector<const char*> replies;  // 181 bodies; none when the request is not the event's
  };
  const Case cases[] = {
      {std::string("\x94\x0F\x0C", 3), {"16 0C 02"}},
      {std::string("\x94\x10\x0C\x02", 4), {"17 0C 07 00 00 00 9E BB", "18 01"}},
      {std::string("\x94\x10\x0C\x03", 4), {"18 00"}},
      {std::string("\x94\x0F\x00", 3), {}},
      {std::string("\x94\x0F\x15", 3), {}},
      {std::string("\x94\x0F", 2), {}},
      {std::string("\x94\x13\x01", 3), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.request));
    const auto m = testserver::GuessLightAnswer(c.request, 7);
    ASSERT_EQ(m.size(), c.replies.size());
    for (size_t i = 0; i < m.size(); ++i) {
      EXPECT_EQ(m[i].first, 181);
      EXPECT_EQ(Hex(m[i].second), c.replies[i]);
    }
  }
}

}  // namespace
