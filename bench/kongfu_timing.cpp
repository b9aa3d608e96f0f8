// The battle's action time for 250 units over 60 frames: each unit asks the
// duration of its action (an id of the timing table) at its speed step
// every frame, as the action wait does. Beside it: the same arithmetic over
// rows fetched by a plain array index (every id's row laid out in advance),
// the least a search-free lookup can cost.
// Goal: no allocation, and within 3 times the array index.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "counting_new.h"
#include "world/rules/kongfu_timing.h"

namespace {

constexpr int kUnits = 250;
constexpr int kFrames = 60;
constexpr int32_t kInterval = 20;

struct Units {
  std::vector<int32_t> ids, steps;
  Units() {
    const int32_t rows = KongfuTimingCount();
    for (int u = 0; u < kUnits; ++u) {
      ids.push_back(KongfuTimingId((u * 7919) % rows));
      steps.push_back(static_cast<int32_t>((u * 3) % 11));
    }
  }
};

const Units& U() {
  static const Units u;
  return u;
}

void BM_GetActionDuration250UnitsSixtyFrames(benchmark::State& state) {
  const Units& u = U();
  int64_t allocations = 0;
  int64_t sum = 0;
  for (auto _ : state) {
    const int64_t before = g_allocations;
    for (int f = 0; f < kFrames; ++f)
      for (int i = 0; i < kUnits; ++i)
        sum += GetActionDuration(u.ids[static_cast<size_t>(i)], u.steps[static_cast<size_t>(i)],
                                 kInterval);
    allocations += g_allocations - before;
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * kUnits * kFrames);
}
BENCHMARK(BM_GetActionDuration250UnitsSixtyFrames)->Unit(benchmark::kMicrosecond);

// Every id's row at its own index, then the same duration formula.
struct IndexedRows {
  std::vector<KongfuTiming> byId;
  IndexedRows() {
    const int32_t rows = KongfuTimingCount();
    byId.resize(static_cast<size_t>(KongfuTimingId(rows - 1)) + 1);
    for (int32_t i = 0; i < rows; ++i) {
      const int32_t id = KongfuTimingId(i);
      KongfuTiming& t = byId[static_cast<size_t>(id)];
      GetKongfuTiming(id, t.FrameCount, t.Pace, t.TailFrames);
    }
  }
};

void BM_ArrayIndexOfTheSameRows(benchmark::State& state) {
  const Units& u = U();
  static const IndexedRows rows;
  const int32_t c = 1000 / (kInterval + 1);
  int64_t sum = 0;
  for (auto _ : state) {
    for (int f = 0; f < kFrames; ++f)
      for (int i = 0; i < kUnits; ++i) {
        const KongfuTiming& t = rows.byId[static_cast<size_t>(u.ids[static_cast<size_t>(i)])];
        const int32_t step = u.steps[static_cast<size_t>(i)];
        int32_t d = (t.FrameCount - t.TailFrames) * (c + std::abs(t.Pace - 20) * step / 10) +
                    (c + step * 30 / 10) * t.TailFrames;
        sum += d >= 65500 ? 65500 : d;
      }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kUnits * kFrames);
}
BENCHMARK(BM_ArrayIndexOfTheSameRows)->Unit(benchmark::kMicrosecond);

}  // namespace
