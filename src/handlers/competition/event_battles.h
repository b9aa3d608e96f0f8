#pragma once
// The event battles' updates through the competitions family (message
// 169): the marked cells, the named effect timers of a player, the life of
// the units of both sides with the bosses' fixed life limits, and the end
// of every status of one side, the event values of the battle and of its
// controller, the event and side lists, the players' status kinds and
// titles, and mark lists 1 and 2; the poison countdowns, the units'
// effects, the players' marks of the kill-count battles, the own event
// kind, the bosses' score tables and the team-hero battle's events. They
// write into the battle state and do nothing while no battle runs (the
// controller's values 1, 2 and 9, the command panel's battle mode and the
// hero mark come at any time).
#include <array>
#include <cstdint>
#include <string>

class TClientRegistry;

// What the event battles keep outside the battle, for the game stage: the
// marked cells' pairs, the kill-count battles' 80 player marks and the own
// mark value, the own event kind with its start, the team-hero battle's
// heroes (1..3; 0 the own entry) and the player who holds the hero mark.
// The effect start times are the battle controller's (TZarn).
struct TEventBattleState {
  struct TPlayerMark {
    int32_t Id = 0;
    uint8_t Kind = 0, C = 0, D = 0;
  };
  std::array<TPlayerMark, 80> FPlayerMarks{};
  // The marked cells' pairs (a, b) with their mark value, entries 1..12.
  struct TCellPair {
    uint16_t A = 0, B = 0;
    int32_t Value = 0;
  };
  std::array<TCellPair, 13> FCellPairs{};
  uint16_t FOwnMarkValue = 0;
  uint8_t FOwnEventKind = 0;
  uint32_t FOwnEventStart = 0;
  struct THero {
    int32_t Id = 0;
    std::string Name;  // GBK, at most 16 bytes
    uint16_t Value = 0;
  };
  std::array<THero, 4> FHeroes{};
  int32_t FMarkedPlayer = 0;
};

extern TEventBattleState qel_EventBattle;

// The fixed maximum life of a boss kind, 0 for a kind that keeps its own.
int32_t EventBossLifeLimit(int32_t kind);

// Sub-codes 25..32, 37, 38, 40..43, 45, 48, 49, 70, 118, 119, 130..132,
// 152, 189..191, 196, 197, 200..202 and 207 of message 169.
void RegisterEventBattles(TClientRegistry& registry);
