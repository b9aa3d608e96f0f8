#include "world/path/walk_cells.h"

#include "world/element_scene_view.h"
#include "world/map_view/map_drawer.h"
#include "world/world_services.h"

uint8_t WalkSceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

int32_t WalkCellSize(uint8_t kind) {
  if (kind == kWalkKindWorld) return kWorldWalkCell;
  if (kind == kWalkKindScene) return kSceneWalkCell;
  return 0;
}

bool IsWorldCellBlocked(int32_t col, int32_t row) {
  return qel_MapDrawer != nullptr && qel_MapDrawer->IsBlockedCell(col, row);
}

bool IsSceneCellBlocked(int32_t col, int32_t row) {
  // With no scene loaded every cell is blocked, as the scene view says.
  return qel_ElementSceneView == nullptr || qel_ElementSceneView->IsBlocked(row, col);
}

bool IsWalkCellBlocked(uint8_t kind, int32_t col, int32_t row) {
  if (kind == kWalkKindWorld) return IsWorldCellBlocked(col, row);
  if (kind == kWalkKindScene) return IsSceneCellBlocked(col, row);
  return false;
}
