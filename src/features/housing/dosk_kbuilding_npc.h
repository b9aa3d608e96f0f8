#pragma once
// The home layout store: for every house floor the client has been shown,
// the furniture placed on it; while the owner edits a floor, the working
// layout, its undo copy and the snapshot taken when the floor was entered.
// It owns the 120 markers that make placed pieces hoverable and clickable.
// House floors are maps 23xxx and 24xxx; a floor's slot comes from the
// map's last two digits.
#include <array>
#include <cstdint>
#include <memory>

#include "features/housing/layout_slots.h"
#include "gui/cursor/map_object.h"

inline constexpr int kHomeSlots = 120;
inline constexpr int kHomeEntries = 120;

// One placed piece (the record the headquarters store shares).
struct FurnitureEntry {
  // 0 in the home store; the headquarters' models (41391..46003) lie past
  // the signed range of the stored 16 bits, so they are kept unsigned.
  uint16_t Model = 0;
  int16_t Kind = 0;   // 0 = empty entry
  uint16_t X = 0;     // anchor cell: the footprint's largest X and Y
  uint16_t Y = 0;
  uint8_t Blocks = 0;  // 1 unless the piece is a carpet
  uint8_t State = 0;
  int32_t XExtent = 0;
  int32_t YExtent = 0;
  int32_t DrawMargin = 0;
  bool operator==(const FurnitureEntry&) const = default;
};
using FurnitureList = std::array<FurnitureEntry, kHomeEntries>;

// The slot of a house floor map: (m mod 100) x 2 on 23xxx maps, one more on
// 24xxx maps, 0 on any other map. -1 for a house map whose slot would lie
// past the store (last two digits above 59).
int HomeSlotOfMap(uint32_t map);
bool IsHomeFloorMap(uint32_t map);
// Carpets (kinds 69..74) lie flat: they never block walking, are drawn
// under everything and cannot be clicked.
inline bool IsCarpetKind(int kind) {
  return kind >= 69 && kind <= 74;
}

class TDOSK_KDraw;

// A placed piece on the map: entry FIndex of the current slot.
class TDOSK_NPCModule : public Tqel_MapObject {
 public:
  explicit TDOSK_NPCModule(int16_t index)
      : Tqel_MapObject(TMapObjectClass::HomeFurniture), FIndex(index) {}
  void Click() override;
  void RightClick() override;
  // The piece's name over it while it is hovered.
  void DrawLabel(int32_t viewX, int32_t viewY) const;

  int16_t FIndex;
  uint8_t FClickable = 0;
};

class TDOSK_KBuildingNPC {
 public:
  explicit TDOSK_KBuildingNPC(TDOSK_KDraw& draw);

  void ClearFloor();
  // Stores a piece in the first free entry of the own floor's slot and at
  // the same index of the mirror; the entry index, -1 when the floor is
  // full or the own map has no slot.
  int AddToFloor(int kind, int x, int y, int xExtent, int yExtent, uint8_t blocks);
  // The working layout's twin; -1 (with the notice) when it is full.
  int AddToWorking(int kind, int x, int y, int xExtent, int yExtent);
  void RemoveFromWorking(int index);
  // The server accepted the edited layout: it becomes the current slot's.
  void CommitWorking();
  void CountFloorByGroup();
  void RebuildFromFloor();
  void RebuildFromWorking();
  void SaveFloorCount();
  void UpdateModuleFlags();
  void SnapshotFloor();
  void BackupHomeLayout();
  void ClearWorking();

  // The slot of the own map (-1 when it has none).
  static int OwnSlot();
  // Entry i of the current slot; an empty entry outside 0..119 or with no
  // current slot.
  const FurnitureEntry& CurrentEntry(int i) const;
  int WorkingCount() const { return FWorkingCount; }
  bool WorkingFull() const;

  uint32_t FCurrentSlot = 0;
  // Each floor's list, made when the floor is first written.
  TLayoutSlots<FurnitureList, kHomeSlots> FSlots;
  std::array<int32_t, kHomeSlots> FCounts{};
  FurnitureList FWorking{};
  int32_t FWorkingCount = 0;
  FurnitureList FBackup{};
  int32_t FBackupCount = 0;
  FurnitureList FSnapshot{};
  int32_t FSnapshotCount = 0;
  std::array<std::unique_ptr<TDOSK_NPCModule>, kHomeEntries> FMarkers;

 private:
  TDOSK_KDraw& FDraw;
};

// The store of the game stage's home drawer; null outside it.
extern TDOSK_KBuildingNPC* qel_HomeLayout;
