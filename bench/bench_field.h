#pragma once
// The open field the crowd benchmarks walk on: a wall every 7th cell of
// every 5th row, so that paths turn and some free spots are walled.
#include <cstdint>

#include "world/map_view/map_drawer.h"

class BenchFieldDrawer : public TMapDrawer {
 public:
  bool IsBlockedCell(int32_t col, int32_t row) const override {
    return row % 5 == 0 && col % 7 == 3;
  }
};
