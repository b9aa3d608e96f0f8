// How the names of men are shown: the display name of a man and the
// cleaning of names received from the server.
#include <cstdint>
#include <string>

#include "foundation/text/gb_big5.h"
#include "foundation/text/name_escape.h"
#include "world/rules/server_name_prefix.h"
#include "net/qel_commute.h"
#include "world/lists/world_helpers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

// Double-byte characters drawn as a plain mark when they open or close a
// name: the font shows them as nothing or as an unreadable smear.
constexpr uint16_t kOddPairs[] = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF,
};

bool IsOddPair(uint8_t lead, uint8_t trail) {
  const uint16_t pair = static_cast<uint16_t>(lead << 8 | trail);
  for (uint16_t p : kOddPairs)
    if (p == pair) return true;
  return false;
}

uint8_t At(const std::string& s, size_t i) {
  return static_cast<uint8_t>(s[i]);
}

}  // namespace

std::string Tqel_Man::GetDisplayName() const {
  std::string s = GetName();
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const uint8_t b = At(s, i);
    if (b > 0x7F) {
      const bool atEnd = i == 0 || i + 2 == n;
      if (atEnd && i + 1 < n && IsOddPair(b, At(s, i + 1))) {
        s[i] = static_cast<char>(0xA1);
        s[i + 1] = static_cast<char>(0xB7);
      }
      i += 2;
    } else {
      if ((i == 0 || i + 1 == n) && (b == 0 || b == 0x20)) s[i] = 0x0A;
      ++i;
    }
  }
  if (qel_Commute && qel_Commute->FCrossServer) {
    // The home server's name, from the cross-server data of the activity
    // message.
    return ShortenServerName(FServerName) + " " + s;
  }
  return s;
}

std::string Tqel_ManManager::ConvertNameText(const std::string& text) const {
  std::string s = text;
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    const uint8_t b = At(s, i);
    if (b & 0x80) {
      // A lead byte without its trail byte: the name was cut inside a
      // character and is not shown at all.
      if (i + 1 >= n) return std::string();
      const uint8_t t = At(s, i + 1);
      const std::string pair = s.substr(i, 2);
      if (IsForbiddenNameChar(2, b, t) || !IsBig5Char(pair) || (b == 0xFA && t > 29)) {
        const TEscapedChar e = EscapeDoubleByteChar(b, t);
        s[i] = e.First;
        s[i + 1] = e.Second;
      }
      i += 2;
    } else {
      if (IsForbiddenNameChar(1, b, 0)) s[i] = EscapeDoubleByteChar(0, b).Second;
      ++i;
    }
  }
  return s;
}
