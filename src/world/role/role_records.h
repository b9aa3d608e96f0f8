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

struct AdvancedSkillEntry {
  uint8_t Group = 0;
  uint8_t Skill = 0;
  uint16_t Level = 0;
  int32_t Value = 0;
};

// A basic life skill's practice: its level and experience.
struct PracticeEntry {
  uint8_t Level = 0;
  int32_t Exp = 0;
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

// The low 7 bits of a bag entry's state byte: the state of an item action
// in progress. Below 16 the item counts as carried. EquipPending and
// PouchPending belong to the worn and the waist-pouch slots.
enum class BagEntryState : uint8_t {
  Idle = 0,
  ReturnedFromWorn = 2,
  PickedUp = 3,
  ToolArmed = 4,
  FromPouch = 5,
  OnStall = 16,
  UsePending = 17,
  EquipPending = 18,
  DropPending = 19,
  InShortcut = 20,
  Offered = 21,
  PouchPending = 22,
  Staked = 23,
  Consumed = 127,
};
// The same values as the state bytes they are compared with.
constexpr uint8_t kStateIdle = static_cast<uint8_t>(BagEntryState::Idle);
constexpr uint8_t kStateReturnedFromWorn = static_cast<uint8_t>(BagEntryState::ReturnedFromWorn);
constexpr uint8_t kStatePickedUp = static_cast<uint8_t>(BagEntryState::PickedUp);
constexpr uint8_t kStateToolArmed = static_cast<uint8_t>(BagEntryState::ToolArmed);
constexpr uint8_t kStateFromPouch = static_cast<uint8_t>(BagEntryState::FromPouch);
constexpr uint8_t kStateOnStall = static_cast<uint8_t>(BagEntryState::OnStall);
constexpr uint8_t kStateUsePending = static_cast<uint8_t>(BagEntryState::UsePending);
constexpr uint8_t kStateEquipPending = static_cast<uint8_t>(BagEntryState::EquipPending);
constexpr uint8_t kStateDropPending = static_cast<uint8_t>(BagEntryState::DropPending);
constexpr uint8_t kStateInShortcut = static_cast<uint8_t>(BagEntryState::InShortcut);
constexpr uint8_t kStateOffered = static_cast<uint8_t>(BagEntryState::Offered);
constexpr uint8_t kStatePouchPending = static_cast<uint8_t>(BagEntryState::PouchPending);
constexpr uint8_t kStateStaked = static_cast<uint8_t>(BagEntryState::Staked);
constexpr uint8_t kStateConsumed = static_cast<uint8_t>(BagEntryState::Consumed);
inline uint8_t EntryState(const BagEntry& e) {
  return e.State & 0x7F;
}
// The total item limit of the five bags together.
constexpr int kMaxItems = 515;
