#pragma once
// The headquarters siege through the competitions family (message 169):
// the own role's siege grid of placed objects and cell states, the
// besieged headquarters' buildings with their life (the battle's zone
// objects, rebuilt from the stored layout the message names), a player's
// placing action and the boss's action of a siege battle.
#include <cstdint>

#include "world/role/siege_grid.h"

class TClientRegistry;

// The placing action's effect, and the boss action's effect by the siege
// map (map mod 100, 1..8); 0 for a map without one.
inline constexpr int32_t kPlacingEffect = 112901;
int32_t SiegeBossEffect(int32_t battleMap);

// Sub-codes 55, 57, 58, 60, 72, 73 and 75 of message 169.
void RegisterSiegeMessages(TClientRegistry& registry);
