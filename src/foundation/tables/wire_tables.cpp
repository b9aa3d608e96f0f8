#include "foundation/tables/wire_tables.h"

namespace {

// The tables are spelled out by a small fixed generator rather than as 2200
// literal strings: the values only have to be fixed and shared, and a
// generator keeps them reviewable. Changing the seeds changes the wire.
struct TableGen {
  uint32_t state;
  uint32_t Next() {
    state = state * 1103515245u + 12345u;
    return state >> 8;
  }
};

std::array<uint32_t, 255> BuildPermutation() {
  std::array<uint32_t, 255> p{};
  for (uint32_t i = 0; i < 255; ++i) p[i] = i + 1;
  TableGen g{0x51C3A7E1u};
  for (int i = 254; i > 0; --i) {
    const uint32_t j = g.Next() % static_cast<uint32_t>(i + 1);
    std::swap(p[i], p[j]);
  }
  return p;
}

int EntryLength(int column, uint32_t r) {
  return column == 0 ? 2 : 3 + static_cast<int>(r % 4);
}

std::array<std::string, 1100> BuildHeaders(uint32_t seed, uint32_t lengthSeed, uint8_t firstMask) {
  std::array<std::string, 1100> t;
  TableGen g{seed};
  TableGen lg{lengthSeed};
  for (int row = 0; row < kWireHeaderRows; ++row)
    for (int col = 0; col < kWireHeaderColumns; ++col) {
      const int len = EntryLength(col, lg.Next());
      std::string s(static_cast<size_t>(len), '\0');
      for (auto& c : s) c = static_cast<char>(g.Next() & 0xFF);
      // The first byte tells the two tables apart (bit 7 clear in A, set in B),
      // so a reader can tell the short form from the long one.
      s[0] = static_cast<char>((static_cast<uint8_t>(s[0]) & 0x7F) | firstMask);
      t[static_cast<size_t>(row * kWireHeaderColumns + col)] = std::move(s);
    }
  return t;
}

}  // namespace

const std::array<uint32_t, 255> WireCodePermutation = BuildPermutation();
const std::array<std::string, 1100> WireHeaderTableA = BuildHeaders(0x2F6B09D1u, 0x7731C0DEu, 0x00);
const std::array<std::string, 1100> WireHeaderTableB = BuildHeaders(0x91E4A35Bu, 0x7731C0DEu, 0x80);
