#pragma once
// The small records of the own role: bag entries, worn slots, the waist
// pouch, shortcut slots and skill records.
#include <cstdint>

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

// The Q-pet record of the own role; its fields and accessors belong to the
// mercenary and Q-pet feature.
struct PetRecord {
  uint8_t Bytes[78] = {};
};
