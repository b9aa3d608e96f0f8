#pragma once
// The server's side of the tile-game (kind 5) and card-game (kind 6)
// tables: the player who joins the waiting table 2 sits with the scripted
// opponent and two townsmen, and one hand of each game is played to its
// result. The tile game deals the player 1 2 3 9, lets him eat a discard,
// and discards a 9 that completes his hand; a win claim is checked against
// the server's own deal and refused in a chat line when it does not hold.
// The card game deals the player the club three, answers his lead with a
// four-of-a-kind bomb, two passes and the bomber's last card, and reports
// the result.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// The two townsmen at the four-seat tables (known to the client).
constexpr int32_t kTableThird = 30001, kTableFourth = 30002;

struct THobbScript {
  uint8_t Kind = 0, Table = 0;
  int Passes = 0;
  std::vector<uint8_t> Hand;  // the player's pieces or cards as the server dealt them
  uint8_t LastDiscard = 0;
};

using THobbMessages = std::vector<std::pair<uint8_t, std::string>>;

// The opening messages once the player joined a table of kind 5 or 6.
THobbMessages HobbTableStart(uint8_t kind, uint8_t table, int32_t own, int32_t opponent,
                             THobbScript& s);
// True for the requests the running hobb table answers.
bool IsHobbRequest(const THobbScript& s, uint8_t sub);
THobbMessages HobbTableAnswer(const std::string& body, int32_t own, int32_t opponent,
                              THobbScript& s);

}  // namespace testserver
