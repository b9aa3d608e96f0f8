// The test server's weddings and tournament through their requests: the
// calendar, the booking, the gifts, the invitations split into delivered
// and failed names, the proposal's answers, and the tournament replies
// with the sect's hero board.
#include "testserver/wedding_answers.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "testserver/tournament_answers.h"

namespace {

using testsupport::Bytes;

TEST(WeddingAnswers, EachRequestGetsItsMessages) {
  using testserver::WeddingAnswer;
  const auto calendar = WeddingAnswer(Bytes().u8(138).u8(1).s, 7);
  ASSERT_EQ(calendar.size(), 1u);
  EXPECT_EQ(calendar[0].first, 174);
  EXPECT_EQ(calendar[0].second.size(), 1u + 4u + 3u * 37u);
  EXPECT_EQ(WeddingAnswer(Bytes().u8(138).u8(2).u32(999).s, 7)[0].second, Bytes().u8(2).u16(1).s);
  EXPECT_EQ(WeddingAnswer(Bytes().u8(138).u8(3).raw(std::string(15, '\0')).s, 7)[0].second,
            Bytes().u8(3).u8(1).s);
  const std::string unknown = plat::Utf8ToGbk(testserver::kWeddingUnknownGuest);
  const auto sent =
      WeddingAnswer(Bytes().u8(138).u8(4).str8("Ann").str8(unknown).str8("Bob").u8(9).s, 7);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].second, Bytes().u8(4).u8(1).str8("Ann").str8("Bob").s);
  EXPECT_EQ(sent[1].second, Bytes().u8(4).u8(2).str8(unknown).s);
  const auto refused =
      WeddingAnswer(Bytes().u8(138).u8(7).u32(testserver::kWeddingSuitorId).u8(2).s, 7);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].second.substr(0, 9),
            Bytes().u8(7).u32(testserver::kWeddingSuitorId).u32(7).s);
  EXPECT_TRUE(WeddingAnswer(Bytes().u8(138).u8(7).u32(1).s, 7).empty()) << "a short answer";
  EXPECT_TRUE(WeddingAnswer(Bytes().u8(138).u8(6).s, 7).empty());
}

TEST(TournamentAnswers, TheSectQueryBringsItsLinesAndTheHeroBoard) {
  using testserver::TournamentAnswer;
  const auto sect = TournamentAnswer(Bytes().u8(155).u8(7).u16(23).u8(3).raw("Ann").s, 7);
  ASSERT_EQ(sect.size(), 2u);
  EXPECT_EQ(sect[0].second.substr(0, 4), Bytes().u8(8).u16(23).u8(3).s);
  EXPECT_EQ(sect[1].second, testserver::SectHeroBoardBody());
  EXPECT_EQ(TournamentAnswer(Bytes().u8(155).u8(15).u8(3).s, 7)[0].second,
            Bytes().u8(22).u32(7).u8(3).s);
  EXPECT_TRUE(TournamentAnswer(Bytes().u8(155).u8(19).s, 7).empty());
  EXPECT_EQ(testserver::RolePickBody(7),
            Bytes().u8(21).u32(testserver::kWeddingSuitorId).u8(12).u32(7).u8(0).s);
}

}  // namespace
