// The tile game's win test and the card game's classification, over the
// hands of their rule tables, each beside a naive peer that sorts the
// cards or pieces and compares them: for the tiles every three of the five
// tried as the set and the other two as the pair; for the cards the sorted
// ranks counted and compared for each kind in turn. Goal: within 2x of the
// peer. The tiles' win test also beside its limit, a table of every
// hand's answer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "features/tablegames/hobb/card_rules.h"
#include "features/tablegames/hobb/tile_rules.h"

namespace {

struct TTileCase {
  hobb::TTileHand Hand;
  uint8_t Candidate;
};

const std::vector<TTileCase>& TileCases() {
  static const std::vector<TTileCase> cases = {
      {{1, 2, 3, 5}, 5},    {{4, 5, 6, 7}, 7}, {{7, 7, 7, 9}, 9},    {{7, 7, 7, 7}, 7},
      {{11, 12, 13, 1}, 8}, {{7, 7, 7, 1}, 8}, {{1, 2, 3, 3}, 5},    {{7, 7, 7, 7}, 1},
      {{7, 7, 7, 4}, 5},    {{1, 2, 3, 8}, 9}, {{8, 9, 10, 12}, 12}, {{1, 2, 4, 5}, 7}};
  return cases;
}

bool IsSet(uint8_t a, uint8_t b, uint8_t c) {
  std::array<uint8_t, 3> s{a, b, c};
  std::sort(s.begin(), s.end());
  if (s[0] == s[2]) return s[0] == 7 || s[0] == 14;
  return (s == std::array<uint8_t, 3>{1, 2, 3}) || (s == std::array<uint8_t, 3>{8, 9, 10}) ||
         (s == std::array<uint8_t, 3>{4, 5, 6}) || (s == std::array<uint8_t, 3>{11, 12, 13});
}

// Every three of the five as the set, the other two as the pair.
bool NaiveTileWin(const hobb::TTileHand& hand, uint8_t c) {
  std::array<uint8_t, 5> p{hand[0], hand[1], hand[2], hand[3], c};
  std::sort(p.begin(), p.end());
  if (p[0] == p[4]) return p[0] == 7 || p[0] == 14;
  for (int s : {7, 14})
    if (std::count(p.begin(), p.end(), s) == 4) return false;
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      for (int d = b + 1; d < 5; ++d) {
        if (!IsSet(p[a], p[b], p[d])) continue;
        std::array<uint8_t, 2> rest{};
        int k = 0;
        for (int i = 0; i < 5; ++i)
          if (i != a && i != b && i != d) rest[static_cast<size_t>(k++)] = p[i];
        if (rest[0] == rest[1] || (rest[0] == 1 && rest[1] == 8)) return true;
      }
  return false;
}

const std::vector<std::vector<uint8_t>>& CardCases() {
  static const std::vector<std::vector<uint8_t>> cases = {{3},
                                                          {20, 46},
                                                          {20, 33},
                                                          {2, 16, 30, 44, 6},
                                                          {10, 24, 38, 52, 1},
                                                          {1, 15, 29, 43, 31},
                                                          {9, 22, 35, 48, 29},
                                                          {1, 14, 27, 44, 31},
                                                          {3, 4, 5, 6, 7},
                                                          {3, 4, 5, 6, 9},
                                                          {11, 25, 39, 1, 15},
                                                          {3, 16, 5, 31, 9}};
  return cases;
}

// The kind by sorting the ranks and comparing them, kind after kind.
uint8_t NaiveCardKind(const std::vector<uint8_t>& codes) {
  std::vector<int> r;
  for (uint8_t c : codes) r.push_back((c - 1) % 13 + 1);
  std::sort(r.begin(), r.end());
  if (r.size() == 1) return 1;
  if (r.size() == 2) return r[0] == r[1] ? 2 : 0;
  if (r.size() != 5) return 0;
  if (r[0] == r[3] || r[1] == r[4]) return 5;
  if ((r[0] == r[2] && r[3] == r[4]) || (r[0] == r[1] && r[2] == r[4])) return 4;
  const bool royal = r == std::vector<int>{1, 10, 11, 12, 13};
  bool run = true;
  for (size_t i = 1; i < 5; ++i) run = run && r[i] == r[i - 1] + 1;
  if (!royal && !run) return 0;
  bool flush = true;
  for (uint8_t c : codes) flush = flush && (c - 1) / 13 == (codes[0] - 1) / 13;
  return flush ? 6 : 3;
}

void BM_IsWinningHand(benchmark::State& state) {
  int wins = 0;
  for (auto _ : state)
    for (const TTileCase& c : TileCases()) wins += hobb::IsWinningHand(c.Hand, c.Candidate);
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * TileCases().size()));
}

void BM_NaiveTileWin(benchmark::State& state) {
  int wins = 0;
  for (auto _ : state)
    for (const TTileCase& c : TileCases()) wins += NaiveTileWin(c.Hand, c.Candidate);
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * TileCases().size()));
}

// The limit of the win test: one bit of a table of every hand of codes
// 1..14 in the order given (the answers of the client's test, taken before
// the timing), so a look-up is an index and a load.
struct TileWinTable {
  static size_t Index(const hobb::TTileHand& h, uint8_t c) {
    size_t at = 0;
    for (uint8_t v : h) at = at * 14 + static_cast<size_t>(v - 1);
    return at * 14 + static_cast<size_t>(c - 1);
  }
  TileWinTable() : bits(14 * 14 * 14 * 14 * 14) {
    hobb::TTileHand h{};
    for (h[0] = 1; h[0] <= 14; ++h[0])
      for (h[1] = 1; h[1] <= 14; ++h[1])
        for (h[2] = 1; h[2] <= 14; ++h[2])
          for (h[3] = 1; h[3] <= 14; ++h[3])
            for (uint8_t c = 1; c <= 14; ++c) bits[Index(h, c)] = hobb::IsWinningHand(h, c);
  }
  std::vector<bool> bits;
};

void BM_TileWinTable(benchmark::State& state) {
  static const TileWinTable table;
  for (const TTileCase& c : TileCases())
    if (table.bits[TileWinTable::Index(c.Hand, c.Candidate)] !=
        hobb::IsWinningHand(c.Hand, c.Candidate)) {
      state.SkipWithError("the table and the win test disagree");
      return;
    }
  int wins = 0;
  for (auto _ : state)
    for (const TTileCase& c : TileCases())
      wins += table.bits[TileWinTable::Index(c.Hand, c.Candidate)];
  benchmark::DoNotOptimize(wins);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * TileCases().size()));
}

void BM_ClassifyCards(benchmark::State& state) {
  int kinds = 0;
  for (auto _ : state)
    for (const auto& c : CardCases()) kinds += hobb::ClassifyCards(c).Kind;
  benchmark::DoNotOptimize(kinds);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * CardCases().size()));
}

void BM_NaiveCardKind(benchmark::State& state) {
  int kinds = 0;
  for (auto _ : state)
    for (const auto& c : CardCases()) kinds += NaiveCardKind(c);
  benchmark::DoNotOptimize(kinds);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * CardCases().size()));
}

BENCHMARK(BM_IsWinningHand);
BENCHMARK(BM_NaiveTileWin);
BENCHMARK(BM_TileWinTable);
BENCHMARK(BM_ClassifyCards);
BENCHMARK(BM_NaiveCardKind);

}  // namespace
