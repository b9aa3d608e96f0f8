// The towers' tick of a zone battle with a full headquarters: 1500 zone
// objects, all towers, and 250 units on a 100 x 100 field, the attackers
// within reach of some towers. Each tower draws whether it fires this tick
// and, when it does, picks its target. Beside it: the same 1500 draws and
// kind tests alone, the least a tick over the table can cost.
// Goal: no allocation, and the tick within 5 times the bare draws (each
// shot scans the 250 units on top of the pass).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "battle/battle_util.h"
#include "battle/battle_zone_objects.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "battle_bench_field.h"
#include "counting_new.h"

namespace {

constexpr int kSide = 100;
constexpr int kObjects = 1500;
constexpr int kUnits = 250;

TZarn_Fight& TowerBattle() {
  static bool ready = false;
  if (ready) return *ZarnFight;
  TZarn_Fight& f = EnterBenchBattle(kSide, 9600, 3200, [](int, int) { return uint8_t{1}; });
  f.ResetForEntry(0);
  f.ComputeCellPositions();
  f.FBattleType = 5;
  f.FBattleMap = 100;
  f.FNpcAiHere = 1;
  // The towers over the besieged half of the field (majors 0..49).
  f.FZoneObjectCount = kObjects;
  f.FTowerCount = kObjects;
  for (int i = 0; i < kObjects; ++i) {
    ZoneObject& o = f.FZoneObjects[static_cast<size_t>(i)];
    o.Present = 1;
    o.Kind = static_cast<uint16_t>(i % 2 == 0 ? 45023 : 45025);
    o.PieceKind = 60;
    o.Side = 1;
    o.AnchorMajor = static_cast<uint16_t>(1 + (i * 7) % 49);
    o.AnchorMinor = static_cast<uint16_t>(1 + (i * 13) % 98);
  }
  // The attackers (side 2) stand across the middle, the defenders behind.
  for (int i = 0; i < kUnits; ++i) {
    Human& u = i < kUnits / 2 ? f.FSide1Units[i] : f.FSide2Units[i - kUnits / 2];
    u.Active = 1;
    u.Side = static_cast<uint8_t>(i < kUnits / 2 ? 1 : 2);
    u.ID = 1000 + i;
    u.Life = u.MaxLife = 500;
    const int major = i < kUnits / 2 ? (i * 3) % 40 : 40 + (i * 11) % 30;
    f.PlaceUnitOnCell(u, major, (i * 17) % kSide, u.Side == 2);
  }
  f.FSide1Count = kUnits / 2;
  f.FSide2Count = kUnits / 2;
  f.MergeUnitLists();
  f.FUnitCount = static_cast<uint8_t>(kUnits);
  ready = true;
  return f;
}

void BM_TowerTick1500Objects(benchmark::State& state) {
  TZarn_Fight& f = TowerBattle();
  int64_t allocations = 0;
  int64_t shots = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (ZoneObject& o : f.FZoneObjects) o.OrderState = 0;
    const int64_t before = g_allocations;
    state.ResumeTiming();
    f.TowerTick();
    state.PauseTiming();
    allocations += g_allocations - before;
    for (int i = 0; i < kObjects; ++i) shots += f.FZoneObjects[static_cast<size_t>(i)].OrderState;
    state.ResumeTiming();
  }
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["shots"] =
      benchmark::Counter(static_cast<double>(shots / 2), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TowerTick1500Objects)->Unit(benchmark::kMicrosecond);

// The bare pass: one draw and one kind test per object.
void BM_BareDrawsOver1500Objects(benchmark::State& state) {
  TZarn_Fight& f = TowerBattle();
  uint32_t seed = 0x9E3779B9u;
  for (auto _ : state) {
    int fired = 0;
    for (int i = 0; i < kObjects; ++i) {
      const ZoneObject& o = f.FZoneObjects[static_cast<size_t>(i)];
      if (!zoneobjects::IsTowerKind(o.Kind) || o.OrderState != 0) continue;
      if (battleutil::NextXorShift(seed) % static_cast<uint32_t>(kObjects / 10 + 8) == 0) ++fired;
    }
    benchmark::DoNotOptimize(fired);
  }
}
BENCHMARK(BM_BareDrawsOver1500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
