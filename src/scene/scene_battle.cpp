// The scene's battle steps: the battle area installs its controller and its
// battle state as services, and the scene asks them here.
#include "scene/battle_view_service.h"
#include "scene/element_scene/element_scene_services.h"
#include "scene/scene_ctrl.h"

TBattleViewService* qel_BattleViewService = nullptr;

bool Tqel_SceneCtrl::BattleStateExists() const {
  return qel_BattleStateService != nullptr;
}

int Tqel_SceneCtrl::BattleKind() const {
  return qel_BattleStateService ? qel_BattleStateService->BattleKind() : 0;
}

int Tqel_SceneCtrl::BattleMap() const {
  return qel_BattleStateService ? qel_BattleStateService->BattleMap() : 0;
}

void Tqel_SceneCtrl::TickBattle() {
  if (qel_BattleViewService) qel_BattleViewService->TickBattle();
}

bool Tqel_SceneCtrl::BattleOver() const {
  return qel_BattleViewService && qel_BattleViewService->BattleOver();
}

void Tqel_SceneCtrl::DrawBattle() {
  if (qel_BattleViewService) qel_BattleViewService->DrawBattle();
}

void Tqel_SceneCtrl::LeaveBattleView() {
  if (qel_BattleViewService) qel_BattleViewService->LeaveBattleView();
}
