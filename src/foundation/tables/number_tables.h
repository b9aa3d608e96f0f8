#pragma once
// Fixed number tables of the game: item lists of prizes and options, screen
// positions of slot-machine lamps and event markers, map offsets, command
// remaps and a few small lookup lists. Index 0 of each array is position 1.
#include <array>
#include <cstdint>

struct LampSpot {
  int32_t X;
  int32_t Y;
};
struct MapSpot {
  int32_t X;
  int32_t Y;
  uint8_t Kind;  // picture kind or group, by table
};
struct WarShopItem {
  uint32_t ItemCode;
  uint16_t Price;  // in war money
};
struct EventMapEntry {
  uint32_t MapNo;
  uint32_t X;
  uint32_t Y;
};
struct WorldOffset {
  uint16_t MapNo;
  uint16_t Zero;
  uint16_t X;
  uint16_t Y;
};

// Text colours of the names of the three element boxes and repair packs.
extern const std::array<uint32_t, 3> BoxNameColours;
// For the NPC codes 60251..60262 in order, the value an NPC click sends.
extern const std::array<int32_t, 12> NpcClickValues;
extern const std::array<uint16_t, 10> RewardChoiceItems;  // a ten-way reward choice
extern const std::array<uint16_t, 2> RewardChoiceItemsB;  // a two-way reward choice
// Per story scene, the NPC code speaking each line (0: no speaker).
extern const std::array<std::array<uint16_t, 11>, 24> StorySpeakers;
// Three zero-filled lists of special equipment; every non-zero entry counts
// as headquarters equipment.
extern const std::array<std::array<uint16_t, 30>, 3> PrizeGearTable;
// Items offered for each prize line of the quiz-points exchange (zero-filled).
extern const std::array<std::array<uint16_t, 6>, 15> QuizPrizeItems;
// Lamp rings of the three slot machines, clockwise from the top left.
extern const std::array<LampSpot, 22> SlotLampsA;
extern const std::array<LampSpot, 22> SlotLampsB;
extern const std::array<LampSpot, 18> SlotLampsC;
extern const std::array<WarShopItem, 8> FamousWarShopItems;
// Seven map positions of the own role's marker drawing (kind 0).
extern const std::array<MapSpot, 7> RoleMarkerSpots;
// Per event map, a map position looked up by map number.
extern const std::array<EventMapEntry, 24> EventMapEntries;
// Where event NPCs are made visible, four per group 1..6 (Kind = group).
extern const std::array<MapSpot, 24> EventNpcSpots;
// Four marker sets of 75 steps: map position and picture kind 0..12.
extern const std::array<std::array<MapSpot, 75>, 4> QuestMarkers;
// Items listed by the child window, in order.
extern const std::array<uint16_t, 90> ChildItemList;
// Item codes that the game options keep one flag each for.
extern const std::array<uint16_t, 7> OptionItemListA;
extern const std::array<uint16_t, 11> OptionItemListB;
extern const std::array<uint16_t, 32> OptionItemListC;
extern const std::array<uint16_t, 23> OptionItemListD;
// Values (-50, -30, 0 or 20) read by the self-founded sect's feature window.
extern const std::array<int16_t, 120> SectFeatureModifiers;
// Double-byte characters refused in names: first byte in the high 8 bits.
extern const std::array<uint16_t, 60> ForbiddenNameChars;
// Command numbers of the buttons of command group 2 (2000 + entry) and
// command group 8 (8000 + entry).
extern const std::array<int32_t, 31> CommandRemapA;
extern const std::array<int32_t, 25> CommandRemapC;
// Offsets of maps that are pieces of a larger world, in world pixels.
extern const std::array<WorldOffset, 372> SceneWorldOffsets;
// Item codes of each compose choice, zero-ended.
extern const std::array<std::array<uint16_t, 4>, 27> ComposeItemSets;
extern const std::array<uint16_t, 7> EventGiftItems;  // used by the event-effect runner

// The first listed offset of a map; false and (0, 0) when it is not listed.
bool FindSceneWorldOffset(uint16_t mapNo, uint16_t& x, uint16_t& y);
// True for a non-zero code that stands in PrizeGearTable.
bool IsPrizeGear(uint16_t itemCode);
