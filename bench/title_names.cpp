// The title over a man's head: the sect title of 200 men a frame (a tenth
// of them title holders, the others scanning the whole table in vain)
// beside a flat scan of the 119 title holders' ids for each man, which is
// the least any look-up by id must do without an index. The goal is within
// twice the flat scan.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "world/lists/sect_org_lists.h"

namespace {

constexpr int kMen = 200;

struct TitleBench {
  TitleBench() {
    // Every title position held; the men's ids are the holders' for every
    // tenth man and unknown otherwise.
    int32_t id = 100000;
    for (auto& row : sects.FTitleHolders)
      for (int32_t& holder : row) holder = id++;
    for (int i = 0; i < kMen; ++i)
      men[static_cast<size_t>(i)] = i % 10 == 0 ? 100000 + (i * 7) % 119 : 500000 + i;
  }
  Tqel_FactionManager sects;
  std::array<int32_t, kMen> men{};
};

TitleBench& Bench() {
  static TitleBench b;
  return b;
}

void BM_TitleNamesOfTwoHundredMen(benchmark::State& state) {
  TitleBench& b = Bench();
  size_t bytes = 0;
  for (auto _ : state) {
    for (int32_t man : b.men) bytes += b.sects.GetTitleName(man, 1).size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_TitleNamesOfTwoHundredMen);

void BM_FlatScanOfTheHoldersIds(benchmark::State& state) {
  TitleBench& b = Bench();
  std::array<int32_t, kSectTitleRows * kSectTitlePositions> flat{};
  size_t n = 0;
  for (const auto& row : b.sects.FTitleHolders)
    for (int32_t holder : row) flat[n++] = holder;
  int hits = 0;
  for (auto _ : state) {
    for (int32_t man : b.men)
      for (int32_t holder : flat)
        if (holder == man) {
          ++hits;
          break;
        }
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_FlatScanOfTheHoldersIds);

}  // namespace
