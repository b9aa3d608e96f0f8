#pragma once
// The advanced life skills, as far as the own role uses them: two switches
// that stop the recovery tick's satiety and water decay, and the refresh of
// the advanced-skill windows after the role enters the world. The windows
// and the skills themselves come with the growth features.
#include <cstdint>

class Tquov_HighLevelSkill {
 public:
  void RefreshSkillList() { ++FRefreshCount; }
  void RefreshPermits() { ++FRefreshCount; }

  uint8_t FNoHunger = 0;  // 1: satiety does not drop
  uint8_t FNoThirst = 0;  // 1: water does not drop
  int FRefreshCount = 0;
};

// The advanced-skill state of the game stage, nil outside it.
extern Tquov_HighLevelSkill* qel_HighLevelSkill;
