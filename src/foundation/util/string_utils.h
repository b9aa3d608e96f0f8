#pragma once
// Small text and number helpers shared by many windows. Texts are GBK byte
// strings: a byte above 0x7E starts a two-byte character.
#include <cstdint>
#include <span>
#include <string>

#include "platform/text_trim.h"

// The host's IPv4 address as dotted text (the last of at most 11 listed), or
// the empty text.
std::string GetLocalIPAddress();
std::string ReverseBytes(const std::string& text);
// a..z to A..Z; two-byte characters are left whole, whatever their trail byte.
std::string UpperCaseLetters(const std::string& text);
// Without the control characters and spaces at both ends.
std::string TrimText(const std::string& text);
// Without the bytes of a given set at the ends (the platform's trim).
using plat::TrimChars;
// Without the spaces (' ' only) at both ends.
inline std::string TrimSpaces(std::string_view text) {
  return TrimChars(text, " ");
}
// Every whole two-byte character `from` replaced by `to` (both GBK
// characters); a byte pair that straddles two characters is left alone.
std::string ReplaceGbkChar(const std::string& text, const std::string& from, const std::string& to);
// "1天2小时3分" style; parts that are 0 and seconds under a minute are left out.
std::string FormatDurationSec(int32_t seconds);
// Inserts carriage returns so that lines hold at most width - 1 columns;
// never inside a two-byte character. Raises ERangeError past 65535 bytes.
void WrapText(std::string& text, uint8_t width);
// Not empty and only '0'..'9'. Any length is answered.
bool IsDigitString(const std::string& text);
// Insertion sort of elements 0..highest; equal bytes keep their order.
void SortBytes(std::span<uint8_t> bytes, int32_t highest);
// 0 same point, 1 upper right, 2 lower right, 3 lower left, 4 upper left
// (screen coordinates, y grows downward).
int QuadrantOf(int32_t ox, int32_t oy, int32_t px, int32_t py);
