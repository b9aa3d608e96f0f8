// The shared hall of two real players: who hears of a table opened, joined,
// started, played, won and left, and a pass code or a closed connection.
#include "testserver/table_pairs.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/bytes.h"

namespace testserver {
namespace {

using testsupport::Bytes;
constexpr int32_t kOwner = 1001, kGuest = 1002, kLooker = 1003;

std::string PairReq(uint8_t sub, const std::string& rest) {
  return Bytes().u8(152).u8(sub).raw(rest).s;
}

// "role:body" per message, in order.
std::vector<std::string> PairSent(const TTradeMessages& out) {
  std::vector<std::string> lines;
  for (const auto& m : out) {
    EXPECT_EQ(m.Code, 184);
    lines.push_back(std::to_string(m.To) + ":" + m.Body);
  }
  return lines;
}

std::string PairAt(int32_t role, const std::string& body) {
  return std::to_string(role) + ":" + body;
}

// The owner and the guest browse gobang; the owner opens table 3 with a
// stake of 300 and 60-second moves.
void OpenGobangTable(TTablePairs& hall) {
  hall.Answer(kOwner, PairReq(22, Bytes().u8(4).u8(1).s));
  hall.Answer(kGuest, PairReq(22, Bytes().u8(4).u8(1).s));
  hall.Answer(kOwner, PairReq(193, Bytes().u8(4).u8(3).u8(1).u32(300).s));
  hall.Answer(kOwner, PairReq(25, Bytes().u8(4).u8(3).raw("      ").u8(60).raw("hi").s));
}

TEST(TablePairsServer, ATableOpenedJoinedAndStartedReachesBothPlayers) {
  TTablePairs hall;
  hall.Answer(kOwner, PairReq(22, Bytes().u8(4).u8(1).s));
  hall.Answer(kGuest, PairReq(22, Bytes().u8(4).u8(1).s));
  hall.Answer(kOwner, PairReq(193, Bytes().u8(4).u8(3).u8(1).u32(300).s));
  const std::string opened = Bytes().u8(35).u8(1).u8(4).u8(3).u8(2).u8(60).u8(1).u32(300).str8("hi").u32(kOwner).s;
  EXPECT_EQ(PairSent(hall.Answer(kOwner, PairReq(25, Bytes().u8(4).u8(3).raw("      ").u8(60).raw("hi").s))),
            (std::vector<std::string>{PairAt(kOwner, opened), PairAt(kGuest, opened)}));
  // A page asked for later lists it with its seats.
  EXPECT_EQ(PairSent(hall.Answer(kLooker, PairReq(22, Bytes().u8(4).u8(1).s))),
            (std::vector<std::string>{PairAt(kLooker, Bytes().u8(32).u8(3).u8(2).u8(60).u8(1).u32(300).str8("hi")
                                                        .u32(kOwner).u32(0).s)}));
  const std::string seated = Bytes().u8(37).u8(4).u8(3).u32(kGuest).s;
  EXPECT_EQ(PairSent(hall.Answer(kGuest, PairReq(26, Bytes().u8(4).u8(3).s))),
            (std::vector<std::string>{PairAt(kGuest, Bytes().u8(36).u8(2).s), PairAt(kOwner, seated),
                                      PairAt(kGuest, seated), PairAt(kLooker, seated)}));
  EXPECT_TRUE(hall.Answer(kGuest, PairReq(27, Bytes().u8(4).u8(3).s)).empty()) << "only the owner starts";
  const std::string start = Bytes().u8(39).u8(4).u8(3).s;
  const std::string game = Bytes().u8(110).u8(1).u32(65000).u32(65000).s;
  EXPECT_EQ(PairSent(hall.Answer(kOwner, PairReq(27, Bytes().u8(4).u8(3).s))),
            (std::vector<std::string>{PairAt(kOwner, start), PairAt(kGuest, start), PairAt(kOwner, game), PairAt(kGuest, game)}));
}

TEST(TablePairsServer, MovesReachBothSeatsAndAFiveWins) {
  TTablePairs hall;
  OpenGobangTable(hall);
  hall.Answer(kGuest, PairReq(26, Bytes().u8(4).u8(3).s));
  hall.Answer(kOwner, PairReq(27, Bytes().u8(4).u8(3).s));
  const std::string stone = Bytes().u8(111).u8(2).u8(2).u8(5).u8(6).u16(2).s;
  EXPECT_EQ(PairSent(hall.Answer(kGuest, PairReq(110, Bytes().u8(3).u8(2).u8(2).u8(5).u8(6).s))),
            (std::vector<std::string>{PairAt(kOwner, stone), PairAt(kGuest, stone)}));
  EXPECT_TRUE(hall.Answer(kGuest, PairReq(110, Bytes().u8(3).u8(2).u8(2).u8(19).u8(6).s)).empty())
      << "a point off the board";
  const std::string won = Bytes().u8(112).u8(1).s;
  EXPECT_EQ(PairSent(hall.Answer(kOwner, PairReq(113, Bytes().u8(3).u8(1).u8(1).u8(7).u8(3).u8(2).s))),
            (std::vector<std::string>{PairAt(kOwner, won), PairAt(kGuest, won)}));
  // A resignation is heard by both and ends with the result.
  const std::string resigned = Bytes().u8(113).u8(2).u8(1).u8(0).s, result = Bytes().u8(114).s;
  EXPECT_EQ(PairSent(hall.Answer(kGuest, PairReq(111, Bytes().u8(3).u8(2).u8(1).u8(0).s))),
            (std::vector<std::string>{PairAt(kOwner, resigned), PairAt(kGuest, resigned), PairAt(kOwner, result),
                                      PairAt(kGuest, result)}));
}

TEST(TablePairsServer, LeavingTheGameOrGoingAwayTellsTheOtherSeat) {
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "connection closed" : "left the table");
    TTablePairs hall;
    OpenGobangTable(hall);
    hall.Answer(kGuest, PairReq(26, Bytes().u8(4).u8(3).s));
    hall.Answer(kOwner, PairReq(27, Bytes().u8(4).u8(3).s));
    const auto out = closed ? hall.Leave(kGuest) : hall.Answer(kGuest, PairReq(190, Bytes().u8(3).u8(3).s));
    const std::string left = Bytes().u8(38).u8(4).u8(3).u32(kGuest).s;
    EXPECT_EQ(PairSent(out), (std::vector<std::string>{PairAt(kOwner, left), PairAt(kGuest, left)}));
    // The owner going too closes the table for good.
    EXPECT_EQ(PairSent(hall.Leave(kOwner)),
              (std::vector<std::string>{PairAt(kOwner, Bytes().u8(38).u8(4).u8(3).u32(kOwner).s)}));
    EXPECT_EQ(PairSent(hall.Answer(kLooker, PairReq(22, Bytes().u8(4).u8(1).s))),
              (std::vector<std::string>{PairAt(kLooker, Bytes().u8(32).s)}));
  }
}

TEST(TablePairsServer, APrivateTableWantsItsPassCodeAndATableOpensOnce) {
  TTablePairs hall;
  hall.Answer(kOwner, PairReq(25, Bytes().u8(1).u8(5).raw("ab    ").u8(5).raw("go").s));
  EXPECT_EQ(PairSent(hall.Answer(kGuest, PairReq(26, Bytes().u8(1).u8(5).raw("ac    ").s))),
            (std::vector<std::string>{PairAt(kGuest, Bytes().u8(36).u8(0).s)}));
  EXPECT_EQ(PairSent(hall.Answer(kLooker, PairReq(25, Bytes().u8(1).u8(5).raw("      ").u8(5).s))),
            (std::vector<std::string>{PairAt(kLooker, Bytes().u8(35).u8(0).s)}))
      << "the table is taken";
  EXPECT_EQ(PairSent(hall.Answer(kLooker, PairReq(25, Bytes().u8(1).u8(97).raw("      ").u8(5).s))),
            (std::vector<std::string>{PairAt(kLooker, Bytes().u8(35).u8(0).s)}))
      << "no table 97";
  const auto joined = PairSent(hall.Answer(kGuest, PairReq(26, Bytes().u8(1).u8(5).raw("ab    ").s)));
  ASSERT_FALSE(joined.empty());
  EXPECT_EQ(joined[0], PairAt(kGuest, Bytes().u8(36).u8(2).s));
}

TEST(TablePairsServer, ChessMovesGoToTheOtherSeatAndAResignationAsksBoth) {
  TTablePairs hall;
  hall.Answer(kOwner, PairReq(25, Bytes().u8(2).u8(4).raw("      ").u8(10).s));
  hall.Answer(kGuest, PairReq(26, Bytes().u8(2).u8(4).s));
  const std::string game = Bytes().u8(76).u32(kOwner).u32(5000).u32(5000).s;
  const auto start = PairSent(hall.Answer(kOwner, PairReq(27, Bytes().u8(2).u8(4).s)));
  ASSERT_EQ(start.size(), 4u);
  EXPECT_EQ(start[2], PairAt(kOwner, game));
  EXPECT_EQ(start[3], PairAt(kGuest, game));
  const std::string clocks = Bytes().u8(75).u16(2).u8(1).u16(0).u8(0).s;
  EXPECT_EQ(PairSent(hall.Answer(kOwner, PairReq(60, Bytes().u8(4).u8(8).u8(83).u8(64).u8(0).s))),
            (std::vector<std::string>{PairAt(kGuest, Bytes().u8(70).u8(8).u8(83).u8(64).u8(0).s),
                                      PairAt(kOwner, clocks), PairAt(kGuest, clocks)}));
  EXPECT_EQ(PairSent(hall.Answer(kGuest, PairReq(66, Bytes().u8(4).u8(26).u8(23).u8(86).s))),
            (std::vector<std::string>{PairAt(kOwner, Bytes().u8(78).s)}));
  const std::string lost = Bytes().u8(74).u32(kGuest).u8(3).s, again = Bytes().u8(77).s;
  EXPECT_EQ(PairSent(hall.Answer(kGuest, PairReq(63, Bytes().u8(4).u8(1).s))),
            (std::vector<std::string>{PairAt(kOwner, lost), PairAt(kGuest, lost), PairAt(kOwner, again),
                                      PairAt(kGuest, again)}));
  EXPECT_TRUE(hall.Answer(kGuest, PairReq(65, Bytes().u8(4).u8(1).s)).empty());
  EXPECT_EQ(PairSent(hall.Answer(kOwner, PairReq(65, Bytes().u8(4).u8(1).s))),
            (std::vector<std::string>{PairAt(kOwner, game), PairAt(kGuest, game)}))
      << "two yeses start another game";
}

}  // namespace
}  // namespace testserver
