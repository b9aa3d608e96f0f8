#pragma once
// The zone objects of a zone battle: the besieged headquarters' buildings,
// core structures, towers and flags, made at battle entry from the
// headquarters layout. Record i belongs to layout entry i.
#include <cstdint>

inline constexpr int kZoneObjectSlots = 1501;  // indexes 0..1500
inline constexpr int kZoneObjectMax = 1500;
inline constexpr int kZoneGaugeFull = 35;

struct ZoneObject {
  uint8_t Present = 0;
  uint16_t Kind = 0;
  int32_t NpcRow = 0;
  int32_t UnitID = 0;
  uint16_t PieceKind = 0;
  uint16_t AnchorMajor = 0, AnchorMinor = 0;
  uint8_t Height = 0;
  uint8_t Variant = 0;
  uint8_t State = 0;  // 0 intact, 2 destroyed
  int32_t Gauge = 0;  // 0..35
  int32_t Width = 0, Depth = 0;
  uint8_t HoverFlag = 0;
  uint8_t Translucent = 0;
  uint8_t NearCore = 0;
  uint8_t AttackFlag = 0;
  uint8_t AreaFlag = 0;
  uint8_t Side = 0;
  uint8_t OrderState = 0;  // 2 while a tower or claim order waits
  uint8_t TargetMajor = 0, TargetMinor = 0;
  uint8_t ClaimByte = 0;
  // What the siege's building messages add: the picture of the kind, the
  // building byte the server sends with the list, a second state byte and
  // a flag byte (the gates of kinds 46001..46999 open with it cleared).
  uint16_t Picture = 0;
  uint8_t BuildingByte = 0;
  uint8_t State2 = 0;
  uint8_t FlagByte = 0;
};

namespace zoneobjects {

// The kind groups.
bool IsCoreKind(int kind);
bool IsTowerKind(int kind);
bool IsTranslucentKind(int kind);
bool IsFlagKind(int kind);
// A zone object's id as a battle unit: 200000000 + index x 100000 + its
// piece kind (worked out in 32 unsigned bits, as the server's ids wrap).
inline constexpr int32_t kUnitIdBase = 200000000, kUnitIdIndexStep = 100000;
inline int32_t UnitIdOf(int32_t index, uint16_t pieceKind) {
  return static_cast<int32_t>(static_cast<uint32_t>(kUnitIdBase) +
                              static_cast<uint32_t>(index) * kUnitIdIndexStep + pieceKind);
}
// The drawing height in 16-pixel steps and a tower's range.
uint8_t HeightOfKind(int kind);
int TowerRange(int kind);

}  // namespace zoneobjects
