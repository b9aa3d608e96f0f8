#pragma once
// The own role's two guardian gods, as the server last told them: for each
// slot the god's kind (1..6; any other value is no god), level (0..10), six
// effect values, experience and devotion (of 100), unspent points, the
// offerings made (flowers, of 9), the enshrined time (0 when not
// enshrined) and the possession state (0 when not possessing); and the
// slot that offerings, flowers and the god's window go to.
#include <array>
#include <cstddef>
#include <cstdint>

struct TGuardianGod {
  static constexpr size_t kEffects = 6;
  uint8_t Kind = 0;
  uint8_t Level = 0;
  std::array<uint8_t, kEffects> Effects{};
  uint8_t Experience = 0;
  uint8_t Devotion = 0;
  uint8_t Points = 0;
  uint8_t Flower = 0;
  double EnshrinedTime = 0;
  int32_t Possession = 0;
  // Kinds 1..6 are gods; the others (0 and the server's 249..254) are not.
  bool IsGod() const { return Kind >= 1 && Kind <= 6; }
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
