#pragma once
// The client's rules of the tile game played with the 32 Chinese-chess
// pieces: the win test the client uses to claim a win at once, and the
// order of the own hand. Pieces are 1..14 (1..7 one side, 8..14 the same
// pieces of the other side), 0 an empty slot. The server has the last word
// on every claim; these tests only decide when the client makes one.
#include <array>
#include <cstdint>

namespace hobb {

using TTileHand = std::array<uint8_t, 4>;

constexpr bool IsTilePiece(int32_t v) {
  return v >= 1 && v <= 14;
}

// Whether the four hand pieces plus the candidate c form a winning hand: a
// set (one whole group, or three soldiers of one side) and a pair (two
// equal pieces, or the two generals when neither is in the set), or five
// soldiers of one side.
bool IsWinningHand(const TTileHand& hand, uint8_t c);

// Selection sort by value, ascending (empty slots first).
void SortTileHand(TTileHand& hand);

}  // namespace hobb
