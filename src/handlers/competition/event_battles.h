#pragma once
// The event battles' updates through the competitions family (message
// 169): the marked cells, the named effect timers of a player, the life of
// the units of both sides with the bosses' fixed life limits, and the end
// of every status of one side, the event values of the battle and of its
// controller, the event and side lists, the players' status kinds and
// titles, and mark lists 1 and 2. They write into the battle state and do
// nothing while no battle runs (the controller's values 1, 2 and 9 come at
// any time).
#include <cstdint>

class TClientRegistry;

// The fixed maximum life of a boss kind, 0 for a kind that keeps its own.
int32_t EventBossLifeLimit(int32_t kind);

// Sub-codes 25..30, 32, 40..42, 48, 49, 118, 119, 130..131, 152, 190, 191,
// 196, 197, 200..202 of message 169.
void RegisterEventBattles(TClientRegistry& registry);
