// The server's festival quiz and treasure cues laid out as the client reads
// them, and its judgement of the single-question quizzes' answers.
#include "testserver/family184.h"

#include <gtest/gtest.h>

#include "tests/support/bytes.h"
#include "testserver/lanterns.h"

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
      {TFamily184Cue::CheckIn, 184,
       "0D 51 45 30 30 30 31 32 33 34 35 53 50 52 49 4E 47 2D 4C 41 4E 54 45 52 4E 2D 32 30 32 36 "
       "21"},
      // Item 58006 into the bags: code, value 0, grade 200, one.
      {TFamily184Cue::RewardPackage, 119, "96 E2 00 00 C8 01"},
  };
  for (const Case& c : cases) {
    const auto m = testserver::Family184CueMessages(c.cue);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].first, c.code);
    EXPECT_EQ(Hex(m[0].second), c.body);
  }
  // The town's lanterns: one sky lantern message (184 1) for each of the
  // three townsfolk.
  const auto lanterns = testserver::Family184CueMessages(TFamily184Cue::TownLanterns);
  ASSERT_EQ(lanterns.size(), testserver::TownLanterns().size());
  for (const auto& [code, body] : lanterns) {
    EXPECT_EQ(code, 184);
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(static_cast<uint8_t>(body[0]), 1);
  }
  // The shower: money (kind 2), nine 6-byte gifts around the spot.
  const auto shower = testserver::Family184CueMessages(TFamily184Cue::CashGifts);
  ASSERT_EQ(shower.size(), 1u);
  const std::string& b = shower[0].second;
  ASSERT_EQ(b.size(), 2u + 9 * 6);
  EXPECT_EQ(Hex(b.substr(0, 2)), "04 02");
  for (size_t i = 0; i < 9; ++i) {
    const auto u16 = [&b](size_t at) {
      return static_cast<int>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
    };
    EXPECT_NEAR(u16(2 + 6 * i + 2), testserver::kShowerX, 120);
    EXPECT_NEAR(u16(2 + 6 * i + 4), testserver::kShowerY, 120);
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
