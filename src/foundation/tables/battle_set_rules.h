#pragma once
// The battle set of a map and its outcome rules. A battle set is named after
// the map whose battle areas it fights on (the battle map without its two
// area digits): "FightDat\Bat<map>.dat". The behaviour archive names its
// entry after the same file, the sample data writes the file, and the test
// server opens its battles on the areas it describes.
//
// The file is a run of area records, little-endian, one for each battle area
// that has rules of its own (an area without a record keeps the defaults):
//
//   u8   area          the battle map's last two digits
//   u8   rule mode     0 or 1 (which rule set the battle watches)
//   u8   n1, n1 x rule entries   list 1: a rule met gives outcome 11
//   u8   n2, n2 x rule entries   list 2: a rule met gives outcome 22
//
// A rule entry is 9 bytes: u8 type, i32 a, i32 b.
//   1 kill        a = the NPC kind whose death meets the rule
//   2 time limit  a = seconds the battle may last (1..65535)
//   3 goal cell   a = major, b = minor (0..250; not both 0)
//   4 boss        a = the NPC kind, b = the life at or below which it is
//                 brought low
//   5 own death   a = 0 or 1: whether the own unit's death loses the battle
//   6 elimination a = 0 or 1: whether wiping out the other side wins it
// Types 5 and 6 act the same in either list.
#include <array>
#include <cstdint>
#include <string>

// The rule fields a battle starts with: the own unit's death and the
// elimination rule on, every other rule off; records 1 and 2 at 1 and 2.
struct TBattleRules {
  uint8_t TargetRule = 0;
  uint8_t LoseOnOwnDeath = 1;
  uint8_t EliminationRule = 1;
  std::array<uint16_t, 3> KillKind{};
  std::array<uint16_t, 3> TimeLimit{};
  std::array<uint8_t, 3> GoalMajor{}, GoalMinor{};
  std::array<uint16_t, 3> BossKind{};
  std::array<int32_t, 3> BossLife{};
};

enum class TBattleRuleType : uint8_t {
  Kill = 1,
  TimeLimit = 2,
  GoalCell = 3,
  Boss = 4,
  OwnDeath = 5,
  Elimination = 6,
};

inline constexpr size_t kBattleRuleEntryBytes = 9;

// "FightDat\Bat<map>.dat" of a battle map (map x 100 + area).
inline std::string BattleSetFileName(int32_t battleMap) {
  return "FightDat\\Bat" + std::to_string(battleMap / 100) + ".dat";
}

// The rules of one area of a battle set's bytes, on top of the defaults. An
// entry of an unknown type or with a value its field cannot hold is left
// out; a record cut short keeps the entries read before the cut. Each such
// fault is named in `problem` (empty when there is none). False when the set
// holds no record of the area.
bool ReadBattleSetRules(const std::string& bytes, int area, TBattleRules& rules,
                        std::string& problem);
