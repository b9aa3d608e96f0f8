#pragma once
// The server's mahjong table (hall kind 3) with three players of its own:
// the opponent deals from seat 1, two townsmen sit in seats 3 and 4, and
// the player who joins takes seat 2. The table starts at once (the dice and
// the deal) and the server runs the hand as a referee: it keeps the wall
// and every hand, checks each of the player's requests against his tiles,
// and plays its three seats by the table's rules:
// - a flower drawn or dealt is shown and replaced from the wall's end (53);
// - on its turn a seat draws (58), wins on a complete hand, declares a kong
//   on four alike or adds the fourth tile to its pung (56, 63), and else
//   discards its least useful tile (59): a lone honour first, then the
//   tile with the fewest neighbours of its suit;
// - on another's discard a seat wins when the tile completes its hand, and
//   pungs (57) or kongs (55) when it holds two or three of it; a win goes
//   before a claim, the player's claim before the seats'.
// The player answers each discard of the others (52 pass, 47 pung, 50
// chow from the seat before him, 45 kong, 44 win) and plays his own turn
// (49 discard, 46 and 53 kongs, 44 win); a request his tiles do not allow
// changes nothing and gets no answer. The first hand's wall is stacked so
// that a player who takes what is offered plays it through: his dealt
// flower is replaced, he pungs the dealer's west wind, discards the 9 he
// got for the flower, seat 3 replaces a flower of its own, and his draw
// after one round completes his hand. A win is answered with the result
// (54: the player's fans and tai as he counted them, with one more for his
// flowers; every hand shown) and the scores (64); an empty wall ends the
// hand drawn. Leaving (51 with 2 or 3) closes the table for him (62 with
// 2), playing on (51 with 1) deals again from a shuffled wall.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct TMahjongSeat {
  std::vector<uint8_t> Hand;     // concealed, sorted
  std::vector<uint8_t> Pungs;    // the tile of each exposed pung
  std::vector<uint8_t> Kongs;    // exposed or concealed kongs
  std::vector<uint8_t> Runs;     // the three tiles of each claimed run
  std::vector<uint8_t> Flowers;  // shown
  int Score = 0;
};

struct TMahjongGame {
  uint8_t Table = 0;
  int Hands = 0;                      // hands dealt at this table
  std::vector<uint8_t> Wall;          // drawn from the front, replacements from the back
  std::array<TMahjongSeat, 4> Seats;  // server seats 1..4
  uint8_t Turn = 0;                   // the seat whose turn it is
  uint8_t Discarder = 0;              // the seat whose discard waits for the player
  uint8_t Discard = 0;                // that tile
  bool PlayerDrew = false;            // the player's turn began with a draw
  bool DealerWaits = false;           // the dealer's first discard waits for the player's flowers
  bool Over = true;                   // no hand is running
};

using TMahjongMessages = std::vector<std::pair<uint8_t, std::string>>;

// The player's own tiles of the first deal.
std::vector<uint8_t> MahjongDealTiles();
// True for a mahjong request of a table game (sub-codes 41 to 53, kind 3).
bool IsMahjongRequest(const std::string& body);
// What follows the player's join of the table: the start, the dice and the
// deal; the dealer's first discard follows the player's flowers.
TMahjongMessages MahjongTableStart(uint8_t table, int32_t own, int32_t dealer, TMahjongGame& g);
TMahjongMessages MahjongTableAnswer(const std::string& body, int32_t dealer, TMahjongGame& g);

// The table's rules the server plays by, open to its tests: a complete
// hand (four sets and a pair, or seven pairs) and the tile a seat
// discards.
bool MahjongHandComplete(std::vector<uint8_t> tiles);
uint8_t MahjongDiscardChoice(const std::vector<uint8_t>& hand);

}  // namespace testserver
