#pragma once
// The own role's siege grid, cells [major][minor] with both in 0..150: the
// kind of object the role placed on the cell (0 none) and its state byte.
// The siege messages fill it; the battle keeps the own unit off a cell
// with a placed object. It lives for the game stage.
#include <array>
#include <cstdint>

struct TSiegeGrid {
  static constexpr int kSize = 151;
  struct TCell {
    uint8_t Object = 0, State = 0;
  };
  std::array<std::array<TCell, kSize>, kSize> FCells{};
};

extern TSiegeGrid qel_SiegeGrid;
