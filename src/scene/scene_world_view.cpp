// The scene's world steps that belong to the men in view and the map view:
// the men's tick, the camera, and the world's draw and overlay passes.
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

void Tqel_SceneCtrl::ViewOrigin(int32_t& x, int32_t& y) const {
  x = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  y = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
}

void Tqel_SceneCtrl::UpdateMen() {
  if (qel_Mans) qel_Mans->Tick();
}

void Tqel_SceneCtrl::FollowCamera() {
  // SEAM: at sea the sea's own point is followed; it comes with the sea.
  if (qel_MapCtrl && qel_Mans && qel_Mans->MyRole)
    qel_MapCtrl->FollowPoint(qel_Mans->MyRole->GetX(), qel_Mans->MyRole->GetY());
}

void Tqel_SceneCtrl::DrawMap() {
  if (qel_MapCtrl) qel_MapCtrl->DrawWorld();
}

void Tqel_SceneCtrl::DrawMapOverlay() {
  if (!qel_MapCtrl) return;
  qel_MapCtrl->DrawOverlays();
  qel_MapCtrl->DrawFightMarks();
  // SEAM: the label of the object under the mouse comes with the objects
  // that have one (followers, horses, corpses, coaches, ground items,
  // children, NPCs and monsters).
}
