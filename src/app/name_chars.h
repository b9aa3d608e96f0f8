#pragma once
// Name-character routines shared by the name checks, the chat handler, many
// forms and the item table loader: the escape symbols of a double-byte
// character, the blank-stripping normaliser and the test of the characters a
// name may hold, which the stage controller's name check and the role
// creation form share.
#include <cstdint>
#include <string>

#include "foundation/text/name_escape.h"

// The text without ASCII spaces, NUL bytes and the eight double-byte blank
// characters (A0 FF, A1 40, A3 BC, C7 3F, F9 FF, FA 40, FC BC, FF FF),
// trimmed of leading and trailing bytes up to 0x20. A byte of 0x80 or more
// takes the byte after it as one character; a lone lead byte at the end is
// half a character and is dropped; a final single byte is kept ("ab" gives
// "ab").
std::string StripBlankChars(const std::string& text);

// Bytes up to 0x20 trimmed off both ends.
std::string TrimBlankBytes(const std::string& text);

// Whether every character may stand in a name. Single bytes: not 0, a space
// or one of ! # $ % & ( ) + / < = ? [ \ ] { }. Double-byte characters: a
// whole Big5-shaped pair that is not one of the forbidden name characters,
// not punctuation (lead 0xA1), not lead 0xFA; in the traditional script
// also not lead 0xC7 with trail 0x89 or more, not lead 0xC8 with trail
// 0x2B..0xD3 (its symbol extensions). A lead byte ending the text fails.
bool IsAllowedNameText(const std::string& text);
