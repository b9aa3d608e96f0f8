#pragma once
// The game-table hall shared by the players connected to the server, for
// two clients playing each other at Go or gobang (the server's switch
// TablePairs; without it each client meets the scripted opponent of
// table_games.h). The server keeps the tables of every kind and who sits
// where, and sends each message to the roles it concerns:
// - 0x98 22 (kind, page) answers the page's list 184/32 and counts the
//   role among the kind's hall; page 0 takes it out;
// - 193 keeps the coin and stake for the role's next opening;
// - 25 opens the table (35 to its hall; "开桌失败" for a table already
//   open); 26 seats a second player (36 to him, 37 to the hall and the
//   table; a private table wants its pass code); 27 from the owner of a
//   full table starts it (39, then Go's 100 or gobang's 110, seat 1 black);
// - 24 and 28 leave and close a table (38, 40);
// - Go moves (80) and gobang moves (110) go back to both seats as 101 and
//   111; a gobang five (113) names its mover the winner (112); a
//   resignation or a time-out (Go 82, gobang 111) reaches both seats as
//   104 or 113 followed by the result 105 or 114;
// - at Chinese chess the owner moves first (76); a move (60) reaches the
//   other seat (70) with both clocks (75); draw offers and answers (61,
//   62) and checks (66) are passed on (72, 73, 78); a resignation or
//   time-out (63) gives both the result (74) and the play-on question
//   (77), and two yeses (65) start another game;
// - 190 (table, 3) leaves a game table: the others there get 38;
// - a client that goes away leaves its table the same way (Leave).
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "testserver/trade_answers.h"

namespace testserver {

class TTablePairs {
 public:
  static bool IsRequest(const std::string& body);
  TTradeMessages Answer(int32_t own, const std::string& body);
  // The role's connection closed: it leaves the hall and its table.
  TTradeMessages Leave(int32_t role);

 private:
  struct Table {
    uint8_t Status = 0;  // 2 public, 3 private
    uint8_t Time = 0;
    uint8_t Coin = 1;
    int32_t Stake = 0;
    std::string Pass;  // six characters, spaces for a public table
    std::string Message;
    int32_t Seats[4] = {0, 0, 0, 0};
  };
  using Key = std::pair<uint8_t, uint8_t>;  // kind, table
  std::string ListBody(uint8_t kind, uint8_t page) const;
  std::string EntryFields(uint8_t kind, uint8_t table, const Table& t) const;
  // Sends body to the kind's hall and to everyone seated at the table.
  void ToHallAndTable(TTradeMessages& out, const Key& key, const std::string& body) const;
  void ToTable(TTradeMessages& out, const Key& key, const std::string& body) const;
  void ToOthers(TTradeMessages& out, const Key& key, int32_t own, const std::string& body) const;
  void NewChessGame(TTradeMessages& out, const Key& key);
  struct TChessClock {
    uint16_t Used[2] = {0, 0};  // seconds, first mover then second
    uint8_t Moves[2] = {0, 0};
  };
  // The role gets up from its table: 38 (or 40 when the owner leaves a
  // table nobody else will take) to the others.
  void StandUp(TTradeMessages& out, int32_t role);
  std::map<Key, Table> FTables;
  std::map<uint8_t, std::set<int32_t>> FHalls;  // kind -> roles browsing it
  std::map<int32_t, Key> FSeatOf;
  std::map<int32_t, std::pair<uint8_t, int32_t>> FNextStake;  // coin, stake
  std::map<Key, TChessClock> FChessClocks;
  std::map<Key, std::set<int32_t>> FChessAgain;  // who said yes to another game
};

}  // namespace testserver
