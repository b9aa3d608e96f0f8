#pragma once
// The advanced life skills of the own role: the switches of the recovery
// tick, the servant and porter, the work state and the rules of tools, reach
// and jing, the work and practice cycles, the per-frame duties and the
// elemental totals of the worn items. The rules, actions and duties are
// defined by the life-skill area (features/lifeskills/).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/world_services.h"

class Tquov_HighLevelSkill : public TRoleSkillService {
 public:
  Tquov_HighLevelSkill() = default;
  Tquov_HighLevelSkill(const Tquov_HighLevelSkill&) = delete;
  Tquov_HighLevelSkill& operator=(const Tquov_HighLevelSkill&) = delete;

  void RefreshSkillList() { ++FRefreshCount; }
  void RefreshPermits() { ++FRefreshCount; }
  // The recovery tick asks these. The protocol names no message, click or
  // timer that sets the advanced skills' no-hunger and no-thirst bytes, so
  // they stay clear and satiety and water drop as usual.
  bool NoHunger() const override { return FNoHunger == 1; }
  bool NoThirst() const override { return FNoThirst == 1; }
  bool Active() const override { return FActive != 0; }
  // The role data came: the lists are redrawn and the worn items' totals
  // counted.
  void RefreshSkills() override {
    RefreshSkillList();
    RefreshPermits();
    RecalcEquipBonuses(false);
    RecalcRateBonuses(false);
  }
  bool ServantHired() const override { return FServantHired; }
  void SetServantHired(bool hired) override { FServantHired = hired; }
  // The porter storage window hires the porter when it sends the porter's load.
  bool PorterHired() const override { return FPorterHired; }
  void ClearPorter() override {
    FPorterHired = false;
    FPorterStart = 0;
    for (TPorterEntry& e : FPorterTable) e = TPorterEntry{};
  }
  void SetPorterStorageMode(uint8_t mode) override { FPorterMode = mode; }
  // The safe-box flag, set by the housing family's safe-box message.
  bool HasStrongBox() const override { return FOwnsSafeBox != 0; }
  // The values kept for the carried items 58396, 58397, 58398 and 37147:
  // raised and lowered by 100 as the role comes to carry one or carries
  // none any more.
  void ChangeItemCounter(uint16_t item, int32_t delta) override {
    for (size_t i = 0; i < kCountedItems.size(); ++i)
      if (kCountedItems[i] == item) FItemCounters[i] += delta;
  }
  static constexpr std::array<uint16_t, 4> kCountedItems = {58396, 58397, 58398, 37147};
  std::array<int32_t, 4> FItemCounters{};
  // The work state: 1 idle, 0 ready at a matching resource area, 2 a seed
  // in hand, 3 a tool in hand.
  uint8_t WorkState() const override { return FState; }
  void SetState(uint8_t state) override { FState = state; }
  // The elemental totals of the worn items; gem mode 1 takes the gems off.
  void RecalcEquipBonuses(bool gemMode) override;
  void RecalcRateBonuses(bool gemMode) override;
  // Item use asks these: the advanced tools 45201..45358 and the basic
  // tools 45401..45440, a farming seed of a series, prospecting (kind =
  // skill, level = grade), the tool invitation pick and the restore tools.
  bool HasToolSkill(uint16_t tool) const override;
  bool CanPlant(int32_t seed, uint8_t skill, uint8_t grade) const override {
    return seed >= 1 && seed <= 0xFFFF &&
           ResourceRankAllows(static_cast<uint16_t>(seed), skill, grade);
  }
  void StartSkillWork(uint8_t skill, uint8_t grade) override { OpenProspectList(skill, grade); }
  void PickWorkTarget() override { RepairTargetPicked(); }
  void BeginCompose(uint16_t code, uint16_t value, uint8_t grade) override {
    OpenRestoreList(code, value, grade);
  }
  void Tick() override;
  void UsePracticeBook(uint16_t item) override;
  bool HasWorkJing() const override;
  void ContinueWork() override;
  void StopWork() override;
  void RestartWork(uint16_t tool, uint16_t value, uint8_t grade) override;
  void EndWorkWithoutTool() override;

  // ---- rules (all read the own role)
  static uint8_t ResourceRank(uint16_t level);
  static bool ToolFitsArea(uint16_t tool, uint8_t kind);
  // The clicked point relative to the view, within reach of the item in use.
  bool InWorkRange(int32_t x, int32_t y) const override;
  bool TakeNextTool(uint16_t tool, uint16_t& value, uint8_t& grade) override;
  bool ResourceRankAllows(uint16_t index, uint8_t skill, uint8_t grade) const;
  bool HasAdvancedSkill(uint8_t gradeCode, uint8_t skill, uint16_t minLevel) const;
  bool CanUseTool(uint16_t item) const;
  bool CanUseBasicTool(uint16_t item) const;
  int32_t CountBag3Code(uint16_t code) const;
  bool Series56AtLimit(uint8_t type) const;
  bool Series57AtLimit() const override;
  // The first 2 or 4 bytes of a body piece, little-endian; a shorter piece
  // raises.
  static uint16_t ReadWord(const std::string& text);
  static int32_t ReadInt(const std::string& text);
  // The 1-based index of the first advanced entry of (skill, grade), 0 none.
  uint8_t EntryOf(uint8_t skill, uint8_t grade) const;

  // ---- work, results, prospecting, permits, practice and restore
  void StartWork(uint8_t kind, uint16_t area, uint8_t grade, uint16_t value, uint16_t item);
  // The scene's work flag and tick: while set, the scene's timed action
  // gives the work cursor its next step every few seconds.
  void SetSceneWork(bool on);
  void SendWorkStep(uint8_t step, uint8_t kind, uint16_t area, uint8_t grade, uint16_t value,
                    uint16_t item);
  // The entry of (skill, grade) takes a result's level and experience and
  // becomes the last changed entry.
  void RecordResult(uint8_t skill, uint8_t grade, uint16_t level, int32_t exp);
  void HandleWorkResult(const std::string& body);      // 189 sub 6, after the sub-code
  void HandlePracticeResult(const std::string& body);  // 189 sub 19, after the sub-code
  void OpenProspectList(uint8_t skill, uint8_t grade);
  void PracticeAdvancedBook(uint16_t item);
  void PracticeBasicBook(uint16_t item);
  bool SelectBasicBook(uint16_t item);
  void PracticeWithoutBook();
  void OpenRestoreList(uint16_t item, uint16_t value, uint8_t grade);
  void RepairTargetPicked();
  void PermitTargetPicked();
  // Practice books of the three series 63182..63511.
  bool CanPracticeBook(uint16_t item);
  void StartBookPractice(uint16_t item);

  // ---- elemental totals
  void ApplySocketGems(uint16_t item, uint16_t gemWord, bool gemMode);
  void AddArtBonuses();
  void SetBonusLevels(const std::string& pairs);
  uint16_t ArtBonus(uint16_t art) const;
  void DrawBonusTotals(int32_t x, int32_t y, uint8_t layoutA, uint8_t layoutB) const override;
  // Messages 188 subs 55, 91, 95 and 98 (after the sub-code).
  void SetInUseText(const std::string& body);
  void HandleTimerMessage(const std::string& body);
  void HandleTimedSlotMessage(const std::string& body);
  void SetBigPillDeadline(const std::string& body);

  uint8_t PorterMode() const override { return FPorterHired ? FPorterMode : 0; }
  TPorterItem PorterItem(int index) const override {
    return index >= 0 && index < 3 ? FPorterTable[index] : TPorterItem{};
  }
  uint8_t OwlTrip() const override { return FOwlState; }
  void SetOwlTrip(uint8_t trip) override { FOwlState = trip; }
  bool StoveBusy() const override { return FStoveRunning != 0; }
  int32_t StoveRunning() const override { return FStoveRunning; }
  int32_t StoveRecipe() const override { return FStoveRecipe; }
  // The advanced skills' automatic work is started from their own work
  // windows, whose steps the protocol does not lay out; the flag is only
  // cleared (pending actions cancelled) and read (the saved activity), so
  // it stays off.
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
  uint8_t FOwnsSafeBox = 0;
  // With it, a porter set-up that is left unfinished also cancels the
  // porter at the server. The protocol names this cancel flag among the
  // porter's data but gives no message or click that sets it, so it stays
  // clear.
  bool FPorterCancelAtServer = false;
  uint8_t FOwlState = 0;
  int32_t FStoveRunning = 0;
  int32_t FStoveRecipe = 0;
  // The alchemy furnace's refining, kept here so that closing the furnace
  // loses nothing: FStoveRunning is the start of the current piece (0: not
  // refining), FStoveRecipe its product; then the grade row chosen, the
  // pieces still to refine and whether the elapsed step may be reported
  // (once until the server's result).
  uint8_t FStoveRow = 0;
  int32_t FStoveLeft = 0;
  uint8_t FStoveMayReport = 1;
  uint8_t FPracticeSkill = 0;
  uint16_t FPracticeBook = 0;
  uint8_t FPracticeOption = 0;
  // The advanced-skill entry whose level line the notice window last
  // updated; the recipe window resets it when it closes.
  uint8_t FLastUpdatedEntry = 0;

  uint8_t FState = 1;
  // The flag the monsters read (rest and engagement pauses shortened). No
  // message, click or timer of the protocol sets it: it stays clear until
  // one does.
  uint8_t FActive = 0;
  uint8_t FAutoWork = 0;  // non-zero while the advanced work runs by itself
  uint8_t FSkillWorkKind = 0, FSkillWorkLevel = 0;

  // The resource area being worked: its kind (1 wood, 2 fishing, 3 mining,
  // 4 farming) and id; the scene's work flag and tick while it runs.
  uint8_t FWorkKind = 0;
  uint16_t FWorkArea = 0;
  uint8_t FWorkFlag = 0;
  uint32_t FWorkTick = 0;
  uint8_t FPracticeEntry = 0;
  uint32_t FLastResultTime = 0;
  uint8_t FInvitePending = 0;
  uint8_t FInviteSelf = 0;
  uint32_t FPracticeTime = 0;  // 0: no practice running
  // The life skills' practice cap is 99 instead of 70 while set.
  // The practice step (188/54) reads it; no message, click or timer of the
  // protocol sets it, so the cap stays at 70.
  uint8_t FHighCap = 0;
  // The book item use stored for the repeats of an advanced-book practice.
  uint16_t FPanelBook = 0;
  struct RestoreEntry {
    int16_t Code = 0;
    uint16_t Value = 0;
    uint16_t Recipe = 0;
    uint8_t Condition = 0;
    uint8_t Level = 0;
    std::string Name;
  };
  static constexpr size_t kRestoreLimit = 500;
  // At most kRestoreLimit candidates, then the terminating entry of code 0.
  std::vector<RestoreEntry> FRestoreList;
  uint16_t FRestoreChoice = 0;
  // Sun, moon, star attack and defence (attack, defence alternating), the
  // totals of codes 47 and 48, then ice attack and ice defence.
  std::array<int32_t, 8> FBonus{};
  std::array<int32_t, 2> FIce{};
  uint8_t PracticeMode = 0;
  uint8_t BasicPracticeSkill = 0;
  uint8_t FBasicTier = 0;
  std::string FInUseText;
  uint32_t FInUseTime = 0;
  std::array<uint32_t, 4> FTimers{};
  std::array<uint8_t, 4> FBonusLevels{};
  struct TimedEffectSlot {
    uint16_t Word1 = 0, Word2 = 0;
    uint8_t Byte = 0;
    uint32_t Start = 0;  // 0: idle
  };
  std::array<TimedEffectSlot, 17> FTimedSlots{};
  double FBigPillDeadline = 0;  // date-time (days) of slot 13's end
  // The four timers' requests went out at these ticks and wait for the
  // server's answer before they are sent again.
  std::array<uint32_t, 4> FTimerAsked{};
  // 1: satiety (water) does not drop. No message of the protocol writes
  // them (see NoHunger); they are kept for the recovery tick's rule.
  uint8_t FNoHunger = 0;
  uint8_t FNoThirst = 0;
  int FRefreshCount = 0;

 private:
  ServiceSlot<TRoleSkillService> FServiceSlot{qel_RoleSkillService, this};
};

// The advanced-skill state of the game stage, nil outside it.
extern Tquov_HighLevelSkill* qel_HighLevelSkill;
