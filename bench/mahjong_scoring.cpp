// The local player's win test (the hand split and the fan count) per hand,
// over a table of winning and losing hands, beside a plain implementation
// of the same work: a recursive split of the tile counts that keeps its
// sets, then each fan's rule tested on those sets and tiles, one after the
// other. Both give the same fan list and total for every hand (checked
// before the run). Goal: within 2x of the peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "features/tablegames/mahjong/mj_hand_fixture.h"
#include "features/tablegames/mahjong/mj_rules.h"

namespace {

using mahjong::TMjHandState;
using mahjong::TTiles;

struct THand {
  TTiles hand;
  uint8_t drawn;
};

// Thirteen tiles and the drawn one, concealed: sets, pairs, honours,
// near misses.
const std::vector<THand>& Hands() {
  static const std::vector<THand> hands = {
      {{1, 1, 1, 2, 2, 2, 13, 13, 13, 25, 25, 25, 33}, 33},
      {{2, 2, 3, 3, 4, 4, 6, 6, 7, 7, 8, 8, 15}, 15},
      {{1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 5},
      {{2, 3, 4, 9, 35, 35, 35, 36, 36, 36, 37, 37, 37}, 9},
      {{1, 2, 3, 8, 11, 12, 13, 21, 22, 23, 34, 34, 34}, 8},
      {{1, 1, 3, 3, 5, 5, 12, 12, 14, 14, 27, 27, 33}, 33},
      {{1, 2, 4, 5, 7, 8, 11, 13, 15, 22, 24, 31, 33}, 35},
      {{2, 3, 4, 5, 6, 7, 12, 13, 14, 22, 23, 24, 26}, 26},
      {{1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37}, 1},
      {{3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9}, 9},
  };
  return hands;
}

// The plain peer. The table's hands are concealed, self-drawn and not the
// dealer's, without flowers, in the first round wind.
struct TPlainSet {
  uint8_t kind, tile;  // 1 pair, 2 pung, 3 chow
};

struct TPlainSplit {
  std::array<TPlainSet, 5> sets{};
  int count = 0;
};

// Any split into sets and one pair from the lowest tile on, trying a pung,
// a chow and then the pair, keeping the sets of the first that works.
bool PlainSplit(std::array<int, 38>& counts, TPlainSplit& split, bool pair) {
  int t = 1;
  while (t < 38 && counts[static_cast<size_t>(t)] == 0) ++t;
  if (t == 38) return pair && split.count == 5;
  if (split.count == 5) return false;
  int& c = counts[static_cast<size_t>(t)];
  const auto tile = static_cast<uint8_t>(t);
  if (c >= 3) {
    c -= 3;
    split.sets[static_cast<size_t>(split.count++)] = {2, tile};
    const bool ok = PlainSplit(counts, split, pair);
    c += 3;
    if (ok) return true;
    --split.count;
  }
  if (t < 30 && t % 10 <= 7 && counts[static_cast<size_t>(t + 1)] > 0 && counts[static_cast<size_t>(t + 2)] > 0) {
    --c;
    --counts[static_cast<size_t>(t + 1)];
    --counts[static_cast<size_t>(t + 2)];
    split.sets[static_cast<size_t>(split.count++)] = {3, tile};
    const bool ok = PlainSplit(counts, split, pair);
    ++c;
    ++counts[static_cast<size_t>(t + 1)];
    ++counts[static_cast<size_t>(t + 2)];
    if (ok) return true;
    --split.count;
  }
  if (!pair && c >= 2) {
    c -= 2;
    split.sets[static_cast<size_t>(split.count++)] = {1, tile};
    const bool ok = PlainSplit(counts, split, true);
    c += 2;
    if (ok) return true;
    --split.count;
  }
  return false;
}

bool Between(int t, int low, int high) { return t >= low && t <= high; }
bool Honour(int t) { return t >= 31; }
bool Terminal(int t) { return t < 30 && (t % 10 == 1 || t % 10 == 9); }
constexpr uint64_t Bit(int t) { return uint64_t{1} << t; }

struct TPlainFans {
  TTiles list;
  int total = 0;
  void Add(uint8_t code) {
    list.push_back(code);
    total += mahjong::FanValue(code);
  }
};

constexpr uint64_t kOrphanTiles = (1ull << 1) | (1ull << 9) | (1ull << 11) | (1ull << 19) | (1ull << 21) |
                                  (1ull << 29) | (0x7Full << 31);
constexpr uint64_t kGreenTiles = (1ull << 12) | (1ull << 13) | (1ull << 14) | (1ull << 16) | (1ull << 18) |
                                 (1ull << 22) | (1ull << 23) | (1ull << 24) | (1ull << 26) | (1ull << 28) |
                                 (1ull << 36);

// The fans of 13 tiles and the drawn one; false when they do not win. The
// sets and the tiles are each walked once into masks and counters, which
// the rules then test.
bool PlainFanCount(const std::array<int, 38>& tileCounts, const TTiles& hand, TPlainFans& fans) {
  fans.list.clear();
  fans.total = 0;
  std::array<int, 38> counts = tileCounts;
  TPlainSplit split;
  const bool splits = PlainSplit(counts, split, false);
  // The tiles: which are there, which twice or more, and the pairs.
  uint64_t present = 0;
  int pairs = 0, odd = 0, orphanDoubles = 0;
  for (int t = 1; t < 38; ++t) {
    const int c = tileCounts[static_cast<size_t>(t)];
    if (c == 0) continue;
    present |= Bit(t);
    pairs += c / 2;
    odd += c % 2;
    orphanDoubles += c >= 3;
  }
  const bool sevenPairs = pairs == 7 && odd == 0;
  if (splits) {
    int pungs = 0;
    for (const TPlainSet& s : split.sets) pungs += s.kind == 2;
    if (pungs == 4) fans.Add(27);
    if (pungs == 3) fans.Add(12);
  }
  fans.Add(1);  // self-drawn
  if (!splits) {
    if (sevenPairs && (present & ~(0x7Full << 22)) == 0)
      fans.Add(33);
    else if (sevenPairs)
      fans.Add(13);
    else if (present == kOrphanTiles && orphanDoubles == 0)
      fans.Add(29);
    else
      return false;
  } else {
    // The sets: chows and pungs by their tile, the suits, the pair.
    uint64_t chowTiles = 0, pungTiles = 0, twinSeen = 0;
    int chows = 0, honours = 0, twins = 0;
    std::array<int, 4> suits{};
    uint8_t pair = 0;
    bool simples = true, terminals = true;
    for (const TPlainSet& s : split.sets) {
      const bool edge = s.kind == 3 ? s.tile % 10 == 1 || s.tile % 10 == 7 : Terminal(s.tile);
      simples = simples && !edge && !Honour(s.tile);
      terminals = terminals && (edge || (s.kind != 3 && Honour(s.tile)));
      honours += Honour(s.tile);
      ++suits[static_cast<size_t>(Honour(s.tile) ? 3 : s.tile / 10)];
      if (s.kind == 1) pair = s.tile;
      if (s.kind == 2) pungTiles |= Bit(s.tile);
      if (s.kind == 3) {
        ++chows;
        chowTiles |= Bit(s.tile);
        if (twinSeen & Bit(s.tile)) {
          ++twins;
          twinSeen &= ~Bit(s.tile);
        } else {
          twinSeen |= Bit(s.tile);
        }
      }
    }
    const int dragons = std::popcount(pungTiles & (0x7ull << 35));
    const int winds = std::popcount(pungTiles & (0xFull << 31));
    if (dragons == 3)
      fans.Add(24);
    else if (Between(pair, 35, 37) && dragons == 2)
      fans.Add(19);
    else
      for (int d = 0; d < dragons; ++d) fans.Add(4);
    if (simples) fans.Add(7);
    constexpr uint64_t kOneToNine = 0x3FE;
    if (chowTiles & (chowTiles >> 10) & (chowTiles >> 20) & kOneToNine) fans.Add(9);
    if (pungTiles & (pungTiles >> 10) & (pungTiles >> 20) & kOneToNine) fans.Add(17);
    if (terminals) {
      if (honours == 0 && chows == 0)
        fans.Add(32);
      else if (chows == 0)
        fans.Add(22);
      else if (honours > 0)
        fans.Add(14);
      else
        fans.Add(21);
    }
    const int suit = std::max({suits[0], suits[1], suits[2]});
    if (suits[3] == 5)
      fans.Add(28);
    else if (suit == 5)
      fans.Add(23);
    else if (suit + suits[3] == 5)
      fans.Add(20);
    if ((present & ~kGreenTiles) == 0) fans.Add(30);
    if (winds == 4)
      fans.Add(36);
    else if (Between(pair, 31, 34) && winds == 3)
      fans.Add(25);
    if (present == kOneToNine && tileCounts[1] >= 3 && tileCounts[9] >= 3) {
      fans.Add(31);
    } else {
      constexpr uint64_t kStraight = Bit(1) | Bit(4) | Bit(7);
      for (int base = 0; base <= 20; base += 10)
        if (((chowTiles >> base) & kStraight) == kStraight) fans.Add(11);
    }
    if (sevenPairs) fans.Add(13);
    if (twins >= 2)
      fans.Add(15);
    else if (twins == 1)
      fans.Add(8);
    if (chows == 4) fans.Add(10);
  }
  fans.Add(38);  // concealed
  for (size_t i = 0; i + 2 < hand.size(); ++i)
    if (hand[i] == 31 && hand[i + 1] == 31 && hand[i + 2] == 31) {
      fans.Add(2);  // the round wind
      break;
    }
  return true;
}

std::array<int, 38> CountsOf(const THand& h) {
  std::array<int, 38> c{};
  for (uint8_t t : h.hand) ++c[t];
  ++c[h.drawn];
  return c;
}

// The peer must answer as the win test does: the same fans in the same
// order, so that both do the same work.
bool SameAnswers() {
  for (const THand& h : Hands()) {
    TMjHandState s = mahjong::NeutralHandState(h.hand, h.drawn);
    TPlainFans plain;
    const bool wins = PlainFanCount(CountsOf(h), h.hand, plain);
    const int ours = s.TestWin();
    if ((ours != 0) != wins || (wins && (s.FFanList != plain.list || s.FFanTotal != plain.total))) return false;
  }
  return true;
}

void BM_MahjongTestWin(benchmark::State& state) {
  std::vector<TMjHandState> states;
  for (const THand& h : Hands()) states.push_back(mahjong::NeutralHandState(h.hand, h.drawn));
  int wins = 0;
  // Each test clears the fan list it fills, so a state serves again.
  for (auto _ : state) {
    for (TMjHandState& s : states) {
      wins += s.TestWin() > 0;
      benchmark::DoNotOptimize(s.FFanTotal);
    }
  }
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * states.size()));
}

void BM_PlainFanCount(benchmark::State& state) {
  if (!SameAnswers()) {
    state.SkipWithError("the plain fan count answers otherwise than the win test");
    return;
  }
  std::vector<std::array<int, 38>> counts;
  for (const THand& h : Hands()) counts.push_back(CountsOf(h));
  TPlainFans fans;
  int wins = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < counts.size(); ++i) {
      wins += PlainFanCount(counts[i], Hands()[i].hand, fans);
      benchmark::DoNotOptimize(fans.total);
    }
  }
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * counts.size()));
}

BENCHMARK(BM_MahjongTestWin);
BENCHMARK(BM_PlainFanCount);

}  // namespace
