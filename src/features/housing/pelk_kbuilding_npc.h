#pragma once
// The besieged headquarters' layout as the battle reads it: the object
// count and up to 1500 entries of 22 stored bytes, each an NPC kind, a
// piece kind (0 an empty entry), the anchor cell, a blocking byte, the state
// byte, the footprint's width and depth and four further bytes. Zone object
// i of a zone battle is made from entry i.
//
// SEAM: the headquarters module (its editor, drawer and the stored layouts
// of the headquarters maps) fills the current layout; until it comes the
// layout is whatever its owner loads, and none is installed in play, so a
// zone battle has no zone objects.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct THQLayoutEntry {
  // Stored as a signed 16-bit field; the kinds of the headquarters pieces
  // (44003..46999) lie above 32767, so it is read as the unsigned kind.
  uint16_t NpcKind = 0;
  int16_t PieceKind = 0;
  uint16_t X = 0;  // anchor major
  uint16_t Y = 0;  // anchor minor
  uint8_t Blocking = 0;
  uint8_t State = 0;
  int32_t Width = 0;
  int32_t Depth = 0;
  std::array<uint8_t, 4> Spare{};
  bool operator==(const THQLayoutEntry&) const = default;
};

inline constexpr int kHQLayoutEntries = 1500;
inline constexpr size_t kHQLayoutEntryBytes = 22;

// One stored entry, field by field from its 22 little-endian bytes.
THQLayoutEntry ParseHQLayoutEntry(const uint8_t* bytes);

class TPelk_KBuildingNPC {
 public:
  // A stored layout: the i32 object count, then the entries. A count above
  // 1500 is held at 1500; a layout shorter than its count keeps the entries
  // it holds and the rest empty. False (and an empty layout) when the count
  // itself is missing or negative.
  bool LoadLayout(const std::string& stored);
  int32_t ObjectCount() const { return FObjectCount; }
  // Entry i; an empty entry for an index outside the table.
  const THQLayoutEntry& Entry(int i) const;
  // Stores the state byte of object n in the current layout and in its
  // stored copy (a structure that fell, state 2).
  void SetObjectState(int n, uint8_t state);
  // The stored copy's state of entry n (what the next load would give).
  uint8_t StoredState(int n) const;

 private:
  int32_t FObjectCount = 0;
  std::vector<THQLayoutEntry> FCurrent = std::vector<THQLayoutEntry>(kHQLayoutEntries);
  std::string FStored;
};

// The headquarters drawer's part the battle uses: the cell query over the
// current layout and the claim byte that receives a flag's claim byte.
class TPelk_KDraw {
 public:
  // Fills FResults with the entries whose footprint (x - width + 1 .. x by
  // y - depth + 1 .. y) holds the cell; returns how many.
  int ObjectsAtCell(const TPelk_KBuildingNPC& layout, int major, int minor);
  std::vector<int> FResults;
  uint8_t FClaimByte = 0;
};

// The current layout and drawer of the besieged headquarters; null while
// the headquarters module holds none.
extern TPelk_KBuildingNPC* qel_KBuildingNPC;
extern TPelk_KDraw* qel_KDraw;
