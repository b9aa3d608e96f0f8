#include "features/tablegames/hobb/tile_rules.h"

#include <bit>
#include <cstddef>
#include <utility>

namespace hobb {

namespace {

constexpr uint16_t Bit(int v) {
  return static_cast<uint16_t>(1u << v);
}

// The four groups the set test tries, in this order.
constexpr uint16_t kGroups[4] = {Bit(1) | Bit(2) | Bit(3), Bit(8) | Bit(9) | Bit(10),
                                 Bit(4) | Bit(5) | Bit(6), Bit(11) | Bit(12) | Bit(13)};
// Values 1..14: bit 0 (an empty slot) and bit 15 never count.
constexpr uint16_t kPieceBits = 0x7FFE;

int Count(uint16_t mask) {
  return std::popcount(static_cast<unsigned>(mask & kPieceBits));
}

}  // namespace

bool IsWinningHand(const TTileHand& hand, uint8_t c) {
  uint16_t mask = 0;
  const auto enter = [&](uint8_t v) {
    if (v <= 15) mask |= Bit(v);
  };
  enter(c);
  for (uint8_t v : hand) enter(v);

  int found = 0;  // 1..4, the group of the set or of two of its pieces
  int level = 0;  // 2: a set is complete
  for (int g = 0; g < 4; ++g) {
    const uint16_t common = static_cast<uint16_t>(kGroups[g] & mask);
    if (common == 0) continue;
    if (common == kGroups[g]) {
      found = g + 1;
      level = 2;
      break;
    }
    if (Count(common) == 2) {
      found = g + 1;
      level = 1;
    }
  }

  bool soldierPair = false;
  for (uint8_t s : {uint8_t{7}, uint8_t{14}}) {
    int n = c == s ? 1 : 0;
    for (uint8_t v : hand) n += v == s ? 1 : 0;
    if (n == 2) {
      if (level == 2) return true;
      soldierPair = true;
    } else if (n == 3) {
      level = 2;
    } else if (n == 4) {
      return false;
    } else if (n == 5) {
      return true;
    }
  }
  if (level != 2) return false;
  if (soldierPair) return true;

  const uint16_t group = found > 0 ? kGroups[found - 1] : 0;
  if ((mask & Bit(1)) && (mask & Bit(8))) return (group & (Bit(1) | Bit(8))) == 0;
  const int distinct = Count(mask);
  if (distinct == 4) {
    int pair = -1;
    for (uint8_t v : hand)
      if (v == c) pair = c;
    for (int a = 0; a < 4 && pair < 0; ++a)
      for (int b = a + 1; b < 4 && pair < 0; ++b)
        if (hand[static_cast<size_t>(a)] == hand[static_cast<size_t>(b)])
          pair = hand[static_cast<size_t>(a)];
    if (pair < 0 || found == 0 || pair > 15) return false;
    return (group & Bit(pair)) == 0;
  }
  return distinct == 2;
}

void SortTileHand(TTileHand& hand) {
  for (size_t b = 0; b < hand.size(); ++b) {
    size_t best = b;
    for (size_t k = b + 1; k < hand.size(); ++k)
      if (hand[k] < hand[best]) best = k;
    if (best != b) std::swap(hand[b], hand[best]);
  }
}

}  // namespace hobb
