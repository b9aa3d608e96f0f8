#pragma once
// The stage controller as the options store and the per-character files use
// it: the remembered login, the automatic-connect switch and the name
// character fix. The stages, the dispatcher and the handlers come with the
// application shell's stage Parts.
#include <array>
#include <cstdint>
#include <string>

class Tqel_StageCtrl {
 public:
  // The name with certain double-byte characters converted; the character
  // table is added with the name rules.
  std::string FixNameChars(const std::string& name) const { return name; }

  std::string FRememberedLogin;  // up to 16 bytes; non-empty = special switch 21 on
  bool FAutoConnect = false;

  // The Q-pet item store: 4 pages of 25 entries of 15 bytes; an entry is used
  // when its first word (an item code) is not 0.
  std::array<std::array<std::array<uint8_t, 15>, 25>, 4> PetStore{};
  // Values the enter-world message hands over; their meaning belongs to the
  // stage's own features.
  uint32_t FBirthdayHead = 0;
  int32_t FEnterValue = 0;
  uint16_t FEnterSwitch = 0;
  uint8_t FEnterByte = 0;
};

// The stage controller, nil before the main window creates it.
extern Tqel_StageCtrl* qel_StageCtrl;
