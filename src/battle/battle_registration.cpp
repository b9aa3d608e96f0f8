// The battle registers its message routes here, and installs its controller
// as the scene's battle service (which the stage's input, the frame loop and
// the link ask), since the layers below cannot reach up to it.
#include "battle/battle_messages.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/client_registry.h"
#include "net/net_common.h"

void HandleBattleStateNotice(Tqel_StageCtrl&, int, TNetMsgReader&) {}

void RegisterBattle(TClientRegistry& registry) {
  qel_BattleViewService = &Zarn();
  registry.AddRoute(198, &HandleBattleMessage, "HandleBattleMessage");
  for (int code = 210; code <= 251; ++code)
    registry.AddRoute(static_cast<uint8_t>(code), &HandleBattleMessage, "HandleBattleMessage");
  registry.AddRoute(253, &HandleBattleMessage, "HandleBattleMessage");
}
