// The small cell rules the battle builds on: decorations and their terrain
// cost, the random decoration of the open field, the presence totals that
// feed the move costs, the eight-direction step, the start lines, the search
// for an open cell near a unit and the fixed obstacles of three battle types.
#include <algorithm>
#include <cstdlib>

#include "battle/zarn_fight.h"

namespace {

constexpr uint8_t kObstacle = 99;

// (Δmajor, Δminor) of the eight directions, counter-clockwise from down.
constexpr int kStepMajor[8] = {1, 0, -1, -1, -1, 0, 1, 1};
constexpr int kStepMinor[8] = {1, 1, 1, 0, -1, -1, -1, 0};

struct FixedCell {
  uint8_t major, minor;
};

constexpr FixedCell kArenaObstacles[] = {
    {20, 51}, {20, 66}, {26, 69}, {27, 57}, {30, 51}, {30, 54}, {33, 72}, {33, 78},
    {36, 54}, {36, 77}, {39, 55}, {40, 52}, {41, 76}, {43, 51}, {43, 80}, {48, 49},
    {48, 58}, {51, 54}, {51, 57}, {51, 83}, {53, 49}, {58, 58}, {58, 72}, {59, 83},
    {62, 54}, {67, 57}, {68, 55}, {71, 83}, {73, 51}, {73, 52}, {75, 57}, {75, 82},
    {75, 84}, {77, 84}, {83, 45}, {85, 72}, {88, 48}, {88, 55}, {90, 69}};
constexpr FixedCell kType20Obstacles[] = {
    {28, 55}, {29, 60}, {31, 55}, {32, 70}, {33, 51}, {42, 65}, {42, 66}, {43, 54}, {43, 56},
    {46, 54}, {49, 54}, {49, 80}, {51, 80}, {53, 53}, {53, 80}, {55, 80}, {58, 52}, {61, 63},
    {61, 64}, {61, 65}, {61, 66}, {61, 67}, {65, 49}, {65, 50}, {65, 51}, {65, 76}, {66, 72},
    {74, 74}, {75, 62}, {77, 55}, {77, 68}, {79, 60}, {80, 54}, {80, 74}, {82, 53}, {90, 73}};
constexpr FixedCell kType14Obstacles[] = {
    {23, 57}, {24, 53}, {27, 49}, {27, 61}, {30, 62}, {30, 76}, {38, 64}, {39, 54},
    {40, 66}, {46, 75}, {48, 65}, {51, 66}, {53, 51}, {53, 72}, {60, 50}, {63, 68},
    {67, 51}, {78, 66}, {81, 53}, {81, 63}, {83, 71}, {84, 51}, {88, 78}};

}  // namespace

void TZarn_Fight::SetCellKind(int kind, int variant, int major, int minor) {
  if (kind == 0 || !AreaIndexValid(major, minor)) return;
  AreaCell& a = Area(major, minor);
  if (a.Deploy != 0) return;
  BattleCell& c = Cell(major, minor);
  c.CellType = static_cast<uint8_t>(kind);
  c.CellVariant = static_cast<uint8_t>(variant);
  if (kind == 1)
    a.Terrain = 2;
  else if ((kind >= 2 && kind <= 7) || kind == 9)
    a.Terrain = kObstacle;
}

void TZarn_Fight::DecorateField() {
  if (FFieldMode == 3) return;
  const int o = FFieldOrientation;
  if (o != 0 && o != 1) return;
  for (int major = 0; major <= FGridSize; ++major)
    for (int minor = 0; minor <= FGridSize; ++minor) {
      if (!Area(major, minor).InArea) continue;
      const int band = o == 1 ? major : minor;
      if (band < 19 || band > 29) continue;
      if (major < 2 || minor < 2) continue;
      if (RandomPick(3 * major + minor, 6) != 0) continue;
      const int line = o == 0 ? major : minor;
      const int other = o == 0 ? minor : major;
      if (line != 19 && line != 20 && line != 21 && line != 28) continue;
      if ((major == 28 || minor == 28) && (major + minor) % 4 != 3) continue;
      const int d = RandomPick(2 * major + minor, 20) + 1;
      if (d <= 8) {
        SetCellKind(1, RandomPick(2 * major + minor, 4), major, minor);
      } else if (d <= 11) {
        SetCellKind(3, RandomPick(3 * major + minor, 4), major, minor);
      } else if (d <= 13) {
        if (line == 20 || line == 21 || line == 27)
          SetCellKind(9, RandomPick(4 * major + minor, 4), major, minor);
      } else {
        const bool rowOk = line == 19 || line == 20;
        const bool sparseOk = FFieldMode != 2 || (line == 20 && other % 2 == 0);
        if (rowOk && sparseOk) SetCellKind(2, RandomPick(5 * major + minor, 4), major, minor);
      }
    }
}

void TZarn_Fight::UpdateCellPresence(int major, int minor, int side) {
  if (!CellIndexValid(major, minor)) return;
  BattleCell& c = Cell(major, minor);
  int total = 0;
  const TZarn_Fight& self = *this;  // reading makes no plane
  for (int s = 0; s <= FHighestSide && s < kBattleSides; ++s) total += self.Presence(major, minor, s);
  total = std::min(total, 65535);
  c.PresenceTotal = static_cast<uint16_t>(total);
  const int own = side >= 0 && side < kBattleSides ? self.Presence(major, minor, side) : 0;
  const int others = std::max(0, total - own);
  c.PresenceOthers = static_cast<uint16_t>(others);
  c.MoveSteps = static_cast<uint16_t>(std::min(65535, c.MoveSteps + others));
}

void TZarn_Fight::StepCell(int direction, int& major, int& minor) const {
  if (direction < 0 || direction > 7) {
    major = 0;
    minor = 0;
    return;
  }
  // Steps stay on the field: indices are clamped to 0..250.
  auto step = [](int from, int delta) { return std::clamp(from + delta, 0, kBattleCellMax); };
  int m = step(major, kStepMajor[direction]);
  int n = step(minor, kStepMinor[direction]);
  if (!Area(m, n).InArea) {
    const int back = (direction + 4) % 8;
    m = step(major, kStepMajor[back]);
    n = step(minor, kStepMinor[back]);
  }
  major = m;
  minor = n;
}

void TZarn_Fight::FindOpenCell(int unit, int& major, int& minor) const {
  major = 0;
  minor = 0;
  if (unit < 0 || unit >= kBattleUnitSlots) return;
  const Human& u = FSide2Units[unit];
  const int r = u.MoveRange;
  const int m0 = std::max(0, u.CellMajor - r), m1 = std::min<int>(FGridSize, u.CellMajor + r);
  const int n0 = std::max(0, u.CellMinor - r), n1 = std::min<int>(FGridSize, u.CellMinor + r);
  static constexpr int kNear[8][2] = {{-1, 0}, {0, -1}, {-1, -1}, {-1, 1},
                                      {1, -1}, {1, 0},  {0, 1},   {1, 1}};
  int best = 99;
  for (int m = m0; m <= m1; ++m)
    for (int n = n0; n <= n1; ++n) {
      if (!Area(m, n).InArea) continue;
      const int steps = Cell(m, n).MoveSteps;
      if (steps > best) continue;
      bool open = true;
      for (const auto& d : kNear) {
        const int a = m + d[0], b = n + d[1];
        if (a < 0 || b < 0) continue;
        if (a > kBattleCellMax || b > kBattleCellMax) continue;
        if (Cell(a, b).MoveSteps >= 99) {
          open = false;
          break;
        }
      }
      if (!open) continue;
      best = steps;
      major = m;
      minor = n;
    }
}

bool TZarn_Fight::IsStartLine(int major, int minor) const {
  switch (FBattleType) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 8:
    case 10:
    case 12:
    case 14:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 29:
    case 31:
    case 32:
      return true;
    case 4:
    case 9:
      if (FFieldMode == 3) return FBattleType == 4;
      if (FFieldOrientation == 0) return minor == 17 || minor == 31;
      if (FFieldOrientation == 1) return major == 17 || major == 31;
      return false;
    case 5:
    case 11:
    case 13:
    case 15:
      return major == 20 || major == 93;
    default:
      return false;
  }
}

void TZarn_Fight::PlaceFixedObstacles() {
  auto place = [this](const FixedCell* cells, size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (cells[i].major <= FGridSize && cells[i].minor <= FGridSize)
        Area(cells[i].major, cells[i].minor).Terrain = kObstacle;
  };
  if (FBattleType == 13 && FBattleMap >= 9601 && FBattleMap <= 9605)
    place(kArenaObstacles, std::size(kArenaObstacles));
  else if (FBattleType == 20)
    place(kType20Obstacles, std::size(kType20Obstacles));
  else if (FBattleType == 14 && FBattleMap == 1713400)
    place(kType14Obstacles, std::size(kType14Obstacles));
}
