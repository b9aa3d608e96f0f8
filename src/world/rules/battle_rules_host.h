#pragma once
// What the battle rules read and write of a running battle. The battle state
// lives above the world, so it answers through this interface while it is
// installed; with nothing installed, or while no battle runs, every rule
// sees "no battle".
#include <cstdint>

// The per-unit state the rules set for the battle view: the unit's switch
// (0 off, 1 on, 2 held) and its four mark groups.
struct TUnitMarkGroup {
  uint8_t On = 0;
  uint8_t Kind = 0;
  uint8_t Picture = 0;
};

struct TUnitRuleState {
  uint8_t Toggle = 0;
  TUnitMarkGroup Marks[4];   // groups 1..4 at [0..3]
  int32_t MarkValue[4] = {};
  int32_t MarkStart[4] = {};
};

// One unit as the rules see it; Rules and Status point into the unit record
// and stay valid until the battle changes.
struct TRulesUnit {
  bool Active = false;
  int32_t Id = 0;
  int32_t InnerPower = 0;
  uint8_t CellRow = 0;
  TUnitRuleState* Rules = nullptr;
  int16_t* Status = nullptr;  // counters 0..27
};

constexpr int kRulesUnitSlots = 250;

class TBattleRulesHost {
 public:
  virtual ~TBattleRulesHost() = default;
  virtual bool BattleRunning() const { return false; }
  virtual uint8_t BattleType() const { return 0; }
  virtual int32_t BattleMap() const { return 0; }
  virtual int32_t UnitCount() const { return 0; }
  // Side 1 or 2, index 0..249; false for anything outside the tables.
  virtual bool Unit(int /*side*/, int /*index*/, TRulesUnit& /*unit*/) { return false; }
  // The battle's weapon test for a special-art item.
  virtual bool WeaponFitsItem(int16_t /*code*/) const { return true; }
  // The battle controller is entering a battle: its kind and battle map.
  virtual bool Entering(uint8_t& /*kind*/, int32_t& /*map*/) const { return false; }
};

extern TBattleRulesHost* qel_BattleRulesHost;
