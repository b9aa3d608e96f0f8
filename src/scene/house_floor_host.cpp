// The scene's house-floor steps, answered by the installed house floors.
#include "scene/house_floor_host.h"

#include "scene/scene_ctrl.h"
#include "world/map_view/map_drawer.h"

THouseFloorHost* qel_HouseFloorHost = nullptr;

namespace {

bool IsHouseKind(uint8_t kind) {
  return kind == kSceneKindHouse || kind == kSceneKindHomeEdit;
}

bool IsHeadquartersKind(uint8_t kind) {
  return kind == kSceneKindHeadquarters || kind == kSceneKindHeadquartersEdit;
}

}  // namespace

uint8_t Tqel_SceneCtrl::SelectHouseByMap(uint16_t map) {
  return qel_HouseFloorHost ? qel_HouseFloorHost->SelectHouseByMap(map) : 0;
}

void Tqel_SceneCtrl::LoadHouse(uint16_t map, uint8_t state) {
  if (qel_HouseFloorHost) qel_HouseFloorHost->LoadHouse(map, state);
}

void Tqel_SceneCtrl::LoadHeadquarters(uint16_t map) {
  if (qel_HouseFloorHost) qel_HouseFloorHost->LoadHeadquarters(map);
}

bool Tqel_SceneCtrl::FloorPlanSize(int32_t& width, int32_t& height) const {
  if (!qel_HouseFloorHost) return false;
  if (IsHeadquartersKind(FSceneKind)) {
    TMapDrawer* d = qel_HouseFloorHost->HeadquartersDrawer();
    return d && d->MapSize(width, height);
  }
  return IsHouseKind(FSceneKind) && qel_HouseFloorHost->FloorPlanSize(width, height);
}

bool Tqel_SceneCtrl::FloorPlanBlocked(int32_t x, int32_t y) const {
  if (!qel_HouseFloorHost) return false;
  if (IsHeadquartersKind(FSceneKind)) {
    TMapDrawer* d = qel_HouseFloorHost->HeadquartersDrawer();
    if (!d) return false;
    int32_t u = 0, v = 0;
    d->MapToFloorCell(x, y, u, v);
    return d->IsFloorCellBlocked(u, v);
  }
  return IsHouseKind(FSceneKind) && qel_HouseFloorHost->FloorPlanBlocked(x, y);
}

void Tqel_SceneCtrl::LayoutEditorClick() {
  if (!qel_HouseFloorHost) return;
  if (FSceneKind == kSceneKindHomeEdit) qel_HouseFloorHost->EditorTick();
  if (FSceneKind == kSceneKindHeadquartersEdit) qel_HouseFloorHost->HeadquartersEditorTick();
}
