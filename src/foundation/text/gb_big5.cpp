#include "foundation/text/gb_big5.h"

#include <cstring>

#include "foundation/text/gb_big5_tables.h"

uint16_t GBToBig5Table[kGBToBig5Slots];
uint16_t Big5ToGBTable[kBig5ToGBSlots];

namespace {

uint32_t tablesVersion = 0;

// Pairs whose slot is not the formula's. One font order line can then give the
// pair its own glyph without touching the pair that owns the formula slot.
struct GBOverride {
  uint8_t lead, trail;
  int slot;
};
constexpr GBOverride GBIndexOverrides[] = {{0xDE, 0xB9, kGBOverrideSlot}};

// The constant initialisers are compile-time data, so copying them during
// static start-up does not depend on the order of modules.
struct TableStarter {
  TableStarter() { ResetGBBig5Tables(); }
} tableStarter;

bool IsGBPair(uint8_t lead, uint8_t trail) {
  return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

bool IsBig5Pair(uint8_t lead, uint8_t trail) {
  return lead >= 0xA1 && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

int GBSlot(uint8_t lead, uint8_t trail) {
  for (const GBOverride& o : GBIndexOverrides)
    if (o.lead == lead && o.trail == trail) return o.slot;
  return (lead - 0xA1) * 94 + (trail - 0xA1);
}

int Big5Slot(uint8_t lead, uint8_t trail) {
  if (trail >= 0x40 && trail <= 0x7E) return (lead - 0xA1) * 157 + (trail - 0x40);
  if (trail >= 0xA1 && trail <= 0xFE) return (lead - 0xA1) * 157 + 63 + (trail - 0xA1);
  return -1;
}

enum class Direction { kGBToBig5, kBig5ToGB };

std::string Convert(const std::string& text, Direction dir) {
  std::string out;
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const uint8_t b = static_cast<uint8_t>(text[i]);
    if (b == 0) {
      // An item reference: the 0 byte and the five bytes after it.
      const size_t len = std::min<size_t>(6, n - i);
      out.append(text, i, len);
      i += len;
      continue;
    }
    // At the last byte the partner is a space, never a valid trail byte.
    const uint8_t t = i + 1 < n ? static_cast<uint8_t>(text[i + 1]) : 0x20;
    int slot = -1;
    uint16_t code = 0;
    if (dir == Direction::kGBToBig5) {
      if (IsGBPair(b, t)) slot = GBSlot(b, t);
      if (slot >= 0 && slot < kGBToBig5Slots)
        code = GBToBig5Table[slot];
      else
        slot = -1;
    } else {
      if (IsBig5Pair(b, t)) slot = Big5Slot(b, t);
      if (slot >= 0 && slot < kBig5ToGBSlots)
        code = Big5ToGBTable[slot];
      else
        slot = -1;
    }
    if (slot >= 0) {
      out.push_back(static_cast<char>(code >> 8));
      out.push_back(static_cast<char>(code & 0xFF));
      i += 2;
    } else {
      out.push_back(static_cast<char>(b));
      ++i;
    }
  }
  return out;
}

}  // namespace

uint16_t GBPairToBig5(uint8_t lead, uint8_t trail) {
  // A pair that is not a GB character keeps its bytes: the conversion copies
  // its lead byte, then its trail byte as the last one (or as a lone item
  // reference byte).
  if (IsGBPair(lead, trail)) {
    const int slot = GBSlot(lead, trail);
    if (slot >= 0 && slot < kGBToBig5Slots) return GBToBig5Table[slot];
  }
  return static_cast<uint16_t>(lead << 8 | trail);
}

uint32_t GBBig5TablesVersion() {
  return tablesVersion;
}

void ResetGBBig5Tables() {
  ++tablesVersion;
  std::memcpy(GBToBig5Table, kGBToBig5Initial, sizeof GBToBig5Table);
  std::memcpy(Big5ToGBTable, kBig5ToGBInitial, sizeof Big5ToGBTable);
}

std::string GBToBig5(const std::string& text, bool convert) {
  if (!convert || text.empty()) return text;
  return Convert(text, Direction::kGBToBig5);
}

std::string Big5ToGB(const std::string& text) {
  return Convert(text, Direction::kBig5ToGB);
}

bool IsGBChar(const std::string& pair) {
  return pair.size() >= 2 && IsGBPair(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

bool IsBig5Char(const std::string& pair) {
  return pair.size() >= 2 &&
         IsBig5Pair(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

int GBIndex(const std::string& pair) {
  if (pair.size() < 2) return -1;
  return GBSlot(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

int Big5Index(const std::string& pair) {
  if (pair.size() < 2) return -1;
  return Big5Slot(static_cast<uint8_t>(pair[0]), static_cast<uint8_t>(pair[1]));
}

std::string CodeToPair(uint16_t code) {
  return std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

bool SetGBToBig5Entry(int32_t slot, int64_t value) {
  if (slot < 0 || slot >= kGBToBig5Slots || value < 0 || value > 0xFFFF) return false;
  GBToBig5Table[slot] = static_cast<uint16_t>(value);
  ++tablesVersion;
  return true;
}

bool SetBig5ToGBEntry(int32_t slot, int64_t value) {
  if (slot < 0 || slot >= kBig5ToGBSlots) return false;
  // A code that does not fit stores the blank, unlike the GB setter, which
  // refuses it; negative values count as not fitting.
  Big5ToGBTable[slot] = value < 0 || value > 0xFFFF ? kNoCounterpart : static_cast<uint16_t>(value);
  ++tablesVersion;
  return true;
}

int32_t HexToInt(const std::string& text) {
  int64_t value = 0;
  for (char ch : text) {
    int digit;
    if (ch >= '0' && ch <= '9')
      digit = ch - '0';
    else if (ch >= 'A' && ch <= 'F')
      digit = ch - 55;
    else
      return 0;
    value = value * 16 + digit;
    if (value > INT32_MAX) value = INT32_MAX + int64_t{1};  // stays oversized, never wraps
  }
  return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}
