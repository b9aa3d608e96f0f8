// The move field, the path planner and the stepping along a path, the range
// fields, and the safe and buffer zones of the zone battles.
//
// The fields are filled ring by ring around the centre; a cell takes the
// cheapest of its four grid neighbours (visited directly, in the order the
// whole square would be scanned: major outer, minor inner) plus its own
// terrain and the presence of the other sides. Only the ring's own cells are
// visited on each ring.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "battle/battle_own_role.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"

namespace {

constexpr uint16_t kUnreached = 99;

// The grid neighbours in scan order.
constexpr int kScanNeighbours[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

// Calls fn(m, n) for the cells at grid distance r from (A, B) that lie in
// the rectangle m0..m1 x n0..n1. A ring's cells never read each other (their
// neighbours lie on the rings beside), so visiting only the ring gives what
// a scan of the whole square gives.
template <typename Fn>
void ForRing(int A, int B, int r, int m0, int m1, int n0, int n1, Fn fn) {
  for (int m = std::max(A - r, m0); m <= std::min(A + r, m1); ++m) {
    const int rest = r - std::abs(m - A);
    const int lo = B - rest, hi = B + rest;
    if (lo >= n0 && lo <= n1) fn(m, lo);
    if (rest > 0 && hi >= n0 && hi <= n1) fn(m, hi);
  }
}

uint16_t Clamp16(int v) {
  return static_cast<uint16_t>(std::clamp(v, 0, 65535));
}

// One row of a field's working square from the area: open where the area
// is, the terrain as the cost, every cell unreached. Eight cells at a time
// where the processor has the vector unit every x86-64 has.
void LoadSquareRow(const AreaCell* __restrict a, int count, uint8_t* __restrict open,
                   uint8_t* __restrict cost, uint16_t* __restrict steps) {
  int k = 0;
#if defined(__SSE2__)
  static_assert(sizeof(AreaCell) == 4 && offsetof(AreaCell, InArea) == 0 &&
                offsetof(AreaCell, Terrain) == 3);
  const __m128i low = _mm_set1_epi32(0xFF), zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi8(1), unreached = _mm_set1_epi16(kUnreached);
  for (; k + 8 <= count; k += 8) {
    const __m128i x0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
    const __m128i x1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k + 4));
    const __m128i in = _mm_packs_epi32(_mm_and_si128(x0, low), _mm_and_si128(x1, low));
    const __m128i terrain = _mm_packs_epi32(_mm_srli_epi32(x0, 24), _mm_srli_epi32(x1, 24));
    const __m128i in8 = _mm_packus_epi16(in, in);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(open + k),
                     _mm_andnot_si128(_mm_cmpeq_epi8(in8, zero), one));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(cost + k), _mm_packus_epi16(terrain, terrain));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(steps + k), unreached);
  }
#endif
  for (; k < count; ++k) {
    open[k] = a[k].InArea != 0;
    cost[k] = a[k].Terrain;
    steps[k] = kUnreached;
  }
}

// The presence on `count` cells of a row: the sum over the planes, kept
// to the counter's range (the additions saturate: every count is 0 or
// more), and what is left of it without the own side's plane.
void SumPresenceRow(const uint16_t* const* planes, int planeCount, const uint16_t* ownPlane,
                    size_t g, int count, uint16_t* __restrict total,
                    uint16_t* __restrict others) {
  int k = 0;
#if defined(__SSE2__)
  for (; k + 8 <= count; k += 8) {
    __m128i t = _mm_setzero_si128();
    for (int p = 0; p < planeCount; ++p)
      t = _mm_adds_epu16(t, _mm_loadu_si128(reinterpret_cast<const __m128i*>(planes[p] + g + k)));
    const __m128i own = ownPlane
                            ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(ownPlane + g + k))
                            : _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(total + k), t);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(others + k), _mm_subs_epu16(t, own));
  }
#endif
  for (; k < count; ++k) {
    int t = 0;
    for (int p = 0; p < planeCount; ++p) t = std::min(t + planes[p][g + k], 65535);
    total[k] = static_cast<uint16_t>(t);
    others[k] = static_cast<uint16_t>(std::max(0, t - (ownPlane ? ownPlane[g + k] : 0)));
  }
}

// A field's working square over the rectangle m0..m1 x n0..n1 of the
// area, one cell of closed border around it, W = n1 - n0 + 3 cells a row.
void LoadSquare(const TZarn_Fight& f, int m0, int m1, int n0, int n1, uint8_t* __restrict open,
                uint8_t* __restrict cost, uint16_t* __restrict steps) {
  const int W = n1 - n0 + 3, H = m1 - m0 + 3, rowCells = n1 - n0 + 1;
  std::fill(open, open + W, uint8_t{0});
  std::fill(open + (H - 1) * W, open + H * W, uint8_t{0});
  for (int m = m0; m <= m1; ++m) {
    const int row = (m - m0 + 1) * W + 1;
    open[row - 1] = open[row + rowCells] = 0;
    LoadSquareRow(&f.Area(m, n0), rowCells, open + row, cost + row, steps + row);
  }
}

// The order both fields weigh their square's cells at 2..reach from the
// centre (A, B) in: the rows by their distance from the centre's row, each
// row outward from the centre's column in two halves. A cell's neighbours
// nearer the centre are then done and those further out untouched, as when
// the rings are filled one after the other. run(index of the first cell,
// its row and column from the centre's, the step along the row, count).
template <typename Run>
void WalkOutward(int A, int B, int reach, int m0, int m1, int n0, int n1, Run run) {
  const int W = n1 - n0 + 3;
  auto walkRow = [&](int m) {
    const int dm = m - A;
    const int rest = reach - std::abs(dm);  // the farthest column from the centre's
    const int base = (m - m0 + 1) * W + 1 - n0;
    // The centre and the cells beside it are weighed apart.
    const int skip = dm == 0 ? 2 : 1;
    if (std::abs(dm) >= 2 && B >= n0 && B <= n1) run(base + B, dm, 0, 1, 1);
    const int left = std::min(B - skip, n1), leftEnd = std::max(n0, B - rest);
    if (left >= leftEnd) run(base + left, dm, left - B, -1, left - leftEnd + 1);
    const int right = std::max(B + skip, n0), rightEnd = std::min(n1, B + rest);
    if (right <= rightEnd) run(base + right, dm, right - B, 1, rightEnd - right + 1);
  };
  for (int k = 0; k <= reach; ++k) {
    if (A - k >= m0 && A - k <= m1) walkRow(A - k);
    if (k > 0 && A + k >= m0 && A + k <= m1) walkRow(A + k);
  }
}

// The move field's working square (see BuildMoveField): a cell's steps,
// whether it is open (2 once it is reached), its terrain and the presence
// of the other sides on it; W cells a row, with a closed border.
struct TMoveSquare {
  uint16_t* __restrict Steps;
  uint8_t* __restrict Open;
  const uint8_t* __restrict Cost;
  const uint16_t* __restrict Others;
  int W;
};

// Weighs `count` cells from i on, kStep apart along a row. A cell takes
// its cheapest open neighbour, the four weighed in scan order (a later one
// wins a tie only over 99). The first open neighbour is always taken (the
// cell holds 99 until it is weighed), so the cell is reached when any
// neighbour is open; a reached cell is marked 2. The cell just weighed is
// the next one's neighbour along the row: it is kept at hand rather than
// read back, which would put a store and a load between every two cells.
template <bool kFlat, int kStep>
void WeighRun(const TMoveSquare& q, int i, int count) {
  uint16_t* __restrict steps = q.Steps;
  uint8_t* __restrict open = q.Open;
  const int W = q.W;
  int previous = steps[i - kStep];
  for (; count > 0; --count, i += kStep) {
    int self = steps[i];
    if (open[i]) {
      int u = kUnreached;
      auto weigh = [&](int b, int j) __attribute__((always_inline)) {
        u = open[j] && (b < u || u == kUnreached) ? b : u;
      };
      weigh(steps[i - W], i - W);
      weigh(kStep > 0 ? previous : steps[i - 1], i - 1);
      weigh(kStep > 0 ? steps[i + 1] : previous, i + 1);
      weigh(steps[i + W], i + W);
      if (open[i - W] | open[i - 1] | open[i + 1] | open[i + W]) {
        const int value = kFlat ? 1 : std::min(u + q.Cost[i], 65535);
        self = std::min(65535, value + q.Others[i]);
        steps[i] = static_cast<uint16_t>(self);
        open[i] = 2;
      }
    }
    previous = self;
  }
}

}  // namespace

uint8_t GetBattleDirection(int32_t tx, int32_t ty, uint8_t current, int32_t ux, int32_t uy) {
  const double dx = tx - ux, dy = ty - uy;
  // The slope r = |dy| / (|dx| + 0.001) is only compared with 0.25 and 2:
  // both sides are multiplied by the divisor instead, which is exact for
  // powers of two and, for points of 32-bit coordinates, gives every
  // comparison the quotient gives (the quotient lies at least 0.001 /
  // divisor from either bound), without a division each step.
  const double ady = std::fabs(dy), divisor = std::fabs(dx) + 0.001;
  const bool steep = ady > 0.25 * divisor;  // r > 0.25
  const bool diagonal = steep && ady < 2 * divisor;
  if (diagonal) {
    if (dx > 0 && dy < 0) return 7;
    if (dx > 0 && dy > 0) return 5;
    if (dx < 0 && dy < 0) return 1;
    if (dx < 0 && dy > 0) return 3;
  }
  if (dx < 0 && !steep) return 2;
  if (dx > 0 && !steep) return 6;
  if (dy < 0) return 0;
  if (dy > 0) return 4;
  return current;
}

void TZarn_Fight::BuildMoveField(int major, int minor, int side, int mode, int range) {
  const int f = mode == 1 ? FSide1Units[0].QinggongRange : FBattleType == 19 ? range : 13;
  const int m0 = std::max(0, major - f), m1 = std::min<int>(FGridSize, major + f);
  const int n0 = std::max(0, minor - f), n1 = std::min<int>(FGridSize, minor + f);
  if (m0 > m1 || n0 > n1) return;
  // Many units build this field every tick, so it is worked out in a small
  // square of its own with a closed border (the battle state's scratch:
  // nothing is allocated), where a cell's neighbours are a fixed step away
  // and no bound needs testing, and written to the cells at the end. It
  // gives what the whole-square scan gives (see the file's head). A cell's
  // presence is added once, after its neighbours have been weighed, rather
  // than at every cheaper one (UpdateCellPresence each time): the result is
  // the same, as the presence only adds to the last value set.
  //
  // The presence counters are read row by row from the sides' planes into
  // the square first, and every cell record is written once, at the end:
  // the records are long, and touching each of them twice (its presence
  // when it is reached, its steps at the end) cost more than the rings.
  const int W = n1 - n0 + 3;
  const int rowCells = n1 - n0 + 1;
  uint16_t* __restrict steps = FFieldScratch.Steps.data();
  uint8_t* __restrict open = FFieldScratch.Open.data();
  uint8_t* __restrict cost = FFieldScratch.Cost.data();
  uint16_t* __restrict total = FFieldScratch.Total.data();
  uint16_t* __restrict others = FFieldScratch.Others.data();
  // The square's index of (m, n0).
  auto rowAt = [m0, W](int m) { return (m - m0 + 1) * W + 1; };
  // The planes summed into a cell's total: the sides up to the highest one
  // seen (a side without a plane has no presence anywhere), and the plane
  // of the unit's own side, taken off the total for the others.
  const int lastSide = std::min<int>(FHighestSide, kBattleSides - 1);
  const uint16_t* planes[kBattleSides];
  int planeCount = 0;
  for (int s = 0; s <= lastSide; ++s)
    if (FPresence[static_cast<size_t>(s)])
      planes[planeCount++] = FPresence[static_cast<size_t>(s)]->data();
  const bool sideCounted = side >= 0 && side < kBattleSides;
  const uint16_t* ownPlane = sideCounted && FPresence[static_cast<size_t>(side)]
                                 ? FPresence[static_cast<size_t>(side)]->data()
                                 : nullptr;
  LoadSquare(*this, m0, m1, n0, n1, open, cost, steps);
  for (int m = m0; m <= m1; ++m) {
    const int row = rowAt(m);
    SumPresenceRow(planes, planeCount, ownPlane,
                   static_cast<size_t>((m + 1) * kBattleGridStride + n0 + 1), rowCells,
                   total + row, others + row);
  }
  // The four cells beside the centre, in scan order.
  for (const auto& d : kScanNeighbours) {
    const int m = major + d[0], n = minor + d[1];
    if (m < m0 || m > m1 || n < n0 || n > n1) continue;
    const int i = rowAt(m) + n - n0;
    if (!open[i]) continue;
    steps[i] = static_cast<uint16_t>(std::min(65535, (mode == 1 ? 1 : cost[i]) + others[i]));
    open[i] = 2;
  }
  // The rings from 2 out, a half-row at a time (WalkOutward).
  const TMoveSquare q{steps, open, cost, others, W};
  auto outward = mode == 1 ? WeighRun<true, 1> : WeighRun<false, 1>;
  auto inward = mode == 1 ? WeighRun<true, -1> : WeighRun<false, -1>;
  WalkOutward(major, minor, f, m0, m1, n0, n1, [&](int i, int, int, int dir, int count) {
    (dir > 0 ? outward : inward)(q, i, count);
  });
  for (int m = m0; m <= m1; ++m) {
    const int row = rowAt(m);
    BattleCell* __restrict c = &Cell(m, n0);
    for (int k = 0; k < rowCells; ++k) {
      // Without a branch: which cells were reached follows the terrain.
      const bool reached = open[row + k] == 2;
      c[k].MoveSteps = steps[row + k];
      c[k].PresenceTotal = reached ? total[row + k] : c[k].PresenceTotal;
      c[k].PresenceOthers = reached ? others[row + k] : c[k].PresenceOthers;
    }
  }
}

bool TZarn_Fight::LineClear(int destMajor, int destMinor, int unitMajor, int unitMinor,
                            int& lastMajor, int& lastMinor) {
  const BattleCell& from = Cell(unitMajor, unitMinor);
  const BattleCell& to = Cell(destMajor, destMinor);
  int32_t x = from.ScreenX, y = from.ScreenY;
  const int32_t tx = to.ScreenX, ty = to.ScreenY;
  bool clear = true;
  int probeMajor = 0, probeMinor = 0;
  lastMajor = lastMinor = 0;
  for (int n = 0;; ++n) {
    const int32_t dx = std::abs(tx - x), dy = std::abs(ty - y);
    int32_t kx = 0, ky = 0;
    if (dx < dy)
      kx = dy / (dx + 1);
    else if (dy < dx)
      ky = dx / (dy + 1);
    const int32_t sx = 8 / (kx + 1) + 1, sy = 8 / (ky + 1) + 1;
    if (x < tx) x += sx;
    if (x > tx) x -= sx;
    if (y < ty) y += sy;
    if (y > ty) y -= sy;
    for (int o : {-8, 0, 8}) {
      lastMajor = probeMajor;
      lastMinor = probeMinor;
      int pm = 0, pn = 0;
      // A probe off the grid counts as blocked.
      if (!TZarn::ScreenToCell(pm, pn, FFieldWidth, FFieldHeight, FViewX, FViewY, x + 48 + o,
                               y + 16 + o)) {
        clear = false;
        break;
      }
      probeMajor = pm;
      probeMinor = pn;
      if ((pm == destMajor && pn == destMinor) || (pm == unitMajor && pn == unitMinor)) continue;
      if (Cell(pm, pn).MoveSteps > 10) {
        clear = false;
        break;
      }
    }
    if (!clear || (std::abs(x - tx) <= 10 && std::abs(y - ty) <= 10) || n + 1 > 800) break;
  }
  return clear;
}

namespace {

// The planner's neighbours N1..N4 of (a, b): index 1..4; below 0 taken as 0.
void PlannerNeighbour(int k, int a, int b, int& m, int& n) {
  m = a;
  n = b;
  switch (k) {
    case 1:
      n = b + 1;
      break;
    case 2:
      n = b - 1;
      break;
    case 3:
      m = a + 1;
      break;
    default:
      m = a - 1;
      break;
  }
  m = std::max(m, 0);
  n = std::max(n, 0);
}

constexpr int kPlannerOrder[5][4] = {
    {1, 2, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};

void Append(Human& u, int major, int minor) {
  if (u.WaypointCount >= 8) return;
  u.Waypoints[u.WaypointCount][0] = static_cast<uint8_t>(minor);
  u.Waypoints[u.WaypointCount][1] = static_cast<uint8_t>(major);
  u.Waypoints[u.WaypointCount][2] = 0;
  ++u.WaypointCount;
}

}  // namespace

void TZarn_Fight::PlanPath(int h, int a, int b, int f, int e, int table, int unit) {
  if (unit < 0 || unit >= kBattleUnitSlots) return;
  Human& u = table == 1 ? FSide1Units[unit] : FSide2Units[unit];
  auto finish = [&](int k) {
    if (h != k - 4) Append(u, a, b);
    if (u.WaypointCount >= 8) return;
    u.WaypointIndex = u.WaypointCount;
    Append(u, f, e);
  };
  if (h == 0) {
    u.WaypointCount = 1;
    u.Waypoints[0][0] = static_cast<uint8_t>(b);
    u.Waypoints[0][1] = static_cast<uint8_t>(a);
    u.Waypoints[0][2] = 0;
    for (int i = 1; i <= 5; ++i) u.Waypoints[i][0] = u.Waypoints[i][1] = u.Waypoints[i][2] = 0;
    int pM = 0, pN = 0;
    if (LineClear(a, b, f, e, pM, pN)) {
      finish(5);
      return;
    }
    if (pM != 0 && pN != 0) {
      BuildMoveField(pM, pN, u.Side, 0, u.MoveRange);
      bool open = false;
      for (int k = 1; k <= 4; ++k) {
        int m = 0, n = 0;
        PlannerNeighbour(k, a, b, m, n);
        if (m <= FGridSize && n <= FGridSize && Area(m, n).InArea && Cell(m, n).MoveSteps < 99)
          open = true;
      }
      if (open) {
        f = pM;
        e = pN;
      } else {
        BuildMoveField(f, e, u.Side, 0, u.MoveRange);
      }
    }
  }
  const int* order = kPlannerOrder[h >= 0 && h <= 4 ? h : 0];
  for (int i = 0; i < 4; ++i) {
    int m = 0, n = 0;
    PlannerNeighbour(order[i], a, b, m, n);
    if (m == f && n == e) {
      finish(order[i] + 4);
      return;
    }
  }
  const int here = Cell(a, b).MoveSteps;
  int k = 0, km = 0, kn = 0;
  for (int i = 0; i < 4 && k == 0; ++i) {
    int m = 0, n = 0;
    PlannerNeighbour(order[i], a, b, m, n);
    // Cells past the field's edge count as blocked.
    if (m > FGridSize || n > FGridSize || !Area(m, n).InArea) continue;
    const int s = Cell(m, n).MoveSteps;
    if (s < here && s < 99) {
      k = order[i];
      km = m;
      kn = n;
    }
  }
  if (k == 0) {
    if (h != 0) Append(u, a, b);
    return;
  }
  if (h != 0 && k != h) Append(u, a, b);
  if (u.WaypointCount < 7) PlanPath(k, km, kn, f, e, table, unit);
}

void TZarn_Fight::StepAlongPath(int table, int unit) {
  if (unit < 0 || unit >= kBattleUnitSlots) return;
  Human& u = table == 1 ? FSide1Units[unit] : FSide2Units[unit];
  int k = std::min<int>(u.WaypointIndex, 7);
  int minor = u.Waypoints[k][0], major = u.Waypoints[k][1];
  if (!AreaIndexValid(major, minor) || !Area(major, minor).InArea || (major == 0 && minor == 0)) {
    u.WaypointIndex = 0;
    u.Waypoints[0][0] = u.CellMinor;
    u.Waypoints[0][1] = u.CellMajor;
    k = 0;
    minor = u.CellMinor;
    major = u.CellMajor;
  }
  const BattleCell& c = Cell(major, minor);
  u.GoalX = FigureX(major, minor);
  u.GoalY = FigureY(major, minor);
  if (std::abs(u.PixelX - u.GoalX) > 10 || std::abs(u.PixelY - u.GoalY) > 10) return;
  if (k > 0) {
    const BattleCell& next = Cell(u.Waypoints[k - 1][1], u.Waypoints[k - 1][0]);
    u.Direction = GetBattleDirection(next.ScreenX, next.ScreenY, u.Direction, c.ScreenX, c.ScreenY);
    u.WaypointIndex = static_cast<uint8_t>(k - 1);
  }
}

void TZarn_Fight::BuildRangeField(int A, int B, int side, int shape, int range) {
  const int R = shape == 3 ? 2 * range : range;
  const int m0 = std::max(0, A - R), m1 = std::min<int>(FGridSize, A + R);
  const int n0 = std::max(0, B - R), n1 = std::min<int>(FGridSize, B + R);
  if (m0 > m1 || n0 > n1) return;
  const bool zoneType =
      FBattleType == 5 || FBattleType == 11 || FBattleType == 13 || FBattleType == 15;
  // Worked out in the move field's square (closed border, no bound tests,
  // see BuildMoveField), the cells of the area only, written back at the
  // end; the rings are walked in the order WalkOutward gives, which the
  // diagonal neighbours keep too: the one that counts is two rings nearer.
  const int W = n1 - n0 + 3;
  const int rowCells = n1 - n0 + 1;
  uint16_t* __restrict steps = FFieldScratch.Steps.data();
  uint8_t* __restrict open = FFieldScratch.Open.data();
  uint8_t* __restrict cost = FFieldScratch.Cost.data();
  auto rowAt = [m0, W](int m) { return (m - m0 + 1) * W + 1; };
  LoadSquare(*this, m0, m1, n0, n1, open, cost, steps);
  for (const auto& d : kScanNeighbours) {
    const int m = A + d[0], n = B + d[1];
    if (m < m0 || m > m1 || n < n0 || n > n1) continue;
    const int i = rowAt(m) + n - n0;
    if (!open[i]) continue;
    steps[i] = cost[i];
    if (zoneType && OwnStructureAt(m, n, side)) steps[i] = 100;
  }
  // One half-row outward from the centre's column: `count` cells from
  // column n on, `dir` apart, in the row dm from the centre's.
  auto weighRun = [steps, open, cost, W](int i, int dm, int dn, int dir, int count) {
    for (; count > 0; --count, i += dir, dn += dir) {
      if (!open[i]) continue;
      // The cells at distance 1 and the two at distance 2 on the cell's
      // screen vertical, in scan order; a diagonal one counts when it lies
      // two rings nearer the centre and off the centre's row and column.
      const bool onVertical = dm == dn;
      int w = kUnreached;
      bool taken = false;
      auto straight = [&](int j) __attribute__((always_inline)) {
        const int v = steps[j];
        const bool take = open[j] && !(w >= 100 && onVertical) && (v < w || w == kUnreached);
        w = take ? v : w;
        taken = taken || take;
      };
      if (dm >= 2 && dn >= 2 && open[i - W - 1]) {
        w = steps[i - W - 1];
        taken = true;
      }
      straight(i - W);
      straight(i - 1);
      straight(i + 1);
      straight(i + W);
      if (dm <= -2 && dn <= -2 && open[i + W + 1]) {
        w = steps[i + W + 1];
        taken = true;
      }
      if (taken) steps[i] = Clamp16(w + cost[i]);
    }
  };
  WalkOutward(A, B, R, m0, m1, n0, n1, weighRun);
  for (int m = m0; m <= m1; ++m) {
    const int row = rowAt(m);
    BattleCell* __restrict c = &Cell(m, n0);
    for (int k = 0; k < rowCells; ++k)
      if (open[row + k]) c[k].AttackSteps = steps[row + k];
  }
}

void TZarn_Fight::BuildPlainRangeField(int A, int B, int, int, int R) {
  const int m0 = std::max(0, A - R), m1 = std::min<int>(FGridSize, A + R);
  const int n0 = std::max(0, B - R), n1 = std::min<int>(FGridSize, B + R);
  auto takesPart = [&](int m, int n) {
    return m >= m0 && m <= m1 && n >= n0 && n <= n1 && Area(m, n).InArea;
  };
  for (int m = m0; m <= m1; ++m)
    for (int n = n0; n <= n1; ++n)
      if (takesPart(m, n))
        Cell(m, n).AttackSteps = TZarn_Fight::GridDistance(m, n, A, B) == 1 ? 1 : kUnreached;
  for (int r = 2; r <= R; ++r)
    ForRing(A, B, r, m0, m1, n0, n1, [&](int m, int n) {
      if (!takesPart(m, n)) return;
      BattleCell& c = Cell(m, n);
      int w = c.AttackSteps;
      for (const auto& d : kScanNeighbours) {
        const int dm = m + d[0], dn = n + d[1];
        if (!takesPart(dm, dn)) continue;
        const int v = Cell(dm, dn).AttackSteps;
        if (v < w || w == kUnreached) {
          w = v;
          c.AttackSteps = Clamp16(v + 1);
        }
      }
    });
}

// --- zones

namespace {

// The first major index of the safe zone, 0 for none.
int SafeZoneFrom(uint8_t type, int32_t map) {
  if (map >= 9606 && map <= 9613) {
    if (type != 5) return 0;
    static constexpr int kSafe[8] = {149, 153, 151, 152, 147, 147, 151, 152};
    return kSafe[map - 9606];
  }
  return (type == 5 || type == 11 || type == 13 || type == 15) ? 90 : 0;
}

}  // namespace

bool TZarn_Fight::InSafeZone(int major) const {
  const int from = SafeZoneFrom(FBattleType, FBattleMap);
  return from != 0 && major >= from;
}

bool TZarn_Fight::InBufferZone(int major) const {
  const int from = SafeZoneFrom(FBattleType, FBattleMap);
  return from != 0 && major >= from - 2;
}

void TZarn_Fight::FilterZoneMoveMark(int major, int minor) {
  if (FBattleType != 5 && FBattleType != 11 && FBattleType != 13) return;
  if (!AreaIndexValid(major, minor)) return;
  const Human& own = FSide1Units[0];
  BattleCell& c = Cell(major, minor);
  if ((own.Side == 1 || own.HoldsTally) && !InBufferZone(own.CellMajor) && InBufferZone(major) &&
      c.MoveMark) {
    c.MoveMark = 0;
    FZoneNoticeArmed = 1;
  }
  if (own.Side != 1 && !InSafeZone(own.CellMajor) && InSafeZone(major) && c.MoveMark) {
    c.MoveMark = 0;
    FZoneNoticeArmed = 1;
  }
}

void TZarn_Fight::ZoneMoveNotice(int major, int minor) {
  if (FBattleType != 5 && FBattleType != 15) return;
  if (!AreaIndexValid(major, minor)) return;
  const Human& own = FSide1Units[0];
  if ((FActiveCommand == 1 || FActiveCommand == 18) && Cell(major, minor).MoveMark &&
      InSafeZone(own.CellMajor) && !InSafeZone(major))
    PostNoticeUtf8("你已离开安全区域,将不再受到保护");
  if (FBattleType == 5 && (own.Side == 1 || own.HoldsTally) && InBufferZone(major) &&
      FActiveCommand == 1 && FZoneNoticeArmed) {
    FZoneNoticeArmed = 0;
    if (own.Side != 1 && own.HoldsTally && !InSafeZone(major) && InBufferZone(major))
      PostNoticeUtf8("持有虎符者无法进入缓冲区域");
    else
      PostNoticeUtf8("无法进入安全区域");
  }
  if (own.Side != 1 && InSafeZone(major) && FActiveCommand == 1 && FZoneNoticeArmed) {
    FZoneNoticeArmed = 0;
    PostNoticeUtf8("无法进入安全区域");
  }
}

void TZarn_Fight::ZoneAttackNotice(int major) {
  if (FBattleType != 5 && FBattleType != 11 && FBattleType != 13 && FBattleType != 15) return;
  const bool attack = (FActiveCommand >= 2 && FActiveCommand <= 6) || FActiveCommand == 27;
  if (InSafeZone(major) && attack && FAttackNoticeArmed) {
    FAttackNoticeArmed = 0;
    PostNoticeUtf8("安全区域范围攻击无效");
  }
}
