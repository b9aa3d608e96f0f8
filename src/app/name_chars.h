#pragma once
// Name-character routines shared by the name checks, the chat handler, many
// forms and the item table loader: the escape symbols of a double-byte
// character and the blank-stripping normaliser. The name tests themselves
// (masking, acceptance) are operations of the stage controller.
#include <cstdint>
#include <string>

// The two escape symbols of a double-byte character: the first chosen by
// the lead byte, the second by the trail byte.
struct TEscapedChar {
  char First = 0;
  char Second = 0;
};
TEscapedChar EscapeDoubleByteChar(uint8_t lead, uint8_t trail);

// The text without ASCII spaces, NUL bytes and the eight double-byte blank
// characters (A0 FF, A1 40, A3 BC, C7 3F, F9 FF, FA 40, FC BC, FF FF),
// trimmed of leading and trailing bytes up to 0x20. A byte of 0x80 or more
// takes the byte after it as one character; a lone lead byte at the end is
// half a character and is dropped; a final single byte is kept ("ab" gives
// "ab").
std::string StripBlankChars(const std::string& text);
