// The battle's fields on a 60 x 60 area with terrain and rocks: the move
// field of radius 13, a path planned around a wall (the straight line
// blocked), the range field of reach 8 with shape 3 (radius 16); each beside
// a minimal breadth-first search over the same square and terrain (goal: the
// field within 1.5 times the search).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"

namespace {

TZarn_Fight& FieldBattle() {
  static bool ready = false;
  if (!ready) {
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    TZarn_Fight& f = *ZarnFight;
    for (int m = 0; m < 60; ++m)
      for (int n = 0; n < 60; ++n) {
        AreaCell& a = f.Area(m, n);
        a.InArea = 1;
        a.Terrain = static_cast<uint8_t>((m * 7 + n * 3) % 11 == 0 ? 99 : 1 + (m + n) % 3);
      }
    for (int m = 20; m < 40; ++m) f.Area(m, 33).Terrain = 99;  // the wall
    f.FFieldWidth = 6000;
    f.FFieldHeight = 2000;
    f.ResetForEntry(0);
    f.ComputeCellPositions();
    f.FSide1Count = 1;
    f.FSide1Units[0].Active = 1;
    f.FSide1Units[0].Side = 1;
    f.FSide1Units[0].MoveRange = 13;
    ready = true;
  }
  return *ZarnFight;
}

// The least a field could cost: a breadth-first search over the square of
// the radius, each cell once, four neighbours each, with the terrain added.
void MinimalSearch(const TZarn_Fight& f, int A, int B, int r, std::vector<uint16_t>& cost,
                   std::vector<int>& queue) {
  const int side = 2 * r + 1;
  cost.assign(static_cast<size_t>(side * side), 99);
  queue.clear();
  cost[static_cast<size_t>(r * side + r)] = 0;
  queue.push_back(r * side + r);
  for (size_t q = 0; q < queue.size(); ++q) {
    const int at = queue[q], i = at / side, j = at % side;
    static constexpr int kStep[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
    for (const auto& s : kStep) {
      const int ni = i + s[0], nj = j + s[1];
      if (ni < 0 || nj < 0 || ni >= side || nj >= side) continue;
      const int m = A - r + ni, n = B - r + nj;
      if (m < 0 || n < 0 || m > f.FGridSize || n > f.FGridSize || !f.Area(m, n).InArea) continue;
      uint16_t& c = cost[static_cast<size_t>(ni * side + nj)];
      if (c != 99) continue;
      c = static_cast<uint16_t>(cost[static_cast<size_t>(at)] + f.Area(m, n).Terrain);
      queue.push_back(ni * side + nj);
    }
  }
}

void BM_MoveFieldRadius13(benchmark::State& state) {
  TZarn_Fight& f = FieldBattle();
  for (auto _ : state) {
    f.BuildMoveField(30, 30, 1, 0, 13);
    benchmark::DoNotOptimize(f.Cell(30, 31).MoveSteps);
  }
}
BENCHMARK(BM_MoveFieldRadius13)->Unit(benchmark::kMicrosecond);

void BM_MinimalSearchRadius13(benchmark::State& state) {
  TZarn_Fight& f = FieldBattle();
  std::vector<uint16_t> cost;
  std::vector<int> queue;
  for (auto _ : state) {
    MinimalSearch(f, 30, 30, 13, cost, queue);
    benchmark::DoNotOptimize(cost.data());
  }
}
BENCHMARK(BM_MinimalSearchRadius13)->Unit(benchmark::kMicrosecond);

void BM_PlanPathAroundAWall(benchmark::State& state) {
  TZarn_Fight& f = FieldBattle();
  Human& own = f.FSide1Units[0];
  own.CellMajor = 30;
  own.CellMinor = 30;
  for (auto _ : state) {
    f.PlanPath(0, 30, 36, 30, 30, 1, 0);
    benchmark::DoNotOptimize(own.WaypointCount);
  }
}
BENCHMARK(BM_PlanPathAroundAWall)->Unit(benchmark::kMicrosecond);

void BM_RangeFieldReach8Shape3(benchmark::State& state) {
  TZarn_Fight& f = FieldBattle();
  for (auto _ : state) {
    f.BuildRangeField(30, 30, 1, 3, 8);
    benchmark::DoNotOptimize(f.Cell(30, 31).AttackSteps);
  }
}
BENCHMARK(BM_RangeFieldReach8Shape3)->Unit(benchmark::kMicrosecond);

void BM_MinimalSearchRadius16(benchmark::State& state) {
  TZarn_Fight& f = FieldBattle();
  std::vector<uint16_t> cost;
  std::vector<int> queue;
  for (auto _ : state) {
    MinimalSearch(f, 30, 30, 16, cost, queue);
    benchmark::DoNotOptimize(cost.data());
  }
}
BENCHMARK(BM_MinimalSearchRadius16)->Unit(benchmark::kMicrosecond);

}  // namespace
