// The event quiz as the test server runs it: each answer judged against
// its question, the next question, the summary after the last, the score;
// the start messages laid out as the client reads them.
#include "testserver/event_prompts.h"

#include <gtest/gtest.h>

namespace testserver {
namespace {

TEST(EventPrompts, TheQuizJudgesEachAnswerAndEndsWithTheSummary) {
  TQuizProgress quiz;
  TEventMessages a = EventPromptAnswer(std::string{0x31, 0x09, 2}, quiz);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], (std::pair<uint8_t, std::string>{50, std::string{13, 1}}));
  EXPECT_EQ(a[1].second[0], 12) << "the second question";
  a = EventPromptAnswer(std::string{0x31, 0x09, 11}, quiz);  // nothing chosen: wrong
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].second, (std::string{13, 2}));
  EXPECT_EQ(a[1].second, std::string("\x0E\x01\x00\x01\x00\x01\x00\x00\x00\x00\x00\x00\x00", 13));
  EXPECT_TRUE(EventPromptAnswer(std::string{0x31, 0x09, 1}, quiz).empty()) << "the quiz is over";
  a = EventPromptAnswer(std::string{0x31, 0x0A}, quiz);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].second, std::string("\x0F\x01\x00\x00\x00\xFA\x00\x00\x00", 9));
  // A cut or foreign request is only logged.
  EXPECT_TRUE(EventPromptAnswer(std::string{0x31}, quiz).empty());
  EXPECT_TRUE(EventPromptAnswer(std::string{0x31, 0x0B, 0x64, 0, 1, 0}, quiz).empty());
}

TEST(EventPrompts, TheStartPushesTheIslandsBeggingAndTheMaze) {
  const TEventMessages m = EventStartMessages();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0], (std::pair<uint8_t, std::string>{169, std::string{char(151), 17}}));
  EXPECT_EQ(m[1].first, 178);
  EXPECT_EQ(m[1].second, std::string("\x01\x78\x00\x50\x00\x2C\xA0\x00\x00\x00\x05\x91\x00\x00\x00", 15));
  EXPECT_EQ(m[2].second, MazeSectionsBody());
  EXPECT_EQ(MazeSectionsBody(), std::string("\x62\x03\x07\x08\x0C", 5));
}

TEST(EventPrompts, ABegIsPaidWithClothesAndTheBeggarLeavesTheSect) {
  EXPECT_EQ(RoleSectMessages(0x01020304, kBeggarSect),
            (TEventMessages{{191, std::string("\x0A\x04\x03\x02\x01\x1A\x00", 7)}}));
  const TEventMessages m = BegAnswerMessages(7);
  ASSERT_EQ(m.size(), 2u);
  // Result 1, jing 110, shen 70, one record: item 20056, value 0, grade 0.
  EXPECT_EQ(m[0], (std::pair<uint8_t, std::string>{
                      178, std::string("\x01\x6E\x00\x46\x00\x58\x4E\x00\x00\x00", 10)}));
  EXPECT_EQ(m[1], (std::pair<uint8_t, std::string>{191, std::string("\x0A\x07\x00\x00\x00\x00\x00", 7)}));
}

TEST(EventPrompts, ThePokeBoardsTopPrizesAreThreeItemsWithTheirPoints) {
  // Sub-code 100, then item and points a cell, 16 bits each.
  EXPECT_EQ(PokeTopPrizesBody(),
            std::string("\x64\x97\x6D\x28\x00\x98\x6D\x3C\x00\x4E\x9D\x64\x00", 13));
}

}  // namespace
}  // namespace testserver
