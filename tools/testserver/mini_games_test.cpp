// The server's check of the mini-game requests: one result per started
// game, while it runs, not at once, with a whole body.
#include "testserver/mini_games.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using testserver::LoggedRequest;
using testserver::TMiniGameLedger;

LoggedRequest Req(const std::string& body) {
  LoggedRequest r;
  r.code = static_cast<uint8_t>(body[0]);
  r.sub = body.size() > 1 ? static_cast<uint8_t>(body[1]) : -1;
  r.body = body;
  return r;
}

const std::string kStart("\x8a\x0f", 2), kEnd("\x8a\x13", 2);
// 110: serial 7, kind 4, value 1, a check byte.
const std::string kResult("\x6e\x07\x00\x00\x00\x04\x01\x33", 8);

TEST(MiniGameLedger, ResultsCountOncePerStartedGameAndNotAtOnce) {
  struct Step {
    std::string body;
    uint64_t at;
    const char* line;
  };
  const std::vector<Step> steps = {
      {kResult, 0, "mini-game result kind 4 value 1 refused: no game runs"},
      {std::string("\x24\x05\x02", 3), 10, "mini-game busy state on"},
      {kStart, 100, "mini-game started"},
      {kResult, 600, "mini-game result kind 4 value 1 refused: only 500 ms after the start"},
      {kResult, 30100, "mini-game result kind 4 value 1 after 30000 ms"},
      {kResult, 30200, "mini-game result kind 4 value 1 refused: the game already reported"},
      {kEnd, 30300, "mini-game ended after 30200 ms"},
      {std::string("\x24\x05\x01", 3), 30310, "mini-game busy state off"},
      {kEnd, 30400, "mini-game end without a start"},
      {kStart, 40000, "mini-game started"},
      {kStart, 41000, "mini-game started before the last one ended"},
      {kResult.substr(0, 7), 45000, "mini-game result kind 4 value 1 refused: a body of 7 bytes"},
      {std::string("\x98\xbe\x00\x03", 4), 45100, "mini-game table left"},
      {std::string("\x98\x16\x05\x00", 4), 45200, "mini-game lobby left"},
      {std::string("\x94\x0d", 2), 45300, "mini-game quiz asked for"},
      {std::string("\x24\x06\x01", 3), 45400, ""},  // another option
      {std::string("\x8a\x0e", 2), 45500, ""},      // another 138 request
      {std::string("1|\x34\x12\x02\x00\x06\x00\x00", 9), 45600,
       "event game report, values 4660 2 6: won"},
      {std::string("1|\x01\x00\x02\x00\x03\x00\x01", 9), 45700,
       "event game report, values 1 2 3: lost"},
      {std::string("1|\x01\x00\x02\x00\x03\x00", 8), 45800,
       "event game report refused: a body of 8 bytes"},
      {std::string("1|\x01\x00\x02\x00\x03\x00\x02", 9), 45900,
       "event game report refused: outcome 2"},
  };
  TMiniGameLedger ledger;
  for (const Step& s : steps) EXPECT_EQ(ledger.Note(Req(s.body), s.at), s.line) << s.at;
  EXPECT_EQ(ledger.FResults, 1);
  EXPECT_EQ(ledger.FRefused, 4);
}

}  // namespace

// The paper game's own report is the client's word: only "won" (1) or
// "lost" (2) in a body of three bytes is taken.
TEST(MiniGameLedger, ThePaperReportCarriesOnlyWonOrLost) {
  struct Case {
    std::string body;
    const char* line;
  } cases[] = {{std::string("\x9b\x37\x01", 3), "paper game report: won"},
               {std::string("\x9b\x37\x02", 3), "paper game report: lost"},
               {std::string("\x9b\x37\x0a", 3), "paper game report refused: a body of 3 bytes, result 10"},
               {std::string("\x9b\x37", 2), "paper game report refused: a body of 2 bytes, result -1"},
               {std::string("\x9b\x36\x01", 3), ""}};
  for (const Case& c : cases) {
    TMiniGameLedger ledger;
    EXPECT_EQ(ledger.Note(Req(c.body), 1000), c.line) << c.line;
  }
}

namespace {

// The catching game's count is the client's word: taken while a game runs
// and never above the 30 fallers released.
TEST(MiniGameLedger, TheCatchCountIsCheckedAgainstTheFallers) {
  testserver::TMiniGameLedger ledger;
  const auto note = [&](const std::string& body, uint64_t at) {
    testserver::LoggedRequest r;
    r.code = static_cast<uint8_t>(body[0]);
    r.sub = body.size() > 1 ? static_cast<uint8_t>(body[1]) : -1;
    r.body = body;
    return ledger.Note(r, at);
  };
  EXPECT_EQ(note(std::string("\x98\xa3\x05", 3), 0), "catch count 5 refused: no game runs");
  EXPECT_EQ(note(std::string("\x8a\x0f", 2), 100), "mini-game started");
  EXPECT_EQ(note(std::string("\x98\xa3\x1e", 3), 60000), "catch count 30");
  EXPECT_EQ(note(std::string("\x98\xa3\x1f", 3), 60100), "catch count 31 refused: only 30 fell");
  EXPECT_EQ(note(std::string("\x98\xa3\x01\x00", 4), 60200), "catch count refused: a body of 4 bytes");
}

// The event game the client starts is 61 + (b + c) mod 4 of the second and
// third values the server sends.
TEST(MiniGameLedger, TheEventValuesPickEachEventGame) {
  for (int game = 61; game <= 64; ++game) {
    const std::array<uint16_t, 3> v = testserver::TestServer::EventGameValues(game);
    EXPECT_EQ(v[0], 0x0101);
    EXPECT_EQ(61 + (v[1] + v[2]) % 4, game);
  }
}

}  // namespace
