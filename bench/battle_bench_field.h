#pragma once
// The battle the battle benchmarks run in: entered through the controller,
// on a square field of `side` cells whose terrain a function gives.
#include <cstdint>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"

template <typename Terrain>
TZarn_Fight& EnterBenchBattle(int side, int32_t width, int32_t height, Terrain terrain) {
  Zarn().FreeMemoryBytes = [] { return int64_t{1} << 32; };
  Zarn().EnterBattle();
  Zarn().FUnitsPending = false;
  TZarn_Fight& f = *ZarnFight;
  for (int m = 0; m < side; ++m)
    for (int n = 0; n < side; ++n) {
      AreaCell& a = f.Area(m, n);
      a.InArea = 1;
      a.Terrain = terrain(m, n);
    }
  f.FFieldWidth = width;
  f.FFieldHeight = height;
  return f;
}
