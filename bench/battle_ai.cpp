// One AI step of every side-2 unit of a full battle: 250 units on an
// 80 x 80 field with terrain and rocks, of which the 40 of the acting kind
// choose the own unit as their target and walk toward it (the move field,
// the step, the path). Beside it: a minimal A* from each acting unit to the
// own unit over the same grid and terrain, with its buffers made once.
// Goal: the step within 2 times the searches, and no allocation in either.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "battle_bench_field.h"
#include "counting_new.h"

namespace {

constexpr int kSide = 80;
constexpr int kUnits = 250, kActing = 40;
constexpr int kOwnMajor = 40, kOwnMinor = 40;
// The battle type in which only this kind acts, at every full gauge.
constexpr uint8_t kEveryTurnType = 29;
constexpr int32_t kActingKind = 60991;

struct TStart {
  int Major, Minor;
};
std::vector<TStart> g_starts;

TZarn_Fight& AIBattle() {
  static bool ready = false;
  if (ready) return *ZarnFight;
  TZarn_Fight& f = EnterBenchBattle(kSide, 8000, 2600, [](int m, int n) {
    return static_cast<uint8_t>((m * 7 + n * 3) % 13 == 0 ? 99 : 1 + (m + n) % 2);
  });
  f.Area(kOwnMajor, kOwnMinor).Terrain = 1;
  f.ResetForEntry(0);
  f.ComputeCellPositions();
  f.FBattleType = kEveryTurnType;
  f.FNpcAiHere = 1;
  Human& own = f.FSide1Units[0];
  own.Active = 1;
  own.ID = own.Kind = 7;
  own.Side = 1;
  own.Life = own.MaxLife = 1000;
  f.PlaceUnitOnCell(own, kOwnMajor, kOwnMinor, false);
  f.AddPresence(1, kOwnMajor, kOwnMinor, 1, 0);
  f.FSide1Count = 1;
  // The acting units on a ring 12..18 cells from the own unit, the others
  // further out.
  for (int i = 0; i < kUnits; ++i) {
    const int ring = i < kActing ? 12 + i % 7 : 22 + (i % 15);
    const int k = i * 7;
    int m = kOwnMajor + (k % (2 * ring + 1)) - ring;
    int n = kOwnMinor + ring - std::abs(m - kOwnMajor);
    if ((i & 1) != 0) n = kOwnMinor - (n - kOwnMinor);
    m = std::clamp(m, 0, kSide - 1);
    n = std::clamp(n, 0, kSide - 1);
    f.Area(m, n).Terrain = 1;
    g_starts.push_back({m, n});
    Human& u = f.FSide2Units[i];
    u.Active = 1;
    u.Kind = i < kActing ? kActingKind : 1234;
    u.ID = 100000000 + i * 100000 + u.Kind;
    u.Side = 2;
    u.Life = u.MaxLife = 800;
    u.MoveRange = 4;
    f.FSide2Count = static_cast<uint8_t>(i + 1);
    f.PlaceUnitOnCell(u, m, n, true);
    f.AddPresence(1, m, n, 2, 0);
    f.RefreshUnitAI(i);
  }
  f.MergeUnitLists();
  f.FUnitCount = static_cast<uint8_t>(std::min(1 + kUnits, 250));
  ready = true;
  return f;
}

// Puts every unit back on its start cell with a full gauge.
void ResetUnits(TZarn_Fight& f) {
  for (int i = 0; i < kUnits; ++i) {
    Human& u = f.FSide2Units[i];
    if (u.CellMajor != g_starts[static_cast<size_t>(i)].Major ||
        u.CellMinor != g_starts[static_cast<size_t>(i)].Minor) {
      f.RemovePresence(1, u.CellMajor, u.CellMinor, 2, 0);
      f.PlaceUnitOnCell(u, g_starts[static_cast<size_t>(i)].Major,
                        g_starts[static_cast<size_t>(i)].Minor, true);
      f.AddPresence(1, u.CellMajor, u.CellMinor, 2, 0);
    }
    u.Gauge = 35;
    u.ActionDone = 1;
    u.ActionState = 0;
    u.TargetIndex = -1;
    u.TargetKind = 0;
  }
  f.MergeUnitLists();
}

void BM_AIStep250Units40Acting(benchmark::State& state) {
  TZarn_Fight& f = AIBattle();
  int64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ResetUnits(f);
    const int64_t before = g_allocations;
    state.ResumeTiming();
    for (int i = 0; i < kUnits; ++i) f.RunUnitAI(i);
    state.PauseTiming();
    allocations += g_allocations - before;
    state.ResumeTiming();
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AIStep250Units40Acting)->Unit(benchmark::kMicrosecond);

// A minimal A*: four neighbours, the terrain as the cost of entering a
// cell, grid distance as the estimate, a binary heap of open cells.
struct TAStar {
  std::vector<uint16_t> Cost;
  std::vector<uint8_t> Closed;
  std::vector<std::pair<int, int>> Heap;  // (estimate, cell)
  TAStar() {
    Cost.resize(kSide * kSide);
    Closed.resize(kSide * kSide);
    Heap.reserve(kSide * kSide * 4);
  }
  int Search(const TZarn_Fight& f, int fromM, int fromN, int toM, int toN) {
    std::fill(Cost.begin(), Cost.end(), uint16_t{65535});
    std::fill(Closed.begin(), Closed.end(), uint8_t{0});
    Heap.clear();
    auto push = [&](int est, int cell) {
      Heap.emplace_back(-est, cell);
      std::push_heap(Heap.begin(), Heap.end());
    };
    Cost[static_cast<size_t>(fromM * kSide + fromN)] = 0;
    push(std::abs(fromM - toM) + std::abs(fromN - toN), fromM * kSide + fromN);
    while (!Heap.empty()) {
      std::pop_heap(Heap.begin(), Heap.end());
      const int cell = Heap.back().second;
      Heap.pop_back();
      if (Closed[static_cast<size_t>(cell)]) continue;
      Closed[static_cast<size_t>(cell)] = 1;
      const int m = cell / kSide, n = cell % kSide;
      if (m == toM && n == toN) return Cost[static_cast<size_t>(cell)];
      static constexpr int kStep[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
      for (const auto& s : kStep) {
        const int a = m + s[0], b = n + s[1];
        if (a < 0 || b < 0 || a >= kSide || b >= kSide) continue;
        const int t = f.Area(a, b).Terrain;
        if (t >= 99 && !(a == toM && b == toN)) continue;
        const int c = Cost[static_cast<size_t>(cell)] + t;
        uint16_t& old = Cost[static_cast<size_t>(a * kSide + b)];
        if (c >= old) continue;
        old = static_cast<uint16_t>(c);
        push(c + std::abs(a - toM) + std::abs(b - toN), a * kSide + b);
      }
    }
    return -1;
  }
};

void BM_MinimalAStarFrom40Units(benchmark::State& state) {
  TZarn_Fight& f = AIBattle();
  TAStar search;
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = g_allocations;
    int total = 0;
    for (int i = 0; i < kActing; ++i)
      total += search.Search(f, g_starts[static_cast<size_t>(i)].Major,
                             g_starts[static_cast<size_t>(i)].Minor, kOwnMajor, kOwnMinor);
    benchmark::DoNotOptimize(total);
    allocations += g_allocations - before;
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MinimalAStarFrom40Units)->Unit(benchmark::kMicrosecond);

}  // namespace
