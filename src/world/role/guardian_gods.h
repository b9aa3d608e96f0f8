#pragma once
// The own role's two guardian gods, as the server last told them: for each
// slot the god's kind (0 none, 1..6), level (0..10), devotion (of 100),
// flower value (of 9) and enshrined time (0 when not enshrined); and the
// slot that offerings and flowers go to.
#include <array>
#include <cstddef>
#include <cstdint>

struct TGuardianGod {
  uint8_t Kind = 0;
  uint8_t Level = 0;
  uint8_t Devotion = 0;
  uint8_t Flower = 0;
  double EnshrinedTime = 0;
};

struct TGuardianGods {
  std::array<TGuardianGod, 2> Slots{};  // slots 1 and 2
  uint8_t Current = 1;
  // Slot 1 or 2; null for any other number.
  TGuardianGod* Slot(int32_t n) {
    return n == 1 || n == 2 ? &Slots[static_cast<size_t>(n - 1)] : nullptr;
  }
};

extern TGuardianGods qel_GuardianGods;

class TNetMsgReader;
// Message 169 sub-code 186: both gods' 24-byte records, god 1 first, read
// from after the sub-code; a body short of the two records changes
// nothing.
void ReadGuardianGodRecords(TNetMsgReader& body);
