#pragma once
// The numbers 1..n in a random order as one text: mode 0 joins them as they
// are, mode 1 right-aligns each in two characters; any other mode gives an
// empty text.
#include <cstdint>
#include <string>

void MakeShuffledDigitString(uint8_t n, uint8_t mode, std::string& text);
