#pragma once
// A battle for the rules' tests: two unit tables of 250 records with their
// rule state and status counters, a type, a map and a unit count, installed
// as the rules host while the fake lives. The running program installs the
// battle state's own answers instead (battle/battle_rules_answers.cpp).
#include <array>
#include <string>

#include "platform/codepage.h"

#include "world/rules/battle_rules_host.h"
#include "world/world_services.h"

// A text of the tests in GBK.
inline std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

struct TFakeRulesUnit {
  bool Active = false;
  int32_t Id = 0;
  int32_t InnerPower = 0;
  uint8_t CellRow = 0;
  TUnitRuleState Rules;
  int16_t Status[28] = {};
};

class TFakeBattle : public TBattleRulesHost {
 public:
  bool BattleRunning() const override { return Running; }
  uint8_t BattleType() const override { return Type; }
  int32_t BattleMap() const override { return Map; }
  int32_t UnitCount() const override { return Count; }
  bool Unit(int side, int index, TRulesUnit& unit) override {
    if ((side != 1 && side != 2) || index < 0 || index >= kRulesUnitSlots) return false;
    TFakeRulesUnit& u = (side == 1 ? Side1 : Side2)[static_cast<size_t>(index)];
    unit = TRulesUnit{u.Active, u.Id, u.InnerPower, u.CellRow, &u.Rules, u.Status};
    return true;
  }
  bool WeaponFitsItem(int16_t) const override { return WeaponFits; }
  bool Entering(uint8_t& kind, int32_t& map) const override {
    kind = EnterKind;
    map = EnterMap;
    return true;
  }

  bool Running = true;
  uint8_t Type = 1;
  int32_t Map = 0;
  int32_t Count = 0;
  bool WeaponFits = true;
  uint8_t EnterKind = 0;
  int32_t EnterMap = 0;
  std::array<TFakeRulesUnit, kRulesUnitSlots> Side1{};
  std::array<TFakeRulesUnit, kRulesUnitSlots> Side2{};

 private:
  ServiceSlot<TBattleRulesHost> FSlot{qel_BattleRulesHost, this};
};
