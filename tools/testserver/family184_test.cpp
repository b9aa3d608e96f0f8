// The server's festival quiz and treasure cues laid out as the client reads
// them, and its judgement of the single-question quizzes' answers.
#include "testserver/family184.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"

namespace {

using testsupport::Hex;

TEST(Family184Answers, TheCuesCarryTheQuizStartsAndTheTreasureSpot) {
  using testserver::TFamily184Cue;
  struct Case {
    TFamily184Cue cue;
    uint8_t code;
    const char* body;
  } cases[] = {
      {TFamily184Cue::PumpkinQuiz, 184, "60 01 00 02"},
      {TFamily184Cue::StitchQuiz, 181, "0F 01 02 03 04 01 02 03 04 01 02"},
      {TFamily184Cue::Treasure, 184, "0B 4E 26 20 22 00 09"},
  };
  for (const Case& c : cases) {
    const auto m = testserver::Family184CueMessages(c.cue);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].first, c.code);
    EXPECT_EQ(Hex(m[0].second), c.body);
  }
}

TEST(Family184Answers, EachQuizAnswerIsToldRightOrWrongOnItsOwnSubCode) {
  struct Case {
    std::string request;
    const char* reply;  // nullptr: not a quiz answer
  } cases[] = {
      {"\x98\x5D\x02", "61 01"}, {"\x98\x5D\x05", "61 02"}, {"\x98\xAC\x0B", "AF 02"},
      {"\x98\xB2\x02", "B7 01"}, {"\x98\xB4\x01", "B9 02"}, {"\x98\x09\x02", nullptr},
      {"\x98\x5D", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Hex(c.request));
    EXPECT_EQ(testserver::IsQuizAnswerRequest(c.request), c.reply != nullptr);
    const auto m = testserver::QuizAnswerReply(c.request);
    if (!c.reply) {
      EXPECT_TRUE(m.empty());
      continue;
    }
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].first, 184);
    EXPECT_EQ(Hex(m[0].second), c.reply);
  }
}

}  // namespace
