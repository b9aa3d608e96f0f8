// The world-map drawer's part of scene entry.
#include "scene/scene_ctrl.h"

// SEAM: the world-map drawer loads, relocates and clears its map once it
// is made with the game stage's managers.
bool Tqel_SceneCtrl::LoadWorldMap(uint16_t, int32_t&, int32_t&, int32_t&, int32_t&) {
  return false;
}

void Tqel_SceneCtrl::FreeWorldGroundTextures() {}

void Tqel_SceneCtrl::ClearWorldMap() {}
