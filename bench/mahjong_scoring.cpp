// The local player's win test (the hand split and the fan count) per hand,
// over a table of winning and losing hands, beside a plain recursive split
// of the same tiles that only answers whether four sets and a pair can be
// made (the least a win test must do). Goal: within 2x of the peer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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

// Any split into sets and one pair, trying every pair, pung and chow.
bool PlainSplit(std::array<int, 38>& counts, int sets, bool pair) {
  int t = 1;
  while (t < 38 && counts[static_cast<size_t>(t)] == 0) ++t;
  if (t == 38) return pair && sets == 4;
  int& c = counts[static_cast<size_t>(t)];
  if (!pair && c >= 2) {
    c -= 2;
    const bool ok = PlainSplit(counts, sets, true);
    c += 2;
    if (ok) return true;
  }
  if (c >= 3) {
    c -= 3;
    const bool ok = PlainSplit(counts, sets + 1, pair);
    c += 3;
    if (ok) return true;
  }
  if (t < 30 && t % 10 <= 7 && counts[static_cast<size_t>(t + 1)] > 0 && counts[static_cast<size_t>(t + 2)] > 0) {
    --c;
    --counts[static_cast<size_t>(t + 1)];
    --counts[static_cast<size_t>(t + 2)];
    const bool ok = PlainSplit(counts, sets + 1, pair);
    ++c;
    ++counts[static_cast<size_t>(t + 1)];
    ++counts[static_cast<size_t>(t + 2)];
    if (ok) return true;
  }
  return false;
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

void BM_PlainSplit(benchmark::State& state) {
  std::vector<std::array<int, 38>> counts;
  for (const THand& h : Hands()) {
    std::array<int, 38> c{};
    for (uint8_t t : h.hand) ++c[t];
    ++c[h.drawn];
    counts.push_back(c);
  }
  int wins = 0;
  for (auto _ : state) {
    for (const auto& c : counts) {
      std::array<int, 38> work = c;
      wins += PlainSplit(work, 0, false);
    }
  }
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * counts.size()));
}

BENCHMARK(BM_MahjongTestWin);
BENCHMARK(BM_PlainSplit);

}  // namespace

BENCHMARK_MAIN();
