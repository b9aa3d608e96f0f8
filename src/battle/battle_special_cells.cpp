// The cell sets are written as the map designers list them: "major: minors"
// groups separated by semicolons, where either side may be a list of single
// indices and inclusive ranges ("82, 83: 100, 103..106" is majors 82 and 83
// with minors 100 and 103 to 106). They are read once into boxes.
#include "battle/battle_special_cells.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace specialcells {

namespace {

struct TBox {
  int MajorLo, MajorHi, MinorLo, MinorHi;
};

struct TRange {
  int Lo, Hi;
};

std::vector<TRange> ParseList(const std::string& text) {
  std::vector<TRange> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(',', at);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(at, end - at);
    const size_t dots = item.find("..");
    const int lo = std::atoi(item.c_str());
    const int hi = dots == std::string::npos ? lo : std::atoi(item.c_str() + dots + 2);
    out.push_back({lo, hi});
    at = end + 1;
  }
  return out;
}

std::vector<TBox> ParseCells(const char* cells) {
  std::vector<TBox> boxes;
  const std::string text(cells);
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(';', at);
    if (end == std::string::npos) end = text.size();
    const std::string group = text.substr(at, end - at);
    const size_t colon = group.find(':');
    if (colon != std::string::npos)
      for (const TRange& a : ParseList(group.substr(0, colon)))
        for (const TRange& b : ParseList(group.substr(colon + 1)))
          boxes.push_back({a.Lo, a.Hi, b.Lo, b.Hi});
    at = end + 1;
  }
  return boxes;
}

// One map's cells; with a gate slot the cells count only while its gate
// unit stands.
struct TMapCells {
  int32_t MapLo, MapHi;
  const char* Cells;
  int GateSlot = 0;
  int32_t GateKind = 0;
};

class TCellTable {
 public:
  explicit TCellTable(std::initializer_list<TMapCells> rows) : FRows(rows) {
    for (const TMapCells& r : FRows) FBoxes.push_back(ParseCells(r.Cells));
  }
  bool Holds(int32_t map, int major, int minor, const TGateStands* gate = nullptr) const {
    for (size_t i = 0; i < FRows.size(); ++i) {
      const TMapCells& r = FRows[i];
      if (map < r.MapLo || map > r.MapHi) continue;
      if (r.GateSlot != 0 && !(gate && *gate && (*gate)(r.GateSlot, r.GateKind))) continue;
      for (const TBox& b : FBoxes[i])
        if (major >= b.MajorLo && major <= b.MajorHi && minor >= b.MinorLo && minor <= b.MinorHi)
          return true;
    }
    return false;
  }

 private:
  std::vector<TMapCells> FRows;
  std::vector<std::vector<TBox>> FBoxes;
};

const TCellTable& HallCells() {
  static const TCellTable t{
      {9606, 9606, "81: 100..106; 82, 83: 100, 103..106; 84..88: 100..106"},
      {9607, 9607, "82, 83: 99, 102..107; 84..88: 99..107"},
      {9608, 9608, "86: 104..113; 87: 104, 107..113; 88: 93, 104, 107..113; 89..94: 104..113; 119: 93"},
      {9612, 9612, "86: 104..113; 87: 104, 107..113; 88: 93, 104, 107..113; 89..94: 104..113; 119: 93"},
      {9609, 9609, "81: 99..106; 82, 83: 99, 102..106; 84..88: 99..106"},
      {9613, 9613, "81: 99..106; 82, 83: 99, 102..106; 84..88: 99..106"},
      {9610, 9611, "82, 83: 102..108; 84..88: 100..108"},
  };
  return t;
}

const TCellTable& NpcBarredCells() {
  static const TCellTable t{
      {430200, 430200,
       "23: 32; 24: 26, 36; 25: 30; 26: 30, 34; 27: 27; 29: 30, 38; 30: 27, 29; 31: 24, 39, 43; "
       "33: 30; 34: 26, 42; 35: 26, 29, 34; 36: 38; 37: 30; 38: 30, 37; 39: 35; 40: 32; 42: 36"},
      {460000, 460000,
       "9: 18; 11: 17; 12: 17, 19; 13: 18, 20; 15: 16, 17, 20; 16: 21; 17: 24; 18: 17, 18, 21, 24; "
       "19: 24; 20: 18, 23; 21: 17; 22: 20, 24; 23: 17, 23; 24: 22"},
      {480200, 480200,
       "45: 60; 47: 58; 48: 59; 49: 57; 50: 49, 52, 56; 51: 53, 60; 52: 56, 58; 53: 53; "
       "54: 52, 60, 61; 56: 58, 59; 57: 51, 53; 58: 56, 57; 59: 50, 55; 60: 53"},
  };
  return t;
}

const TCellTable& NpcBarredCellsB() {
  static const TCellTable t{
      {645500, 645600, "22: 29; 23: 25; 24: 25; 25: 22, 24, 26, 29, 30; 26: 21, 27, 28; 37: 23"},
      {819100, 819100, "12: 14, 16, 17; 13: 15; 14: 17; 15: 17; 16: 16; 17: 17; 18: 16; 19: 13..17"},
  };
  return t;
}

const TCellTable& ExitCells() {
  static const TCellTable t{
      {1711100, 1711100, "50: 38..41; 51: 69..72"},
      {1711400, 1711400, "30: 36..39; 44..47: 33"},
      {1711700, 1711700, "38: 32..35, 59..62"},
  };
  return t;
}

const TCellTable& PortalCells() {
  static const TCellTable t{
      {1710900, 1710900, "28: 25..28; 39, 40: 44, 45"},
      {1711000, 1711000, "10, 11: 24, 25; 47, 48: 34, 35"},
      {1711100, 1711100, "81: 57..60"},
      {1711200, 1711200, "24: 23..26; 42, 43: 27, 28"},
      {1711300, 1711300, "39, 40: 24, 25; 63: 47..50"},
      {1711400, 1711400, "40, 41: 55, 56"},
      {1711500, 1711500, "18: 22..25; 59, 60: 52, 53"},
      {1711600, 1711600, "34: 45..47; 35: 45; 72, 73: 57, 58"},
      {1711700, 1711700, "59: 46..49"},
      {1711800, 1711800, "14, 15: 23, 24; 34, 35: 43, 44; 38: 27; 39: 28; 40: 29; 41: 30"},
      {1711900, 1711900, "10, 11: 19, 20; 22: 34; 23: 35; 24: 36; 25: 37; 29: 19; 30: 19, 20; 31: 20"},
      {1712000, 1712000, "27: 39; 28: 40; 29: 41; 30: 42; 31: 24; 32: 25; 33: 26; 34: 27"},
      {1712100, 1712100, "17: 22..25; 45, 46: 35, 36"},
      {1712200, 1712200, "16: 26; 17: 26, 27; 18: 27; 28: 39; 29: 40; 30: 21, 22, 41; 31: 21, 22, 42"},
      {1712300, 1712300,
       "15, 16: 23, 24; 30: 41; 31: 42; 32: 43; 33: 44; 42: 31; 43: 32; 44: 33; 45: 34"},
      {1712400, 1712400, "30, 31: 21, 22; 33..36: 43; 43: 32; 44: 33; 45: 34; 46: 35"},
      {1712500, 1712500, "15: 16..19; 29: 40; 30: 41; 31: 42; 32: 43; 44, 45: 33, 34"},
      {1712600, 1712600, "18: 30; 19: 31; 20: 32; 21: 33; 35: 25; 36: 26; 37: 27; 38: 28"},
      {1712700, 1712700,
       "21, 22: 14, 15; 30: 41; 31: 42; 32: 43; 33: 44; 43: 32; 44: 33; 45: 34; 46: 35"},
  };
  return t;
}

const TCellTable& GateLineCells() {
  static const TCellTable t{
      {1733400, 1733400, "79, 80: 36..87; 81: 36..86"},
      {1733600, 1733600, "20: 38..69; 21: 37..70; 22: 36..71"},
  };
  return t;
}

const TCellTable& PortalCellsB() {
  static const TCellTable t{
      {1733700, 1733700, "21..28: 17; 58: 47..52"},
      {1733800, 1733800, "21: 31..37; 52, 53: 38..41"},
      {1734200, 1734200, "23, 24: 38..42; 103: 68..72"},
      {1734300, 1734300, "35, 36: 42..44; 59, 60: 43..46"},
      {1734400, 1734400, "28, 29: 30..33; 56, 57: 38..42"},
      {1734500, 1734500, "39, 40: 42..44; 73..77: 91, 92"},
      {1734600, 1734600, "42: 51..59; 77: 58..64"},
      {1735700, 1735700, "39: 42..46; 89, 90: 56..59"},
      {1735800, 1735800, "12: 17..22; 23: 14..17"},
      {1736100, 1736100, "45: 44..52; 105: 63..71"},
      {1736200, 1736200, "45..48: 55, 56; 57, 58: 44..48"},
      {1736300, 1736300, "37..40: 31, 32; 41..51: 53"},
  };
  return t;
}

const TCellTable& HeroNpcBarredCells() {
  static const TCellTable t{
      {17001, 17001, "19: 43..69; 73, 74: 43..45; 87: 51..58"},
      {17002, 17002, "16: 47..66; 96: 75..82"},
      {17002, 17002, "59, 60: 47..49; 78, 79: 45..47", 85, 60329},
      {17002, 17002, "59, 60: 80..82; 78, 79: 82..84", 86, 60330},
      {17003, 17003, "101: 68..75"},
      {17003, 17003, "59, 60: 47..49; 78, 79: 47..49", 87, 60331},
      {17003, 17003, "59, 60: 76..78; 78, 79: 77..79", 88, 60332},
      {17128, 17128, "27: 59..63; 28..41: 76, 77; 37..41: 49, 50"},
      {17129, 17129, "70..74: 51; 70..75: 73; 88: 54..58"},
      // Every cell with major 98 or more.
      {17339, 17339, "98..250: 0..250"},
  };
  return t;
}

// The move-barred cells that do not depend on the own unit's place.
const TCellTable& HeroMoveBarredCells() {
  static const TCellTable t{
      {17001, 17001, "87: 51..58"},
      {17002, 17002, "71: 56..58", 85, 60329},
      {17002, 17002, "71: 70..72", 86, 60330},
      {17003, 17003, "71: 56..58", 87, 60331},
      {17003, 17003, "71: 70..72", 88, 60332},
      {17128, 17128, "27: 59..63; 28..41: 76, 77; 37..41: 49, 50"},
      {17129, 17129, "70..74: 51; 70..75: 73; 88: 54..58"},
  };
  return t;
}

const TCellTable& HeroPortalCells() {
  static const TCellTable t{
      {17128, 17128, "60..67: 19; 72..75: 98"},
      {17129, 17129, "15: 16..20; 16..18: 16; 39..43: 28; 46..50: 95"},
      {17164, 17164, "20, 21: 29..31; 37..39: 43"},
      {17165, 17165,
       "21: 33; 22: 34; 23: 35; 24: 36; 25: 37; 26: 38; 35..37: 46, 47; 45: 34..37; 46: 35, 36"},
      {17166, 17166,
       "18: 30; 19: 31; 20: 32; 21: 33; 22: 34; 23: 35; 24: 36; 34: 24; 35: 25; 36: 26; 37: 27; "
       "38: 28; 40: 42; 41: 41; 42: 40; 43: 39"},
      {17167, 17167, "29: 22; 30, 31: 21, 22; 40..44: 38"},
      {17168, 17168,
       "10, 11: 19..21; 19, 20: 12, 13; 21: 12, 13, 33; 22: 34; 23: 35; 24: 36; 25: 37; 28: 18; "
       "29: 18, 19; 30: 19, 20; 31: 20"},
      {17169, 17169,
       "15: 16..20; 16..18: 16; 28: 39; 29: 40; 30: 41; 31: 42; 32: 43; 33: 44; 34: 45"},
      {17170, 17170, "18: 29; 19: 30; 20: 31; 21: 14, 15, 32; 22: 14, 15, 33; 23: 14, 15; 33..37: 42, 43"},
      {17171, 17171,
       "30, 31: 21, 22, 41; 32: 21, 22, 41, 42; 33: 42, 43; 34..36: 43; 43: 32; 44: 33; 45: 34; "
       "46: 35; 47: 36"},
      {17172, 17172, "15, 16: 23..25; 42: 31, 32; 43: 32, 33; 44: 33, 34; 45: 34, 35"},
  };
  return t;
}

using TPair = std::pair<uint8_t, uint8_t>;

struct TPairTables {
  int32_t Map;
  std::span<const TPair> Portal, Exit;
};

constexpr TPair k1739000P[] = {{45, 34}, {45, 33}, {44, 33}, {44, 34},
                               {29, 40}, {30, 41}, {31, 42}, {32, 43}};
constexpr TPair k1739000E[] = {{15, 16}, {15, 17}, {15, 18}, {15, 19}};
constexpr TPair k1739100P[] = {{43, 32}, {44, 33}, {45, 34}, {46, 35}, {31, 21}, {31, 22},
                               {30, 21}, {30, 22}, {36, 43}, {35, 43}, {34, 43}, {33, 43}};
constexpr TPair k1739200P[] = {{21, 14}, {22, 14}, {21, 15}, {22, 15},
                               {43, 32}, {44, 33}, {45, 34}, {46, 35}};
constexpr TPair k1739200E[] = {{30, 41}, {31, 42}, {32, 43}, {33, 44}};
constexpr TPair k1739300P[] = {{31, 21}, {31, 22}, {30, 21}, {30, 22}, {18, 27}, {17, 27},
                               {17, 26}, {16, 26}, {28, 39}, {29, 40}, {30, 41}, {31, 42}};
constexpr TPair k1739400P[] = {{11, 19}, {10, 19}, {11, 20}, {10, 20},
                               {22, 34}, {23, 35}, {24, 36}, {25, 37}};
constexpr TPair k1739400E[] = {{30, 19}, {31, 20}, {30, 20}, {29, 19}};
constexpr TPair k1739500P[] = {{16, 23}, {15, 23}, {16, 24}, {15, 24}, {42, 31}, {43, 32},
                               {44, 33}, {45, 34}, {30, 41}, {31, 42}, {32, 43}, {33, 44}};
constexpr TPair k1739600P[] = {{35, 43}, {34, 43}, {35, 44}, {34, 44}, {38, 27}, {39, 28},
                               {40, 29}, {41, 30}, {15, 23}, {15, 24}, {14, 23}, {14, 24}};
constexpr TPair k1595100E[] = {{90, 74}, {90, 75}, {90, 76}, {90, 77},
                               {90, 78}, {90, 79}, {90, 80}, {90, 81}};

constexpr TPairTables kPairTables[] = {
    {1739000, k1739000P, k1739000E}, {1739100, k1739100P, {}},
    {1739200, k1739200P, k1739200E}, {1739300, k1739300P, {}},
    {1739400, k1739400P, k1739400E}, {1739500, k1739500P, {}},
    {1739600, k1739600P, {}},        {1595100, {}, k1595100E},
};

}  // namespace

bool IsHallCell(int32_t battleMap, int major, int minor) {
  return HallCells().Holds(battleMap, major, minor);
}
bool IsNpcBarredCell(int32_t battleMap, int major, int minor) {
  return NpcBarredCells().Holds(battleMap, major, minor);
}
bool IsNpcBarredCellB(int32_t battleMap, int major, int minor) {
  return NpcBarredCellsB().Holds(battleMap, major, minor);
}
bool IsExitCell(int32_t battleMap, int major, int minor) {
  return ExitCells().Holds(battleMap, major, minor);
}
bool IsPortalCell(int32_t battleMap, int major, int minor) {
  return PortalCells().Holds(battleMap, major, minor);
}
bool IsGateLineCell(int32_t battleMap, int major, int minor) {
  return GateLineCells().Holds(battleMap, major, minor);
}
bool IsPortalCellB(int32_t battleMap, int major, int minor) {
  return PortalCellsB().Holds(battleMap, major, minor);
}

bool PairInTable(std::span<const TPair> table, int n, int major, int minor) {
  for (size_t i = 0; i < table.size() && static_cast<int>(i) <= n; ++i)
    if (table[i].first == major && table[i].second == minor) return true;
  return false;
}

bool IsPortalOrExitPair(int32_t battleMap, int which, int major, int minor) {
  for (const TPairTables& t : kPairTables) {
    if (t.Map != battleMap) continue;
    const std::span<const TPair> table = which == 1 ? t.Portal : which == 2 ? t.Exit : std::span<const TPair>{};
    return PairInTable(table, static_cast<int>(table.size()) - 1, major, minor);
  }
  return false;
}

bool IsHeroNpcBarredCell(int32_t ownMap, int major, int minor, const TGateStands& gateStands) {
  return HeroNpcBarredCells().Holds(ownMap, major, minor, &gateStands);
}

bool IsHeroMoveBarredCell(int32_t ownMap, int major, int minor, int ownMajor,
                          const TGateStands& gateStands) {
  if (HeroMoveBarredCells().Holds(ownMap, major, minor, &gateStands)) return true;
  // While the second gate of a pair stands, the band of minors 57..77 on the
  // far side of major 71 from the own unit is barred as well.
  const int slot = ownMap == 17002 ? 86 : ownMap == 17003 ? 88 : 0;
  if (slot == 0 || !gateStands || !gateStands(slot, ownMap == 17002 ? 60330 : 60332)) return false;
  if (minor < 57 || minor > 77) return false;
  return (ownMajor > 71 && major < 71) || (ownMajor < 71 && major > 71);
}

bool IsHeroPortalCell(int32_t ownMap, int major, int minor) {
  return HeroPortalCells().Holds(ownMap, major, minor);
}

}  // namespace specialcells
