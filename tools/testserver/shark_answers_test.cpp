// The test server's shark: the record the keeper's cue gives and the
// answers to the shark's and the lobby's requests.
#include "testserver/shark_answers.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/bytes.h"

namespace {

using testserver::TSharkMessages;
using testsupport::Bytes;

TEST(SharkAnswers, TheKeepersSharkAndTheAnswersToItsRequests) {
  testserver::TSharkState s;
  // Without a shark only the lobby answers.
  EXPECT_TRUE(testserver::SharkAnswer(Bytes().u8(159).u8(0x0C).s, 1, s).empty());

  const std::string record = testserver::GiveSampleShark(s);
  ASSERT_EQ(record.size(), 1u + 74u);
  EXPECT_EQ(record[0], 14);
  // Offsets of the record: name (short string), id 17, values 21..24,
  // satiety 25, kind 26, training 27, points 29.
  EXPECT_EQ(static_cast<uint8_t>(record[1]), 4u) << "two double-byte characters";
  EXPECT_EQ(record.substr(1 + 17, 4), Bytes().u32(7001).s);
  EXPECT_EQ(record.substr(1 + 21, 9),
            Bytes().u8(12).u8(15).u8(9).u8(7).u8(60).u8(2).u16(30).u8(5).s);

  const struct {
    std::string request;
    TSharkMessages answer;
  } cases[] = {
      {Bytes().u8(159).u8(0x0C).s, {{172, Bytes().u8(16).u8(80).s}}},
      {Bytes().u8(159).u8(0x0C).s, {{172, Bytes().u8(16).u8(100).s}}},  // full at 100
      {Bytes().u8(159).u8(0x10).raw("Fin").s, {{172, Bytes().u8(20).raw("Fin").s}}},
      {Bytes().u8(159).u8(0x10).s, {}},  // no name
      {Bytes().u8(159).u8(0x12).u8(14).u8(15).u8(9).u8(7).u8(3).s,
       {{172, Bytes().u8(22).u8(14).u8(15).u8(9).u8(7).u8(3).s}}},
      {Bytes().u8(159).u8(0x12).u8(20).u8(15).u8(9).u8(7).u8(3).s, {}},  // more than it had
      {Bytes().u8(159).u8(0x1C).u16(54101).u16(0).u8(0).s, {{172, Bytes().u8(38).u8(0).s}}},
      {Bytes().u8(159).u8(0x13).s,
       {{172, Bytes().u8(23).u16(1).u16(1).u8(0).u32(30003).u8(1).u8(3).u8(1).u32(500).s}}},
      {Bytes().u8(159).u8(0x15).u16(1).u8(4).u8(1).u32(900).s, {}},  // table 1 is taken
      {Bytes().u8(159).u8(0x15).u16(6).u8(4).u8(1).u32(900).s, {}},  // no row 6
      {Bytes().u8(159).u8(0x15).u16(2).u8(4).u8(2).u32(900).s,
       {{172, Bytes().u8(34).u16(2).s},
        {172, Bytes().u8(25).u16(2).u8(0).u32(77).u8(1).u8(4).u8(2).u32(900).s}}},
      {Bytes().u8(159).u8(0x11).s, {{172, Bytes().u8(17).s}}},
      {Bytes().u8(159).u8(0x0C).s, {}},  // abandoned
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.request));
    ASSERT_TRUE(testserver::IsSharkRequest(c.request));
    EXPECT_EQ(testserver::SharkAnswer(c.request, 77, s), c.answer);
  }
  // The horses' and the mall's requests of the same code are not the shark's.
  EXPECT_FALSE(testserver::IsSharkRequest(Bytes().u8(159).u8(6).u8(2).s));
  EXPECT_FALSE(testserver::IsSharkRequest(Bytes().u8(159).u8(0x33).s));
  EXPECT_FALSE(testserver::IsSharkRequest(Bytes().u8(159).s));
}

// Joining the town's table seats the player third, beside its owner and
// the other entrant, both ready; his ready starts their race of three.
TEST(SharkAnswers, JoiningTheTownsTableAndGettingReadyStartsTheRace) {
  testserver::TSharkState s;
  testserver::GiveSampleShark(s);
  const auto join = Bytes().u8(159).u8(0x19).u16(1).s, ready = Bytes().u8(159).u8(0x17).u16(1).u8(1).s;
  ASSERT_TRUE(testserver::IsSharkRequest(join));
  ASSERT_TRUE(testserver::IsSharkRequest(ready));
  // Not at a table yet: getting ready is not answered; nor a join of a
  // table that is not there.
  EXPECT_TRUE(testserver::SharkAnswer(ready, 77, s).empty());
  EXPECT_TRUE(testserver::SharkAnswer(Bytes().u8(159).u8(0x19).u16(3).s, 77, s).empty());

  const TSharkMessages joined = testserver::SharkAnswer(join, 77, s);
  ASSERT_EQ(joined.size(), 1u);
  const std::string& w = joined[0].second;
  ASSERT_EQ(w.size(), 1u + 144u);
  EXPECT_EQ(w[0], 29);
  // The table: number 1, no race, owner 30003, three of three, money, 500.
  EXPECT_EQ(w.substr(1, 14), Bytes().u16(1).u8(0).u32(30003).u8(3).u8(3).u8(1).u32(500).s);
  // Seats of 26 bytes from 14: the role, the shark's name, wins, losses,
  // ready at 25.
  const auto seat = [&](int k) { return w.substr(1 + 14 + 26 * static_cast<size_t>(k), 26); };
  EXPECT_EQ(seat(0).substr(0, 4), Bytes().u32(30003).s);
  EXPECT_EQ(seat(0)[25], 1);
  EXPECT_EQ(seat(1).substr(0, 4), Bytes().u32(30004).s);
  EXPECT_EQ(seat(2).substr(0, 4), Bytes().u32(77).s);
  EXPECT_EQ(static_cast<uint8_t>(seat(2)[4]), 4u) << "the own shark's name";
  EXPECT_EQ(seat(2)[25], 0);
  EXPECT_EQ(seat(3), std::string(26, '\0'));
  // A full table takes no one else.
  EXPECT_TRUE(testserver::SharkAnswer(join, 78, s).empty());

  const TSharkMessages started = testserver::SharkAnswer(ready, 77, s);
  ASSERT_EQ(started.size(), 3u);
  EXPECT_EQ(started[0].second[1 + 14 + 26 * 2 + 25], 1) << "the player ready";
  EXPECT_EQ(started[1].first, 172);
  EXPECT_EQ(started[1].second.substr(0, 4), std::string("\x1c\x01\x02\x03", 4)) << "the race starts";
  EXPECT_EQ(started[1].second.substr(5, 4), Bytes().u32(77).s);
  EXPECT_EQ(started[2].second[0], 32) << "the standings";
  // The race runs: the lobby lists the table as running, and a second
  // ready starts nothing.
  EXPECT_EQ(testserver::SharkAnswer(Bytes().u8(159).u8(0x13).s, 77, s)[0].second[1 + 2 + 2], 1);
  EXPECT_TRUE(testserver::SharkAnswer(ready, 77, s).empty());
}

// The feeding game is refereed from the catches the client reports: an
// agreed result raises the training (3 for a win, 1 for a loss), a claim
// the catches do not add up to only counts the game.
TEST(SharkAnswers, TheFeedingGamesResultIsCheckedAgainstTheReportedCatches) {
  const auto start = Bytes().u8(159).u8(0x0D).s;
  const auto catchOf = [](uint8_t kind) { return Bytes().u8(159).u8(0x0E).u8(kind).s; };
  const auto result = [](uint8_t score) { return Bytes().u8(159).u8(0x0F).u8(score).s; };
  const struct {
    const char* what;
    std::vector<uint8_t> catches;
    uint8_t claimed;
    uint16_t training;  // after the game, from 30
  } cases[] = {
      {"ten meats: 50, a win", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 50, 33},
      {"29 points lose", {3, 3, 3, 3, 3, 2, 1}, 29, 31},
      {"a bomb at 7 leaves nothing", {3, 1, 1, 4}, 0, 31},
      {"a bomb at 12 leaves 2", {3, 3, 1, 1, 4}, 2, 31},
      {"a bomb alone and a claim of ten", {4}, 10, 30},
      {"kinds outside 1..4 score nothing", {0, 5, 200, 1}, 1, 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testserver::TSharkState s;
    testserver::GiveSampleShark(s);
    for (const std::string& r : {start, catchOf(1), result(0)}) ASSERT_TRUE(testserver::IsSharkRequest(r));
    EXPECT_TRUE(testserver::SharkAnswer(start, 77, s).empty());
    for (uint8_t k : c.catches) EXPECT_TRUE(testserver::SharkAnswer(catchOf(k), 77, s).empty());
    const TSharkMessages answer = testserver::SharkAnswer(result(c.claimed), 77, s);
    // Training (u16), games today, free points.
    EXPECT_EQ(answer, (TSharkMessages{{172, Bytes().u8(19).u16(c.training).u8(1).u8(5).s}}));
    // The game is over: a second result is not answered.
    EXPECT_TRUE(testserver::SharkAnswer(result(c.claimed), 77, s).empty());
  }

  // A result without a game, a hungry shark's game and the eleventh game of
  // the day are not answered.
  testserver::TSharkState s;
  testserver::GiveSampleShark(s);
  EXPECT_TRUE(testserver::SharkAnswer(result(0), 77, s).empty());
  s.Record[25] = 9;
  testserver::SharkAnswer(start, 77, s);
  EXPECT_TRUE(testserver::SharkAnswer(result(0), 77, s).empty()) << "hungry";
  s.Record[25] = 60;
  s.Record[33] = 10;
  testserver::SharkAnswer(start, 77, s);
  EXPECT_TRUE(testserver::SharkAnswer(result(0), 77, s).empty()) << "ten games today";
}

}  // namespace
