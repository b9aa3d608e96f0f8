#pragma once
// Game-wide constants and the small lookups over them: the seventeen sects,
// the grouping of game-server numbers, the item-code rules of the secret-book
// exchange and the treasure-book compose, the equipment positions and the
// per-sect headquarters equipment.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/text_table.h"

constexpr int kSectCount = 17;

// Index 1..17 is the sect index; index 0 is unused (code 0 means no sect).
// Code 101 is not a sect proper but the common martial arts of the world.
extern const std::array<uint8_t, kSectCount + 1> SectCodes;
// The sect names, positions 1..17 parallel to SectCodes.
extern const TextTable SectNames;

int GetSectIndex(int code);
std::string GetSectName(int code);
// 1..100 -> 1, 101..200 -> 2, 201..300 -> 3, 301..400 -> 4, everything else 0.
uint8_t GetServerGroup(int serverId);
bool IsUnexchangeableSecretBook(int itemCode);
// The secret book of which five are needed to compose a treasure book; 0 when
// the treasure book cannot be composed.
uint16_t GetRequiredSecretBook(int itemCode);
bool IsEquipPosition(int position);
// The low 16 bits, for 32-bit message fields that carry a 16-bit item code.
int ToItemCode(int value);

// The headquarters equipment of each sect: rows 1..18 by sect index (rows 17
// and 18 stay empty), each a growable list of item codes.
class TSectHqGear {
 public:
  static constexpr int kRows = 18;
  TSectHqGear();  // filled with the sects' gear
  // Appends one code to a row; a row outside 1..18 is ignored.
  void Append(int row, int32_t itemCode);
  int Count(int row) const;
  // The codes of a row (empty outside 1..18).
  const std::vector<int32_t>& Row(int row) const;
  // True when the code stands in any row; zero entries never match.
  bool Contains(int32_t itemCode) const;

 private:
  std::array<std::vector<int32_t>, kRows + 1> rows_;
};
extern const TSectHqGear SectHqGear;
