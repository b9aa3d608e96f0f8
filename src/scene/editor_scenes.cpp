#include "scene/editor_scenes.h"

#include "scene/house_floor_host.h"
#include "scene/scene_ctrl.h"

TEditorScene* qel_LightBuilderScene = nullptr;
TEditorScene* qel_LightPreviewScene = nullptr;
TEditorScene* qel_ShipYardScene = nullptr;

void Tqel_SceneCtrl::LightBuilderTick() {
  if (qel_LightBuilderScene) qel_LightBuilderScene->Tick();
}

void Tqel_SceneCtrl::ShipEditorTick() {
  if (qel_ShipYardScene) qel_ShipYardScene->Tick();
}

void Tqel_SceneCtrl::DrawEditor() {
  TEditorScene* scene = nullptr;
  if (FSceneKind == kSceneKindShipEditor) scene = qel_ShipYardScene;
  if (FSceneKind == kSceneKindLightBuilder) scene = qel_LightBuilderScene;
  if (FSceneKind == kSceneKindLightPreview) scene = qel_LightPreviewScene;
  if (scene) scene->Draw();
  if (FSceneKind == kSceneKindHomeEdit && qel_HouseFloorHost) qel_HouseFloorHost->DrawEditor();
  if (FSceneKind == kSceneKindHeadquartersEdit && qel_HouseFloorHost)
    qel_HouseFloorHost->DrawHeadquartersEditor();
}
