// The battle's message codes.
#include "battle/battle_messages.h"
#include "gui/client_registry.h"
#include "net/net_common.h"

void ForwardBattleMessage(Tqel_StageCtrl&, int, TNetMsgReader&) {}

void HandleBattleStateNotice(Tqel_StageCtrl&, int, TNetMsgReader&) {}

void RegisterBattle(TClientRegistry& registry) {
  registry.AddRoute(198, &ForwardBattleMessage, "ForwardBattleMessage");
  for (int code = 210; code <= 251; ++code)
    registry.AddRoute(static_cast<uint8_t>(code), &ForwardBattleMessage, "ForwardBattleMessage");
  registry.AddRoute(253, &ForwardBattleMessage, "ForwardBattleMessage");
}
