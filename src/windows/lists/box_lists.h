#pragma once
// Choice handlers of the list dialog for stored goods: the NPC's raw
// material box, the three storage box items whose contents lie in the
// logistics centre (menu, one piece by left click, a number by right
// click), and the two crystal hammers. Lines are 1-based, hover indexes
// 0-based.
#include <array>
#include <cstdint>
#include <string>

class TMorv_Form;

// One stored item of a box, as the storage list message gives it.
struct TStorageBoxEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint16_t Count = 0;
  std::string Name;  // the item table's name, at most 20 bytes
};

// The contents of the box last listed (message 169/177 fills it, sorted by
// item code), the box's kind, and the last withdrawal's line (1-based, 0
// before any) and number. It lives for the game stage.
struct TStorageTable {
  static constexpr size_t kEntries = 100;
  std::array<TStorageBoxEntry, kEntries> Entries{};
  int32_t EntryCount = 0;
  uint8_t BoxKind = 0;
  int32_t FStorageLine = 0;
  int32_t FStorageCount = 0;
  // Entry i (0-based), an empty one outside the table.
  const TStorageBoxEntry& At(int32_t i) const;
};
TStorageTable& StorageTable();

// The box contents line of an entry: the name left in 24, "x ", the count.
std::string StorageBoxLine(const TStorageBoxEntry& entry);

void OnMaterialBoxMenuChoice(TMorv_Form& list, int32_t line);
void OnMaterialStoreChosen(TMorv_Form& list, int32_t line);
void OnMaterialStoreQuantity(TMorv_Form& list, bool ok, int32_t number);
// FCallerValue holds the box kind 0..2.
void OnStorageBoxMenuChoice(TMorv_Form& list, int32_t line);
void OnLogisticsTakeOne(TMorv_Form& list, int32_t line);
void OnLogisticsQuantityPrompt(TMorv_Form& list, int32_t line);
void OnLogisticsQuantity(TMorv_Form& list, bool ok, int32_t number);
void ShowLogisticsItemInfo(TMorv_Form& list, int32_t index);
// FCallerValue holds the hammer's bag entry.
void OnCrystalKnockChosen(TMorv_Form& list, int32_t line);
void OnCrystalKnockConfirmed(TMorv_Form& list, bool ok, int32_t tag);
void OnCrystalSourceChosen(TMorv_Form& list, int32_t line);
void OnCrystalSourceConfirmed(TMorv_Form& list, bool ok, int32_t tag);
// FCallerValue holds the source crystal's code followed by the hammer's
// bag entry, in decimal.
void OnCrystalTargetChosen(TMorv_Form& list, int32_t line);
void OnCrystalTargetConfirmed(TMorv_Form& list, bool ok, int32_t tag);
