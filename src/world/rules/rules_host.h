#pragma once
// What the own role's rules read of the layers above the world: the control
// bar's art-slot limit, the main window's edition switches, the names of the
// martial arts, the weapon-attribute records the stage keeps and the pet
// bank's pages. Each owner fills its answer while it lives (the main window
// its switches; the handlers' installer the others,
// handlers/hosts/rules_host_answers.cpp); an empty answer is neutral: the control
// bar's first limit, every switch off, no names, no records and no bank.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// One weapon-attribute record: two (kind, amount) pairs and the art that
// kind 11 names; the weapon's identifying value (matched against the value
// of the worn weapon) and, in the attribute items' table, its item code; in
// the own weapons' table, its free attribute points and proficiency.
struct TWeaponAttributeRecord {
  uint8_t Kind1 = 0, Amount1 = 0;
  uint8_t Kind2 = 0, Amount2 = 0;
  uint16_t Art = 0;
  uint16_t Id = 0;
  uint16_t ItemCode = 0;
  uint8_t FreePoints = 0;
  uint16_t Proficiency = 0;
  // The growth weapon's class 1..6 (claw, blade, spear, sword, whip, staff),
  // which is also the index of its name.
  uint8_t WeaponClass = 0;
  int32_t OwnerId = 0;
  uint8_t Flags = 0;
  uint16_t Durability = 0, MaxDurability = 0, BaseStrength = 0;
  // The record as the server sent it (24 bytes in the own weapons' table,
  // 25 in the attribute items'); the fields above are read from it.
  std::array<uint8_t, 25> Bytes{};
};

// The sizes of one record of each table as the server sends them.
constexpr size_t kOwnWeaponRecordSize = 24, kAttributeItemRecordSize = 25;

enum class TAttributeTable : uint8_t { OwnWeapons, AttributeItems };

struct TRulesWorld {
  std::function<int32_t()> KongfuSlotLimit;
  // Edition switch 1..4.
  std::function<bool(int)> EditionFlag;
  std::function<std::string(int32_t)> ArtName;
  // The kind byte of an art's table row (its first basic-skill kind); -1
  // when the table has no row for it.
  std::function<int32_t(int32_t)> ArtKind;
  // Record 1..4 of the own weapons' table, 1..40 of the attribute items';
  // null for any other number.
  std::function<const TWeaponAttributeRecord*(TAttributeTable, int)> WeaponAttribute;
  // The pet bank window is open and one of its entries holds the item.
  std::function<bool(uint16_t)> PetBankHolds;
};
TRulesWorld& RulesWorld();
