#include "app/name_chars.h"

#include <string_view>

#include "foundation/text/gb_big5.h"
#include "gui/text/qel_chinese_fonts.h"
#include "world/lists/world_helpers.h"

namespace {

bool IsBlankPair(uint8_t lead, uint8_t trail) {
  static constexpr uint16_t kBlanks[] = {0xA0FF, 0xA140, 0xA3BC, 0xC73F,
                                         0xF9FF, 0xFA40, 0xFCBC, 0xFFFF};
  const uint16_t pair = static_cast<uint16_t>(lead << 8 | trail);
  for (uint16_t b : kBlanks)
    if (b == pair) return true;
  return false;
}

bool IsTrimmed(char c) {
  return static_cast<uint8_t>(c) <= 0x20;
}

bool IsForbiddenSingleNameByte(uint8_t b) {
  // The seventeen escape symbols; ">" is not among them.
  static constexpr std::string_view kForbidden = "!#$%&()+/<=?[\\]{}";
  return b == 0 || b == ' ' || kForbidden.find(static_cast<char>(b)) != std::string_view::npos;
}

bool IsAllowedNamePair(uint8_t lead, uint8_t trail) {
  if (IsForbiddenNameChar(2, lead, trail)) return false;
  if (!IsBig5Char(std::string{static_cast<char>(lead), static_cast<char>(trail)})) return false;
  if ((lead == 0xA1 || lead == 0xFA) && trail >= 0x1E) return false;
  // C7 89.. and C8 2B..D3 are the symbol extensions of the traditional
  // script's code page. In the simplified script the same bytes are common
  // characters (青 C7 E0, 清 C7 E5, 人 C8 CB, 全 C8 AB), which a name must be
  // able to hold.
  if (qel_ChineseType == 1) {
    if (lead == 0xC7 && trail >= 0x89) return false;
    if (lead == 0xC8 && trail >= 0x2B && trail <= 0xD3) return false;
  }
  return true;
}

}  // namespace

std::string StripBlankChars(const std::string& text) {
  const size_t n = text.size();
  // The copied characters fill a buffer of the text's length from its start;
  // what they leave over stays spaces and is trimmed below.
  std::string buffer(n, ' ');
  size_t out = 0;
  size_t i = 0;
  while (i < n) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b >= 0x80) {
      if (i + 1 >= n) break;  // half a character: dropped
      const uint8_t t = static_cast<uint8_t>(text[i + 1]);
      if (!IsBlankPair(b, t)) {
        buffer[out++] = text[i];
        buffer[out++] = text[i + 1];
      }
      i += 2;
    } else {
      if (b != 0 && b != 0x20) buffer[out++] = text[i];
      ++i;
    }
  }
  return TrimBlankBytes(buffer);
}

std::string TrimBlankBytes(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsTrimmed(text[first])) ++first;
  while (last > first && IsTrimmed(text[last - 1])) --last;
  return text.substr(first, last - first);
}

bool IsAllowedNameText(const std::string& text) {
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b < 0x80) {
      if (IsForbiddenSingleNameByte(b)) return false;
      ++i;
      continue;
    }
    if (i + 1 >= n) return false;
    if (!IsAllowedNamePair(b, static_cast<uint8_t>(text[i + 1]))) return false;
    i += 2;
  }
  return true;
}
