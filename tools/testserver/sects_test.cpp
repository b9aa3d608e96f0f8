// The test server's sect: founded by the name request after the votes,
// its answers of the sizes the client reads, the leader's changes kept and
// everyone else's refused.
#include "testserver/sects.h"

#include <gtest/gtest.h>

#include <string>

namespace sects_test {

std::string Req(uint8_t sub, const std::string& payload = std::string()) {
  return std::string{static_cast<char>(161), static_cast<char>(sub)} + payload;
}

TEST(TestServerSects, FoundingThenAnswersOfTheSizesTheClientReads) {
  testserver::SectState s;
  EXPECT_TRUE(testserver::SectAnswer(Req(9), 7, s).empty()) << "no sect before the founding";
  const auto votes = testserver::SectAnswer(Req(31), 7, s);
  ASSERT_EQ(votes.size(), 1u);
  EXPECT_EQ(votes[0].second, testserver::SectFoundingVotesBody());
  const auto founded = testserver::SectAnswer(Req(1, "Sword"), 7, s);
  ASSERT_EQ(founded.size(), 1u);
  EXPECT_EQ(founded[0].second, std::string("\x01\x07\x00\x00\x00\x78\x00\x03Sword", 13));
  const struct {
    uint8_t request, sub;
    size_t bytes;
  } cases[] = {{9, 7, 1 + 104 + 136 + 2 + 27 * 4}, {8, 6, 1 + 1570}, {22, 20, 1 + 21}, {24, 27, 1 + 1755}};
  for (const auto& c : cases) {
    const auto answer = testserver::SectAnswer(Req(c.request), 7, s);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].first, 191);
    EXPECT_EQ(static_cast<uint8_t>(answer[0].second[0]), c.sub);
    EXPECT_EQ(answer[0].second.size(), c.bytes);
  }
}

TEST(TestServerSects, OnlyTheLeaderChangesTheRules) {
  testserver::SectState s;
  testserver::SectAnswer(Req(1, "Sword"), 7, s);
  testserver::SectAnswer(Req(2, std::string("\x02\x03") + "new"), 8, s);
  EXPECT_EQ(s.Refused, 1);
  EXPECT_EQ(s.Rules[1], "");
  testserver::SectAnswer(Req(2, std::string("\x02\x03") + "new"), 7, s);
  EXPECT_EQ(s.Rules[1], "new");
  const std::string rules = testserver::SectAnswer(Req(8), 7, s)[0].second;
  EXPECT_EQ(rules.substr(1 + 101, 4), std::string("\x03") + "new");
  // A length past the list ends it.
  testserver::SectAnswer(Req(2, std::string("\x03\x09") + "ab"), 7, s);
  EXPECT_EQ(s.Rules[2], "");
}

}  // namespace sects_test
