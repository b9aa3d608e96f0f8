// What the battle rules of the own role read of a running battle and of the
// self-created arts: the battle answers through the world's rules host while
// the program runs, since the rules live below it.
#include "battle/battle_rules_answers.h"

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "world/rules/battle_rules_host.h"
#include "world/rules/kongfu_timing.h"

namespace {

class TBattleRulesAnswers : public TBattleRulesHost {
 public:
  bool BattleRunning() const override { return ZarnFight != nullptr; }
  uint8_t BattleType() const override { return ZarnFight ? ZarnFight->FBattleType : uint8_t{0}; }
  int32_t BattleMap() const override { return ZarnFight ? ZarnFight->FBattleMap : 0; }
  int32_t UnitCount() const override { return ZarnFight ? ZarnFight->FUnitCount : 0; }
  bool Unit(int side, int index, TRulesUnit& unit) override {
    if (!ZarnFight || index < 0 || index >= kBattleUnitSlots || (side != 1 && side != 2))
      return false;
    Human& h = side == 1 ? ZarnFight->FSide1Units[index] : ZarnFight->FSide2Units[index];
    unit.Active = h.Active != 0;
    unit.Id = h.ID;
    unit.InnerPower = h.InnerPower;
    unit.CellRow = h.CellMajor;
    unit.Rules = &h.RuleState;
    unit.Status = h.Status;
    return true;
  }
  bool WeaponFitsItem(int16_t code) const override {
    return TZarn_Fight::DollFitsWeapon(static_cast<uint16_t>(code));
  }
  bool Entering(uint8_t& kind, int32_t& map) const override {
    kind = Zarn().FBattleKind;
    map = Zarn().FOpponent;
    return true;
  }
};

class TSelfMadeArts : public TSelfMadeArtService {
 public:
  bool SelfMadeArtMoves(uint16_t art, uint8_t (&moves)[4]) const override {
    for (const CustomSkillRecord& r : KFManager().FCustomSkills)
      if (r.Id == art) {
        for (int i = 0; i < 4; ++i) moves[i] = r.Lights[static_cast<size_t>(i)];
        return true;
      }
    return false;
  }
};

}  // namespace

void InstallBattleRulesAnswers() {
  static TBattleRulesAnswers battle;
  static TSelfMadeArts arts;
  qel_BattleRulesHost = &battle;
  qel_SelfMadeArtService = &arts;
}
