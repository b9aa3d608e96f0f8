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
  // SEAM: the no-hunger and porter flags are set by the advanced skills' service messages (185
  // sub-codes 12..40), not registered yet.
  bool NoHunger() const override { return FNoHunger == 1; }
  bool NoThirst() const override { return FNoThirst == 1; }
  void RefreshSkills() override {
    RefreshSkillList();
    RefreshPermits();
  }
  bool ServantHired() const override { return FServantHired; }
  void SetServantHired(bool hired) override { FServantHired = hired; }
  // SEAM: the porter is hired by the porter service's answer (185 sub-codes 12..40), not
  // registered yet.
  bool PorterHired() const override { return FPorterHired; }
  void ClearPorter() override {
    FPorterHired = false;
    FPorterStart = 0;
    for (TPorterEntry& e : FPorterTable) e = TPorterEntry{};
  }
  void SetPorterStorageMode(uint8_t mode) override { FPorterMode = mode; }
  // The advanced work's state: 1 stopped; 2 and 3 the farm's stages.
  uint8_t WorkState() const override { return FState; }
  void SetState(uint8_t state) override { FState = state; }
  // SEAM: the bonuses of the worn items are counted when the advanced
  // skills keep them; until then a recount is only noted.
  void RecalcEquipBonuses(bool /*flag*/) override { ++FEquipRecounts; }
  void RecalcRateBonuses(bool /*flag*/) override { ++FRateRecounts; }
  // SEAM: which advanced skill and level each tool and seed needs, the
  // prospecting and compose works and the work-target click come with the
  // advanced life skills; until then no tool or seed is allowed, and a
  // started work is only noted (its kind and level, the compose tool).
  bool HasToolSkill(uint16_t /*tool*/) const override { return false; }
  bool CanPlant(int32_t /*seed*/, uint8_t /*kind*/, uint8_t /*series*/) const override {
    return false;
  }
  void StartSkillWork(uint8_t kind, uint8_t level) override {
    FSkillWorkKind = kind;
    FSkillWorkLevel = level;
  }
  void PickWorkTarget() override { ++FWorkTargetPicks; }
  void BeginCompose(uint16_t code, uint16_t value, uint8_t grade) override {
    FComposeTool = {code, value, grade};
  }

  uint8_t PorterMode() const override { return FPorterHired ? FPorterMode : 0; }
  TPorterItem PorterItem(int index) const override {
    return index >= 0 && index < 3 ? FPorterTable[index] : TPorterItem{};
  }
  uint8_t OwlTrip() const override { return FOwlState; }
  void SetOwlTrip(uint8_t trip) override { FOwlState = trip; }
  bool StoveBusy() const override { return FStoveRunning != 0; }
  int32_t StoveRunning() const override { return FStoveRunning; }
  int32_t StoveRecipe() const override { return FStoveRecipe; }
  // SEAM: the advanced skills' automatic work starts with their windows;
  // until then it is never on.
  bool AutoWorkOn() const override { return FAutoWork != 0; }
  uint8_t AutoWorkKind() const override { return FSkillWorkKind; }
  int32_t PracticeTarget() const override {
    return FPracticeBook != 0 ? FPracticeBook : FPracticeSkill;
  }
  uint8_t PracticeOption() const override { return FPracticeOption; }
  uint8_t WorkByte() const override { return FWorkByte; }

  // What the resumed activity and the work-state messages set: the advanced
  // work's start and work byte, the porter service (mode 1 or 2, its three
  // item entries, its start), the owl messenger, the alchemy stove and the
  // practice target (a skill number or a book number 63182..63511).
  using TPorterEntry = TPorterItem;
  uint32_t FWorkStart = 0;
  uint8_t FWorkByte = 0;
  uint8_t FPorterMode = 0;
  bool FPorterHired = false;
  bool FServantHired = false;
  TPorterEntry FPorterTable[3] = {};
  uint32_t FPorterStart = 0;
  uint8_t FOwlState = 0;
  int32_t FStoveRunning = 0;
  int32_t FStoveRecipe = 0;
  uint8_t FPracticeSkill = 0;
  uint16_t FPracticeBook = 0;
  uint8_t FPracticeOption = 0;
  // The advanced-skill entry whose level line the notice window last
  // updated; the recipe window resets it when it closes.
  uint8_t FLastUpdatedEntry = 0;

  uint8_t FState = 0;
  uint8_t FAutoWork = 0;  // non-zero while the advanced work runs by itself
  uint8_t FSkillWorkKind = 0, FSkillWorkLevel = 0;
  int FWorkTargetPicks = 0;
  TPorterEntry FComposeTool;  // the compose tool's item triple
  int FEquipRecounts = 0;
  int FRateRecounts = 0;
  uint8_t FNoHunger = 0;  // 1: satiety does not drop
  uint8_t FNoThirst = 0;  // 1: water does not drop
  int FRefreshCount = 0;

 private:
  ServiceSlot<TRoleSkillService> FServiceSlot{qel_RoleSkillService, this};
};

// The advanced-skill state of the game stage, nil outside it.
extern Tquov_HighLevelSkill* qel_HighLevelSkill;
