#pragma once
// The battle state: it exists only while a battle runs, created when a
// battle is entered and freed when it is left, in the global ZarnFight.
// SEAM: the fields the element scene reads (battle type, battle kind, battle
// map); the grid, the units and their timers come with the battle rules.
#include <cstdint>

#include "scene/element_scene/element_scene_services.h"
#include "world/world_services.h"

class TZarn_Fight : public TBattleStateService {
 public:
  uint8_t BattleType() const override { return FBattleType; }
  uint8_t BattleKind() const override { return FBattleKind; }
  int32_t BattleMap() const override { return FBattleMap; }

  uint8_t FBattleType = 0;
  uint8_t FBattleKind = 0;
  int32_t FBattleMap = 0;

 private:
  ServiceSlot<TBattleStateService> FServiceSlot{qel_BattleStateService, this};
};

// The running battle; nil outside battles.
extern TZarn_Fight* ZarnFight;
