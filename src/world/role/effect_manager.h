#pragma once
// The own character's timed effects (pills, blessings, practice boosts): 50
// slots that the server's effect messages fill and empty, counted down once
// a second while the scene is drawn, and the online-time conditions an
// effect's table record may set before an item that gives it is used.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/files/effect_table.h"

constexpr int kEffectSlotCount = 50;
constexpr int kEffectSlotRecordSize = 37;
// At most this many conditions stand in an effect record.
constexpr int kEffectConditionMax = 8;
// Condition kinds the client checks itself; the server decides the others.
constexpr int32_t kEffectMinOnlineHours = 27;
constexpr int32_t kEffectMaxOnlineHours = 28;
// Online time counts units of 75 seconds.
constexpr int32_t kOnlineUnitsPerHour = 48;

// The timed record of one slot; all zero while the slot is free.
struct TEffectSlotRecord {
  int64_t RemainingMs = 0;
  uint32_t ExtraA = 0;
  uint32_t ExtraB = 0;
  int32_t EffectId = 0;  // 0: free
  uint32_t Unused = 0;
  uint8_t KindByte = 0;
  uint32_t Param1 = 0;
  uint32_t Param2 = 0;
  uint32_t Param3 = 0;
};

class TEffectOperator {
 public:
  explicit TEffectOperator(int32_t slotNo) : FSlotNo(slotNo) { Clear(); }

  void Clear();
  // Stores the values; the record is looked up in `table` by id when none
  // is given. Does not clear first.
  void Setup(int32_t effectId, uint8_t kindByte, int64_t remainingMs, uint32_t extraA,
             uint32_t extraB, uint32_t param1, uint32_t param2, uint32_t param3,
             const TEffectRecord* effectRecord, const TEffectTBManager* table);
  // Takes ms off the remaining time; true when it ran out (the caller
  // removes the effect).
  bool CountDown(int64_t ms);

  int32_t GetEffectId() const { return FRecord.EffectId; }
  int32_t GetSlotNo() const { return FSlotNo; }
  const TEffectRecord* GetEffectRecord() const { return FEffectRecord; }
  const TEffectSlotRecord& Record() const { return FRecord; }
  uint8_t Active() const { return FActive; }

 private:
  int32_t FSlotNo;
  const TEffectRecord* FEffectRecord = nullptr;
  TEffectSlotRecord FRecord;
  uint8_t FActive = 0;
};

// The 37-byte packed timed record, as the status window copies it.
std::string CopyEffectSlotRecord(const TEffectOperator& slot);

class TEffectManager : public TEffectBasicManager {
 public:
  // `table` answers the look-ups by id (may be null: no records); `clock`
  // is the local wall clock in milliseconds (LocalTimeMs64 unless given).
  explicit TEffectManager(const TEffectTBManager* table, std::function<int64_t()> clock = nullptr);

  void ClearAll();
  int32_t GetCount() const { return FCount; }
  // Slot n for n in 1..50, null otherwise.
  TEffectOperator* GetSlot(int n);
  TEffectOperator* FindById(int32_t effectId);
  TEffectOperator* FindByKind(int32_t kind);
  // The slot number used, 0 when nothing was stored (id 0, or 50 others
  // already running).
  int32_t AddEffect(int32_t effectId, uint8_t kindByte, int64_t remainingMs, uint32_t extraA,
                    uint32_t extraB, uint32_t param1, uint32_t param2, uint32_t param3,
                    const TEffectRecord* effectRecord);
  bool Remove(int32_t effectId);
  // Once a frame while the scene is drawn: a second or more on the wall
  // clock since the last step takes one second off the running effects.
  void Tick();
  bool CanUseEffect(const TEffectRecord* effectRecord);
  bool CheckCondition(int32_t kind, int32_t value);
  static void ShowOnlineTimeRefusal(int32_t kind, int32_t value);
  static void SetFlagWord(uint8_t switchByte, uint32_t value);
  static bool TestFlag(uint8_t switchByte, int bit);

  const TEffectTBManager* Table() const { return FTable; }

 private:
  const TEffectTBManager* FTable;
  std::function<int64_t()> FClock;
  std::array<TEffectOperator, kEffectSlotCount> FSlots;
  int32_t FCount = 0;
  // The wall clock at the last countdown step.
  int64_t FLastCountDown = 0;
};

// The stage controller's accumulated online time against hours.
bool HasOnlineHours(int32_t hours);
bool WithinOnlineHours(int32_t hours);

// Made by the main window's start-up after the effect table, freed at its
// end; null before and after.
extern TEffectManager* EffectManager1;
// The spare operator (slot 0) that holds an effect's record while the
// item-use code asks CanUseEffect.
extern TEffectOperator EffectOperator1;
