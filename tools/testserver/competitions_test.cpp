#include "testserver/competitions.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace {

std::string B(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

TEST(CompetitionAnswers, KingRequestsAnswerWithTheTableOrTheTeam) {
  const std::string me = "Me";
  // Register: the table of 20 records of 179 bytes, the own team fourth.
  auto reg = testserver::CompetitionAnswer(B({0x31, 0x66}), me);
  ASSERT_EQ(reg.size(), 1u);
  EXPECT_EQ(reg[0].first, 169);
  ASSERT_EQ(reg[0].second.size(), 1u + 20 * 179);
  EXPECT_EQ(static_cast<uint8_t>(reg[0].second[0]), 170);
  EXPECT_EQ(reg[0].second.substr(1 + 3 * 179 + 9, 3), B({2}) + me);
  // Join team 1 (three members): the own name takes the fourth place.
  auto join = testserver::CompetitionAnswer(B({0x31, 0x67, 1}), me);
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0].second.substr(0, 2), B({171, 1}));
  EXPECT_EQ(join[0].second.substr(2 + 9 + 17 * 3, 3), B({2}) + me);
  EXPECT_TRUE(testserver::CompetitionAnswer(B({0x31, 0x67, 21}), me).empty());
  EXPECT_EQ(testserver::CompetitionAnswer(B({0x31, 0x68, 4}), me)[0].second, B({172, 4}));
  EXPECT_TRUE(testserver::CompetitionAnswer(B({0x31, 0x6A, 1, 0xE9, 0x03, 5, 0}), me).empty());
  EXPECT_TRUE(testserver::IsCompetitionRequest(B({0x31, 0x6A, 1, 0xE9, 0x03, 5, 0})));
}

TEST(CompetitionAnswers, TakeOutsSparsAndBoards) {
  // One piece and a count of a storage box's item come back as taken.
  EXPECT_EQ(testserver::CompetitionAnswer(B({49, 120, 2, 0xD1, 0x84, 0, 0, 0, 1}), "")[0].second,
            B({178, 0, 0xD1, 0x84, 0, 0, 0, 1, 0}));
  EXPECT_EQ(testserver::CompetitionAnswer(B({49, 120, 2, 0xD1, 0x84, 0, 0, 0, 7, 0}), "")[0].second,
            B({178, 0, 0xD1, 0x84, 0, 0, 0, 7, 0}));
  // An accepted spar starts; a refused one and the other answers are only
  // logged.
  EXPECT_EQ(testserver::CompetitionAnswer(B({155, 21, 0x46, 0x75, 0, 0, 1}), "")[0].second,
            B({34, 0x46, 0x75, 0, 0, 6}));
  for (const std::string& body : {B({155, 24, 1, 0, 0, 0, 2}), B({155, 52, 1, 0, 0, 0, 1, 5, 90}),
                                  B({155, 54, 1, 0, 0, 0, 3}), B({193, 7, 2, 1, 0, 0, 0, 1})}) {
    EXPECT_TRUE(testserver::IsCompetitionRequest(body));
    EXPECT_TRUE(testserver::CompetitionAnswer(body, "").empty());
  }
  EXPECT_FALSE(testserver::IsCompetitionRequest(B({155, 3})));
  // Each query of the rankings menus has its board.
  for (auto [query, board] : {std::pair{2, 1},
                              {8, 7},
                              {10, 8},
                              {12, 10},
                              {22, 20},
                              {23, 21},
                              {39, 37},
                              {40, 39},
                              {41, 40},
                              {9, 0},
                              {11, 0}}) {
    EXPECT_EQ(testserver::BoardOfQuery(static_cast<uint8_t>(query)), board) << query;
  }
  auto board = testserver::CompetitionAnswer(B({86, 23}), "");
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board[0].first, 57);
  EXPECT_EQ(static_cast<uint8_t>(board[0].second[0]), 21);
}

TEST(CompetitionAnswers, CuesCarryTheirSubCodes) {
  using testserver::TCompetitionCue;
  for (auto [cue, sub] : {std::pair{TCompetitionCue::KingTable, 170},
                          {TCompetitionCue::SparInvite, 33},
                          {TCompetitionCue::StorageBox, 177},
                          {TCompetitionCue::PrizeBox, 175}}) {
    const auto messages = testserver::CompetitionCueMessages(cue, 10001);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().first, 169);
    EXPECT_EQ(static_cast<uint8_t>(messages.back().second[0]), sub);
  }
  // The herald's party: the men, the party and three joins.
  EXPECT_EQ(testserver::CompetitionCueMessages(TCompetitionCue::KingTable, 10001).size(), 6u);
}

}  // namespace
