#pragma once
// The server's side of the game-table hall and of the Go and gobang tables:
// the tables it keeps per game kind, its answers to the hall's requests
// (0x98 22 with the list 184/32, 25 with 35, 26 with 36 and 37, 27 with 39
// and the new game, 28 with 40, 24 with 38), and a scripted opponent who
// takes the second seat of a table the player opens. He answers every Go
// move with one of his own and resigns at the player's third (104 and 105);
// at gobang he answers each move far from the player's stones, so that the
// player's five in a row wins (112).
// At Chinese chess (kind 2) the player who joins the waiting table moves
// first; each move is answered with the clock syncs (75) and a scripted
// reply of the opponent (70), whose second reply puts a cannon on the
// player's general and announces the check (78). A draw offer is refused
// (73), a resignation or time-out is the player's loss (74) followed by
// the play-on question (77); play on starts a new game (76), stopping is
// the result of kind 2.
// The tile-game and card-game tables (kinds 5 and 6) seat the player with
// the opponent and two townsmen and play one scripted hand (hobb_tables.h);
// at the mahjong table (kind 3) the three play their hands by the table's
// rules (mahjong_table.h).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "testserver/hobb_tables.h"
#include "testserver/mahjong_table.h"

namespace testserver {

// The scripted opponent: a man of the town, so that the client knows his
// name and face.
constexpr int32_t kTableOpponent = 30003;
// A table the hall lists from the start: table 2 of each kind, opened by
// the opponent and waiting for a second player.
constexpr uint8_t kWaitingTable = 2;

struct TServerTable {
  uint8_t Status = 0;  // 0 free, 2 public, 3 private
  uint8_t Time = 0;
  uint8_t Coin = 1;
  int32_t Stake = 0;
  std::string Message;
  int32_t Seats[4] = {0, 0, 0, 0};
};

struct TTableGames {
  std::map<std::pair<uint8_t, uint8_t>, TServerTable> Tables;  // (kind, table)
  bool Seeded = false;
  uint8_t LastCoin = 1;
  int32_t LastStake = 0;
  // The running game: kind, table, the board, the moves made.
  uint8_t GameKind = 0, GameTable = 0;
  uint8_t Board[19][19] = {};
  int OwnMoves = 0;
  // Chinese chess: the opponent's next scripted reply and both sides'
  // seconds used.
  int ChessReply = 0;
  uint16_t ChessUsed[2] = {0, 0};
  // The tile or card game running at the joined four-seat table.
  THobbScript Hobb;
  // The hand at the joined mahjong table.
  TMahjongGame Mahjong;
};

using TTableMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsTableGameRequest(const std::string& body);
TTableMessages TableGameAnswer(const std::string& body, int32_t ownRoleId, TTableGames& state);
// The list body (184/32) of one page of a kind.
std::string TableListBody(const TTableGames& state, uint8_t kind, uint8_t page);

}  // namespace testserver
