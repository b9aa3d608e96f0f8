// The lotto's biggest smart wheel (one preferred number, nothing excluded:
// C(48, 5) = 1712304 groups) expanded by the worker and each group written
// as its list line, beside a plain six-level loop that writes the same
// lines; and one frame of the ticket while the worker runs: the groups
// handed over are taken and the list's visible rows written.
// Goals: the worker within 1.5x of the plain loop; a frame under 20 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "features/tablegames/lotto/lotto_wheel.h"

namespace {

LottoNumbers BenchUsable() {
  LottoNumbers usable;
  for (uint8_t n = 1; n <= 49; ++n)
    if (n != 30) usable.push_back(n);
  return usable;
}

void BM_WorkerWheelWithLines(benchmark::State& state) {
  const LottoNumbers usable = BenchUsable();
  size_t bytes = 0;
  for (auto _ : state) {
    TB_AddComposeNums worker;
    worker.FKind = kWheelSmart;
    worker.FFirst = {30};
    worker.FSecond = usable;
    worker.Resume();
    std::vector<LottoGroup> taken;
    bool ended = false;
    while (!ended) {
      taken.clear();
      ended = worker.TakeGroups(taken);
      for (const LottoGroup& g : taken) bytes += LottoGroupLine(g).size();
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * 1712304);
}
BENCHMARK(BM_WorkerWheelWithLines)->Unit(benchmark::kMillisecond);

void BM_PlainLoopWheelWithLines(benchmark::State& state) {
  const LottoNumbers u = BenchUsable();
  const size_t n = u.size();
  size_t bytes = 0;
  for (auto _ : state) {
    for (size_t a = 0; a < n; ++a)
      for (size_t b = a + 1; b < n; ++b)
        for (size_t c = b + 1; c < n; ++c)
          for (size_t d = c + 1; d < n; ++d)
            for (size_t e = d + 1; e < n; ++e)
              bytes += LottoGroupLine(LottoGroup{30, u[a], u[b], u[c], u[d], u[e]}).size();
  }
  benchmark::DoNotOptimize(bytes);
  state.SetItemsProcessed(state.iterations() * 1712304);
}
BENCHMARK(BM_PlainLoopWheelWithLines)->Unit(benchmark::kMillisecond);

// One frame while the worker runs: take what it handed over into the list
// and write the eighteen rows shown.
void BM_TicketFrameWhileTheWorkerRuns(benchmark::State& state) {
  const LottoNumbers usable = BenchUsable();
  auto worker = std::make_unique<TB_AddComposeNums>();
  std::vector<LottoGroup> list;
  list.reserve(1712304);
  const auto start = [&] {
    worker = std::make_unique<TB_AddComposeNums>();
    worker->FKind = kWheelSmart;
    worker->FFirst = {30};
    worker->FSecond = usable;
    list.clear();
    worker->Resume();
  };
  start();
  std::vector<LottoGroup> taken;
  size_t bytes = 0;
  for (auto _ : state) {
    taken.clear();
    if (worker->TakeGroups(taken)) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    list.insert(list.end(), taken.begin(), taken.end());
    for (size_t i = 0; i < 18 && i < list.size(); ++i) bytes += LottoGroupLine(list[i]).size();
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_TicketFrameWhileTheWorkerRuns)->Unit(benchmark::kMicrosecond);

}  // namespace
