#pragma once
// The item picture cache as far as the widgets and the cursor use it: the
// 36 x 36 icon of an item drawn on the back surface, and the icon copied to
// the picture that travels with the mouse during a drag. Loading the
// pictures from the item archive comes with the cache's own work; until
// then the cache remembers what it was asked and draws nothing.
#include <cstdint>

class Tqel_DXSurItemDB {
 public:
  // The icon of the item at (x, y) of the back surface.
  void DrawItemIcon(int32_t x, int32_t y, uint16_t code, bool transparent);
  // Copies the item's icon into the picture that travels with the mouse.
  void SetCursorIcon(uint16_t code) { FCursorIconCode = code; }
  // Draws the travelling icon with its top-left at window point (x, y).
  void DrawCursorIcon(int32_t x, int32_t y);

  uint16_t FCursorIconCode = 0;
  // What the last draws asked for, until pictures are loaded.
  uint16_t FLastIconCode = 0;
  int32_t FLastCursorIconX = 0;
  int32_t FLastCursorIconY = 0;
  uint32_t FCursorIconDraws = 0;
};

// The one item picture cache; null outside the game stage.
extern Tqel_DXSurItemDB* qel_ItemPicDB;
