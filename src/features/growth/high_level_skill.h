#pragma once
// The advanced life skills, as far as the own role uses them: two switches
// that stop the recovery tick's satiety and water decay, and the refresh of
// the advanced-skill windows after the role enters the world. SEAM: the windows
// and the skills themselves come with the growth features.
#include <cstdint>

#include "world/world_services.h"

class Tquov_HighLevelSkill : public TRoleSkillService {
 public:
  Tquov_HighLevelSkill() = default;
  Tquov_HighLevelSkill(const Tquov_HighLevelSkill&) = delete;
  Tquov_HighLevelSkill& operator=(const Tquov_HighLevelSkill&) = delete;

  void RefreshSkillList() { ++FRefreshCount; }
  void RefreshPermits() { ++FRefreshCount; }
  bool NoHunger() const override { return FNoHunger == 1; }
  bool NoThirst() const override { return FNoThirst == 1; }
  void RefreshSkills() override {
    RefreshSkillList();
    RefreshPermits();
  }

  uint8_t FNoHunger = 0;  // 1: satiety does not drop
  uint8_t FNoThirst = 0;  // 1: water does not drop
  int FRefreshCount = 0;

 private:
  ServiceSlot<TRoleSkillService> FServiceSlot{qel_RoleSkillService, this};
};

// The advanced-skill state of the game stage, nil outside it.
extern Tquov_HighLevelSkill* qel_HighLevelSkill;
