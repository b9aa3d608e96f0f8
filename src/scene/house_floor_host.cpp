// The scene's house-floor steps, answered by the installed house floors.
#include "scene/house_floor_host.h"

#include "scene/scene_ctrl.h"

THouseFloorHost* qel_HouseFloorHost = nullptr;

namespace {

bool IsHouseKind(uint8_t kind) {
  return kind == kSceneKindHouse || kind == kSceneKindHomeEdit;
}

}  // namespace

uint8_t Tqel_SceneCtrl::SelectHouseByMap(uint16_t map) {
  return qel_HouseFloorHost ? qel_HouseFloorHost->SelectHouseByMap(map) : 0;
}

void Tqel_SceneCtrl::LoadHouse(uint16_t map, uint8_t state) {
  if (qel_HouseFloorHost) qel_HouseFloorHost->LoadHouse(map, state);
}

// The headquarters drawers answer these for their own kinds when they come.
bool Tqel_SceneCtrl::FloorPlanSize(int32_t& width, int32_t& height) const {
  return IsHouseKind(FSceneKind) && qel_HouseFloorHost &&
         qel_HouseFloorHost->FloorPlanSize(width, height);
}

bool Tqel_SceneCtrl::FloorPlanBlocked(int32_t x, int32_t y) const {
  return IsHouseKind(FSceneKind) && qel_HouseFloorHost &&
         qel_HouseFloorHost->FloorPlanBlocked(x, y);
}

void Tqel_SceneCtrl::LayoutEditorClick() {
  if (FSceneKind == kSceneKindHomeEdit && qel_HouseFloorHost) qel_HouseFloorHost->EditorTick();
}
