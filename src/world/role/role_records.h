#pragma once
// The small records of the own role: bag entries, worn slots, the waist
// pouch, shortcut slots and skill records.
#include <cstddef>
#include <cstdint>

#include "foundation/util/short_string.h"

struct BagEntry {         // 11 bytes in the server's lists
  uint16_t ItemCode = 0;  // 0 = empty entry
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Loaded = 0;
  uint8_t State = 0;  // bit 7: priced; low 7 bits: the state of an item action
  int32_t Price = 0;
};
constexpr uint8_t kBagEntryPriced = 0x80;
constexpr int kBagSize = 515;

// One kind of goods in the own role's portable stall (15 bytes in the
// stall messages: code, value, grade, count, three price fields).
struct StallEntry {
  int16_t ItemCode = 0;  // 0: the slot is free
  int16_t Value = 0;
  uint8_t Grade = 0;
  uint16_t Count = 0;  // at most 1000
  int16_t Price1 = 0;
  int16_t Price2 = 0;
  int32_t Price3 = 0;
};
constexpr size_t kStallEntryBytes = 15;
constexpr int kStallSlots = 50;
constexpr uint16_t kStallMaxCount = 1000;

struct WornEntry {
  uint16_t ItemCode = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;  // 18 = an equip request is pending
};

struct WaistPouchSlot {
  uint16_t ItemCode = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t State = 0;  // 22 = a put request is pending
  uint8_t Extra = 0;
};

struct ShortcutSlot {  // 10 bytes
  uint16_t ItemCode = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  uint8_t Filled = 0;
  uint16_t BagIndex = 0;
  uint8_t BoundToEntry = 0;
  uint8_t Page = 0;
};

struct SkillRecord {
  uint16_t Level = 0;
  int32_t Exp = 0;
};

struct KongfuSlot {
  uint8_t Flag = 0;
  uint16_t Level = 0;
  int32_t Proficiency = 0;
  uint16_t KongfuId = 0;  // 0 = free slot
};

struct LifeSkillRecord {
  uint8_t Level = 0;
  int32_t Exp = 0;
};

struct AdvancedSkillRecord {
  uint8_t Group = 0;
  uint8_t Skill = 0;
  uint16_t Level = 0;
  int32_t Value = 0;
};

struct PermitRecord {
  uint8_t Flag = 0;
  int32_t Value = 0;
};

struct StackItem {        // a medicine-chest pair
  uint16_t ItemCode = 0;  // 0 = free
  uint16_t Count = 0;
};

// A Q-pet of the own role.
struct PetRecord {
  ShortString<10> Name;
  int32_t Kind = 0;  // 52001..52019
  uint8_t Learning = 0;
  uint8_t Stamina = 0;
  uint8_t Strength = 0;
  uint8_t Speed = 0;
  uint8_t Tameness = 0;
  int32_t Growth = 0;
  uint8_t Satiety = 0;  // 30 or less is hungry
  uint8_t Fatigue = 0;  // a share of 200
  uint8_t MoodValue = 0;
  uint8_t Mood = 0;
  uint8_t Sickness = 0;  // 1 = sick
  uint8_t GrowthPoints = 0;
  uint8_t State = 0;  // 0 empty place, 1 boarded (in care), other: with the player
  int32_t BoardedAt = 0;  // game calendar value of the day it went into care
  int32_t Money = 0;
  int32_t SkillValues[8] = {};  // 1..7; 1 is the job skill's experience
};

// BagEntryState: the low 7 bits of a bag entry's state byte, the state of an
// item action in progress.
constexpr uint8_t kStateIdle = 0;
constexpr uint8_t kStateReturnedFromWorn = 2;
constexpr uint8_t kStatePickedUp = 3;
constexpr uint8_t kStateToolArmed = 4;
constexpr uint8_t kStateFromPouch = 5;
constexpr uint8_t kStateOnStall = 16;
constexpr uint8_t kStateUsePending = 17;
constexpr uint8_t kStateEquipPending = 18;  // worn slots
constexpr uint8_t kStateDropPending = 19;
constexpr uint8_t kStateInShortcut = 20;
constexpr uint8_t kStateOffered = 21;
constexpr uint8_t kStatePouchPending = 22;  // waist-pouch slots
constexpr uint8_t kStateStaked = 23;
constexpr uint8_t kStateConsumed = 127;
inline uint8_t EntryState(const BagEntry& e) {
  return e.State & 0x7F;
}
// The total item limit of the five bags together.
constexpr int kMaxItems = 515;
