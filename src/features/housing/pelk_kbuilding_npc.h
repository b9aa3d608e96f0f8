#pragma once
// The headquarters layout store. An organisation headquarters is a set of
// maps (the grounds 96xx and the halls 97xx); the client keeps a copy of
// the layout of every one it was sent, in 28 slots of 1500 entries: 96xx
// map m in slot (m mod 100) x 2, 97xx map m in the slot after it. Slot 0
// belongs to no map: it mirrors the slot being shown, every addition and
// every state change being written to both at the same entry index. A
// siege battle shows the besieged ground's slot instead of the own map's.
//
// While the layout is edited, the edit layout (1400 usable entries) and
// its undo copy hold the work. The zone battle reads the mirror: its
// object i is entry i of slot 0.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/dosk_kbuilding_npc.h"
#include "features/housing/layout_slots.h"
#include "gui/cursor/map_object.h"

// One placed object is the home store's record (FurnitureEntry), 22 stored
// bytes: {i16 model, i16 kind, u16 x, u16 y, u8 block class, u8 state, i32
// width, i32 height, i32 draw margin}. Here every field is filled: the
// model (41391..46003), the block class (1 blocks walking, piece types
// 0..3; 2 a trap, 4..5; 0 the floor; also the drawing list of the object's
// cells), the state (0 standing, 1 and 2 destroyed, 3 and 4 damaged) and
// the draw margin (rows of 32 pixels below the screen for which a tall
// object still counts as on screen). The footprint is X-XExtent+1..X by
// Y-YExtent+1..Y.

inline constexpr int kHQLayoutEntries = 1500;
inline constexpr int kHQEditEntries = 1400;
inline constexpr int kHQSlots = 28;
inline constexpr int kHQKinds = 163;  // kinds 0..162
inline constexpr size_t kHQLayoutEntryBytes = 22;

using THQLayout = std::vector<FurnitureEntry>;

// One stored entry, field by field from its 22 little-endian bytes.
FurnitureEntry ParseHQLayoutEntry(const uint8_t* bytes);

// The model number and draw margin of a kind; 0 for kinds without one.
uint16_t HQModelOfKind(int kind);
int32_t HQDrawMarginOfKind(int kind);
bool IsHolyBeastKind(int kind);
// The slot of a map: (m mod 100) x 2 for 96xx, one more for 97xx, 0 for any
// other map; -1 for a headquarters map whose slot would lie past the 28.
int HQSlotOfMap(int32_t map);
// The slot shown now: the besieged ground's during a siege battle, else
// the own map's (-1 when it has none).
int HQCurrentSlot();

class TPelk_KDraw;

// A marker through which a player uses a bed, a cabinet or a holy-beast
// altar of the layout outside the editor.
class TPelk_NPCModule : public Tqel_MapObject {
 public:
  explicit TPelk_NPCModule(int16_t kind)
      : Tqel_MapObject(TMapObjectClass::HqObject), FKind(kind) {}
  void Click() override;
  int16_t FKind;
};

class TPelk_KBuildingNPC {
 public:
  explicit TPelk_KBuildingNPC(TPelk_KDraw* draw = nullptr);
  ~TPelk_KBuildingNPC();
  TPelk_KBuildingNPC(const TPelk_KBuildingNPC&) = delete;
  TPelk_KBuildingNPC& operator=(const TPelk_KBuildingNPC&) = delete;

  // --- what the zone battle reads (the mirror, slot 0)
  // A stored layout as one block: the i32 object count, then 22-byte
  // entries. It becomes the mirror and the current slot's copy. A count
  // above 1500 is held at 1500; entries missing from the block stay free.
  // False (and an empty layout) when the count is missing or negative.
  bool LoadLayout(const std::string& stored);
  int32_t ObjectCount() const { return FCounts[0]; }
  // Entry i of the mirror; a free entry outside the table.
  const FurnitureEntry& Entry(int i) const;
  // Stores the state byte of object n in the mirror and the current slot.
  void SetObjectState(int n, uint8_t state);
  // The current slot's state of entry n (what the next show would give).
  uint8_t StoredState(int n) const;

  // --- the stored slots
  // Stores an object in the first free entry of the current slot and at the
  // same index of the mirror; its index, -1 when the slot is full or the
  // own map has no slot.
  int AddStoredObject(int kind, int x, int y, uint8_t blockClass, int width, int height);
  int KindAt(int n) const;
  // The mirror takes slot s's entries and count; slots outside 0..27 are
  // refused.
  void LoadStoredLayout(int slot);
  void ClearLayout();
  void ShowLayout();
  void PlaceFixedObjects();
  const THQLayout& Slot(int s) const { return FSlots[static_cast<size_t>(s)]; }
  int32_t SlotCount(int s) const { return FCounts[static_cast<size_t>(s)]; }

  // --- the edit layout
  // The first free entry of 0..1399; -1 with the notice when all are used.
  int AddEditObject(int kind, int x, int y, uint8_t blockClass, int width, int height);
  void RemoveEditObject(int n);
  void RedrawEditLayout();
  void BeginHQLayoutEdit();
  void SwapHQEditBackup();
  void SnapshotHQEdit();
  bool IsTransferableHQEntry(int n) const;
  bool EditFull() const;
  const THQLayout& Edit() const { return FEdit; }
  THQLayout& Edit() { return FEdit; }
  int32_t EditCount() const { return FEditCount; }
  int32_t BackupCount() const { return FBackupCount; }

  TPelk_NPCModule* Marker(int kind) const;

  int16_t FDrawnKind = 0;
  int32_t FLabelX = 0, FLabelY = 0;

 private:
  // Puts every entry of a layout into the drawer's lists; the count.
  int PutAll(const THQLayout& layout);

  TPelk_KDraw* FDraw;
  std::array<std::unique_ptr<TPelk_NPCModule>, kHQKinds> FMarkers;
  std::array<int32_t, kHQSlots> FCounts{};
  int32_t FEditCount = 0;
  int32_t FBackupCount = 0;
  TLayoutSlots<THQLayout, kHQSlots> FSlots;
  THQLayout FEdit;
  THQLayout FBackup;
};

// The current layout and drawer of the game stage's headquarters; null
// outside it.
extern TPelk_KBuildingNPC* qel_KBuildingNPC;
extern TPelk_KDraw* qel_KDraw;

// The zone battle reads the drawer's cell query through this header.
#include "features/housing/pelk_kdraw.h"
