#pragma once
// The event battles' updates through the competitions family (message
// 169): the marked cells, the named effect timers of a player, the life of
// the units of both sides with the bosses' fixed life limits, and the end
// of every status of one side. They write into the battle
// state and do nothing while no battle runs.
#include <cstdint>

class TClientRegistry;

// The fixed maximum life of a boss kind, 0 for a kind that keeps its own.
int32_t EventBossLifeLimit(int32_t kind);

// Sub-codes 25, 26, 28, 30, 40, 42, 196 and 197 of message 169.
void RegisterEventBattles(TClientRegistry& registry);
