// The team hero battle: its server message and the panel's service to the
// battle.
#include "features/herobattle/hero_battle_messages.h"
#include "gui/client_registry.h"

void RegisterHeroBattle(TClientRegistry& registry) {
  registry.AddRoute(252, &HandleHeroBattleMessage, "HandleHeroBattleMessage");
}
