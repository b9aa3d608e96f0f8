// The battle state's entry and exit (creating and freeing the whole state,
// tens of megabytes, most of it the cell grid) beside a memset of a block of
// the same size as the limit; and one battle frame of 500 units (the
// controller's tick and a merge of both unit tables, resting and scrolling)
// beside a memcpy of the two tables, with the allocations counted during the
// frames (goal: none).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "counting_new.h"

namespace {

void BM_BattleEntryAndExit(benchmark::State& state) {
  for (auto _ : state) {
    auto f = std::make_unique<TZarn_Fight>();
    benchmark::DoNotOptimize(f.get());
    benchmark::ClobberMemory();
    f.reset();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(sizeof(TZarn_Fight)));
}
BENCHMARK(BM_BattleEntryAndExit)->Unit(benchmark::kMillisecond);

void BM_BattleStateMemset(benchmark::State& state) {
  for (auto _ : state) {
    auto block = std::unique_ptr<char[]>(new char[sizeof(TZarn_Fight)]);
    benchmark::DoNotOptimize(block.get());
    std::memset(block.get(), 0, sizeof(TZarn_Fight));
    benchmark::ClobberMemory();
    benchmark::DoNotOptimize(block[sizeof(TZarn_Fight) - 1]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(sizeof(TZarn_Fight)));
}
BENCHMARK(BM_BattleStateMemset)->Unit(benchmark::kMillisecond);

// state.range(0): 1 = the mouse on the left edge scrolls the view every
// frame (every cell's screen point is refreshed), 0 = the mouse rests.
void BM_Battle500UnitFrame(benchmark::State& state) {
  Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
  Zarn().EnterBattle();
  Zarn().FUnitsPending = false;
  Zarn().FFieldLoaded = true;
  TZarn_Fight& f = *ZarnFight;
  for (int m = 0; m < 60; ++m)
    for (int n = 0; n < 60; ++n) f.Area(m, n).InArea = 1;
  f.FFieldWidth = 3000;
  f.FFieldHeight = 1600;
  f.ResetForEntry(5);
  f.ComputeCellPositions();
  f.FSide1Count = f.FSide2Count = kBattleUnitSlots;
  for (int i = 0; i < kBattleUnitSlots; ++i) {
    f.FSide1Units[i].Active = f.FSide2Units[i].Active = 1;
    f.FSide1Units[i].ID = i;
    f.FSide2Units[i].ID = 100000000 + i;
  }
  const bool scrolling = state.range(0) != 0;
  f.FMouseX = scrolling ? 0 : 400;
  const int64_t before = g_allocations.load();
  for (auto _ : state) {
    Zarn().TickBattle();
    f.MergeUnitLists();
    if (scrolling && f.FViewX >= 0) f.FViewX = -1000;
  }
  state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
  Zarn().LeaveBattle();
}
BENCHMARK(BM_Battle500UnitFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Battle500UnitCopy(benchmark::State& state) {
  auto fight = std::make_unique<TZarn_Fight>();
  for (auto _ : state) {
    std::memcpy(fight->FAllUnits, fight->FSide1Units, sizeof fight->FSide1Units);
    std::memcpy(fight->FAllUnits + kBattleUnitSlots, fight->FSide2Units, sizeof fight->FSide2Units);
    benchmark::DoNotOptimize(fight->FAllUnits);
  }
}
BENCHMARK(BM_Battle500UnitCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
