// The world-map drawer's part of scene entry.
#include <string>

#include "scene/scene_ctrl.h"
#include "scene/world_map/pelk_draw.h"
#include "world/sea_service.h"

namespace {
constexpr int32_t kEntryTile = 48;
constexpr int32_t kEntrySubCell = 16;
}  // namespace

bool Tqel_SceneCtrl::LoadWorldMap(uint16_t map, int32_t& x, int32_t& y, int32_t& width,
                                  int32_t& height) {
  if (!qel_PelkDraw) return false;
  if (!qel_PelkDraw->LoadMap(std::to_string(map))) {
    ClearWorldMap();
    return false;
  }
  if (qel_PelkDraw->IsBlockedCell(x / kEntrySubCell, y / kEntrySubCell))
    qel_PelkDraw->RelocateFromBlocked(map, x, y);
  width = qel_PelkDraw->FW * kEntryTile;
  height = qel_PelkDraw->FH * kEntryTile;
  // The sailing own boat is placed at the own man, whom the view centres on.
  // A passenger's boat (an id not the own man's) is always sailing while he
  // is aboard, so it stands at him too; once he has left it (landing) the
  // ship is still at sea, and the view stays with the man on the new map.
  if (qel_SeaService) qel_SeaService->WorldMapLoaded(map);
  return true;
}

void Tqel_SceneCtrl::FreeWorldGroundTextures() {
  if (qel_PelkDraw) qel_PelkDraw->FreeGroundTextures();
}

void Tqel_SceneCtrl::ClearWorldMap() {
  if (qel_PelkDraw) qel_PelkDraw->ClearMap();
}
