// The battle as it is played. A mouse move over the hover threshold with an
// armed thrown weapon of reach 8 and an area of radius 2: the hovered cell is found,
// the area highlight is marked over the 17 x 17 square around the own unit
// and the range flags are set; beside one plain scan of that square that
// tests each cell's distance (goal: within 3 times). The gauges and the
// action playback of 500 units for one step, with the allocations counted
// (goal: none), beside a bare loop over the same units.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "counting_new.h"
#include "foundation/util/frame_clock.h"
#include "net/qel_commute.h"

namespace {

constexpr int kReach = 8;

// A 60 x 60 open field, the own unit in its middle with an armed attack.
TZarn_Fight& AimingBattle() {
  static bool ready = false;
  if (!ready) {
    Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    Zarn().FFieldLoaded = true;
    TZarn_Fight& f = *ZarnFight;
    for (int m = 0; m < 60; ++m)
      for (int n = 0; n < 60; ++n) {
        f.Area(m, n).InArea = 1;
        f.Area(m, n).Terrain = 1;
      }
    f.FFieldWidth = 6000;
    f.FFieldHeight = 2000;
    f.ResetForEntry(1);
    f.FBattleType = 1;
    f.ComputeCellPositions();
    f.FSide1Count = 1;
    Human& own = f.FSide1Units[0];
    own.Active = 1;
    own.Side = 1;
    own.ActionDone = 1;
    f.PlaceUnitOnCell(own, 30, 30, false);
    f.FSide2Count = 20;
    for (int i = 0; i < 20; ++i) {
      Human& u = f.FSide2Units[i];
      u.Active = 1;
      u.Side = 2;
      u.Life = 100;
      f.PlaceUnitOnCell(u, 24 + (i % 5) * 3, 24 + (i / 5) * 3, true);
    }
    f.MergeUnitLists();
    // A thrown weapon: it reaches 8 cells and covers 2 around the target.
    f.FActiveCommand = 4;
    own.AttackRange = kReach;
    own.AreaRadius = 2;
    own.RangeShape = 0;
    f.BuildRangeField(own.CellMajor, own.CellMinor, own.Side, own.RangeShape, own.AttackRange);
    f.RefreshHighlights(2, 0);
    ready = true;
  }
  return *ZarnFight;
}

void BM_BattleMouseMoveAreaHighlight(benchmark::State& state) {
  TZarn_Fight& f = AimingBattle();
  const BattleCell& a = f.Cell(30, 33);
  const BattleCell& b = f.Cell(33, 30);
  int k = 0;
  for (auto _ : state) {
    // Two cells three apart: every move passes the threshold and changes
    // the hovered cell.
    const BattleCell& c = (++k & 1) ? a : b;
    f.MouseMove(c.ScreenX + 48, c.ScreenY + 16);
    benchmark::DoNotOptimize(f.FHoverMajor);
  }
}
BENCHMARK(BM_BattleMouseMoveAreaHighlight)->Unit(benchmark::kMicrosecond);

// One scan of the same square: each cell read once and its distance to the
// hovered cell tested, the result written back.
void BM_ScanOfTheSquare(benchmark::State& state) {
  TZarn_Fight& f = AimingBattle();
  int k = 0;
  for (auto _ : state) {
    const int hm = (++k & 1) ? 30 : 33, hn = (k & 1) ? 33 : 30;
    for (int m = 30 - kReach; m <= 30 + kReach; ++m)
      for (int n = 30 - kReach; n <= 30 + kReach; ++n) {
        BattleCell& c = f.Cell(m, n);
        c.AreaMark = static_cast<uint8_t>(f.Area(m, n).InArea && c.AttackMark &&
                                          std::abs(m - hm) + std::abs(n - hn) <= 2);
      }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScanOfTheSquare)->Unit(benchmark::kMicrosecond);

// 500 units acting: each step fills the gauges and plays a frame of every
// unit's action.
TZarn_Fight& CrowdedBattle() {
  TZarn_Fight& f = AimingBattle();
  f.FSide1Count = f.FSide2Count = kBattleUnitSlots;
  for (int i = 0; i < kBattleUnitSlots; ++i)
    for (Human* u : {&f.FSide1Units[i], &f.FSide2Units[i]}) {
      u->Active = 1;
      u->Speed = 20 + i % 7;
      u->ActionCode = 800101;
    }
  return f;
}

void BM_Battle500UnitGaugesAndPlayback(benchmark::State& state) {
  TZarn_Fight& f = CrowdedBattle();
  static Tqel_Commute link;
  link.FConnected = true;
  Tqel_Commute* saved = qel_Commute;
  qel_Commute = &link;
  const int64_t before = g_allocations.load();
  int step = 0;
  for (auto _ : state) {
    // Every unit starts an action every 40 steps, so all phases are played;
    // no order goes out (no sender), as on a link that is busy.
    if (++step % 40 == 0)
      for (int i = 0; i < kBattleUnitSlots; ++i) {
        f.FSide1Units[i].ActionPhase = f.FSide2Units[i].ActionPhase = 1;
        f.FSide1Units[i].ArtNameStep = f.FSide2Units[i].ArtNameStep = 0;
      }
    f.FillGauges();
    f.PlayActions(true);
    benchmark::DoNotOptimize(f.FFrameTotal);
  }
  state.counters["allocations"] = static_cast<double>(g_allocations.load() - before);
  qel_Commute = saved;
}
BENCHMARK(BM_Battle500UnitGaugesAndPlayback)->Unit(benchmark::kMicrosecond);

// The bare work of the same step: each unit's gauge and frame counter
// stepped in a plain loop.
void BM_Bare500UnitSteps(benchmark::State& state) {
  TZarn_Fight& f = CrowdedBattle();
  for (auto _ : state) {
    for (int i = 0; i < kBattleUnitSlots; ++i)
      for (Human* u : {&f.FSide1Units[i], &f.FSide2Units[i]}) {
        if (!u->Active) continue;
        u->Gauge = static_cast<uint8_t>(u->Gauge >= 35 ? 35 : u->Gauge + 1);
        u->ActionCounter = u->ActionCounter >= 8 ? 0 : u->ActionCounter + 1;
      }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Bare500UnitSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
