#pragma once
// The server's mahjong table (hall kind 3) with three scripted seats: the
// opponent deals from seat 1, two townsmen sit in seats 3 and 4, and the
// player who joins takes seat 2. The table starts at once (the dice and the
// deal), and one hand is played by a script that follows the player's
// requests (0x98, sub-code, 3, table, data):
// - the deal holds a flower, whose replacement request (43) is answered
//   with the flower shown and a 35 in its place (53);
// - the opponent discards a 7, which the player can only pass (52); each
//   pass moves the script on: the player draws a 9; after his discard (49)
//   seat 3 draws and discards a 14; seat 4 draws and discards an 8; seat 3
//   pungs that 8, adds the fourth to it with its replacement (63) and
//   discards a 33; then the player draws the 35 that completes his hand;
// - his win (44) is answered with the result, his fan codes and revealed
//   hand (54), and the hand's scores (64); leaving (51 with 2 or 3) closes
//   the table for him (62 with 2), playing on (51 with 1) deals again.
// The server is no referee: it follows the script whatever is sent.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

struct TMahjongScript {
  uint8_t Table = 0;
  int Passes = 0;     // the player's passes this hand
  int TilesLeft = 0;  // in the wall, as the turn messages tell it
};

using TMahjongMessages = std::vector<std::pair<uint8_t, std::string>>;

// The player's own tiles of the deal: a hand waiting for a 35 once its
// flower is replaced.
std::vector<uint8_t> MahjongDealTiles();
// True for a mahjong request of a table game (sub-codes 41 to 53, kind 3).
bool IsMahjongRequest(const std::string& body);
// What follows the player's join of the table: the start, the dice, the
// deal and the opponent's first discard.
TMahjongMessages MahjongTableStart(uint8_t table, int32_t own, int32_t dealer, TMahjongScript& s);
TMahjongMessages MahjongTableAnswer(const std::string& body, int32_t dealer, TMahjongScript& s);

}  // namespace testserver
