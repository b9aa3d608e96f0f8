#pragma once
// The two escape symbols that stand for a double-byte character a name may
// not show: the name checks of the shell and the names received for men on
// the map replace such characters with the same pair.
#include <cstdint>

struct TEscapedChar {
  char First = 0;
  char Second = 0;
};
// The first symbol is chosen by the lead byte, the second by the trail byte.
TEscapedChar EscapeDoubleByteChar(uint8_t lead, uint8_t trail);
