// The battle screen's input: the window manager's routing asks the stage,
// and the stage hands it to the battle controller's service.
#include "app/stage_ctrl.h"
#include "scene/battle_view_service.h"

bool Tqel_StageCtrl::InBattle() const {
  return qel_BattleViewService && qel_BattleViewService->InBattle();
}

bool Tqel_StageCtrl::BattleMenuOpen() const {
  return qel_BattleViewService && qel_BattleViewService->BattleMenuOpen();
}

void Tqel_StageCtrl::BattlePress(int32_t x, int32_t y, int button) {
  if (qel_BattleViewService) qel_BattleViewService->BattlePress(x, y, button);
}

void Tqel_StageCtrl::BattleRelease(int32_t x, int32_t y, int button) {
  if (qel_BattleViewService) qel_BattleViewService->BattleRelease(x, y, button);
}

void Tqel_StageCtrl::BattleMove(int32_t x, int32_t y) {
  if (qel_BattleViewService) qel_BattleViewService->BattleMove(x, y);
}

void Tqel_StageCtrl::BattleKeyUp(uint16_t& key, TShiftState) {
  if (qel_BattleViewService) qel_BattleViewService->BattleKeyUp(key);
}
