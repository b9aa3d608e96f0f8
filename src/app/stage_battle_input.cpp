// Whether a battle runs, as the stage's own hot keys ask it: the battle
// controller's answer. (The battle screen's input itself is the battle
// area's, handed to the window manager at registration.)
#include "app/stage_ctrl.h"
#include "scene/battle_view_service.h"

bool Tqel_StageCtrl::InBattle() const {
  return qel_BattleViewService && qel_BattleViewService->InBattle();
}
