#pragma once
// The walk cells of the scene shown now, as the path finders, the free-spot
// searches and the movers ask for them: 16-px cells of the world map
// (scene kind 0) and 20-px cells of element scenes (kind 1).
#include <cstdint>

constexpr uint8_t kWalkKindWorld = 0;
constexpr uint8_t kWalkKindScene = 1;
constexpr uint8_t kWalkKindHeadquarters = 6;
constexpr uint8_t kWalkKindHouse = 8;
constexpr int32_t kWorldWalkCell = 16;
constexpr int32_t kSceneWalkCell = 20;

// The scene kind shown now (0 with no scene).
uint8_t WalkSceneKind();
// 16 on the world map, 20 in element scenes, 0 elsewhere.
int32_t WalkCellSize(uint8_t kind);
// A world-map cell (column, row): outside the map or walled.
bool IsWorldCellBlocked(int32_t col, int32_t row);
// An element-scene cell (column, row): outside the scene or walled.
bool IsSceneCellBlocked(int32_t col, int32_t row);
// By scene kind: kind 0 or 1; any other kind blocks nothing.
bool IsWalkCellBlocked(uint8_t kind, int32_t col, int32_t row);
// A pixel to its cell: the division truncates towards zero.
inline int32_t PixelToCell(int32_t px, int32_t cell) {
  return px / cell;
}
