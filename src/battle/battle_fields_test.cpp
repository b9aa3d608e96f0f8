// The move and range fields against a literal whole-square scan on random
// small fields with terrain, obstacles and presence; the path planner and
// the stepping on the examples of their rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "battle/battle_rules_fixture.h"

namespace {

using battletest::BattleRulesFixture;

int FieldTestDist(int a, int b, int c, int d) {
  return std::abs(a - c) + std::abs(b - d);
}

// The move field as the whole square is scanned: for each ring, for each of
// its cells, every cell of the square at distance 1, in scan order.
void LiteralMoveField(TZarn_Fight& f, int A, int B, int side, int mode, int range) {
  const int r0 = mode == 1 ? f.FSide1Units[0].QinggongRange : f.FBattleType == 19 ? range : 13;
  auto touched = [&](int m, int n) {
    return m >= A - r0 && m <= A + r0 && n >= B - r0 && n <= B + r0 && m >= 0 && n >= 0 &&
           m <= f.FGridSize && n <= f.FGridSize;
  };
  for (int m = A - r0; m <= A + r0; ++m)
    for (int n = B - r0; n <= B + r0; ++n) {
      if (!touched(m, n)) continue;
      f.Cell(m, n).MoveSteps = 99;
      if (f.Area(m, n).InArea && FieldTestDist(m, n, A, B) == 1) {
        f.Cell(m, n).MoveSteps = mode == 1 ? 1 : f.Area(m, n).Terrain;
        f.UpdateCellPresence(m, n, side);
      }
    }
  for (int r = 2; r <= r0; ++r)
    for (int m = A - r0; m <= A + r0; ++m)
      for (int n = B - r0; n <= B + r0; ++n) {
        if (!touched(m, n) || !f.Area(m, n).InArea || FieldTestDist(m, n, A, B) != r) continue;
        int u = f.Cell(m, n).MoveSteps;
        for (int dm = A - r0; dm <= A + r0; ++dm)
          for (int dn = B - r0; dn <= B + r0; ++dn) {
            if (!touched(dm, dn) || !f.Area(dm, dn).InArea || FieldTestDist(m, n, dm, dn) != 1)
              continue;
            const int b = f.Cell(dm, dn).MoveSteps;
            if (b < u || u == 99) {
              u = b;
              // The steps saturate.
              f.Cell(m, n).MoveSteps =
                  static_cast<uint16_t>(mode == 1 ? 1 : std::min(b + f.Area(m, n).Terrain, 65535));
              f.UpdateCellPresence(m, n, side);
            }
          }
      }
}

void LiteralRangeField(TZarn_Fight& f, int A, int B, int shape, int range) {
  const int R = shape == 3 ? 2 * range : range;
  auto part = [&](int m, int n) {
    return m >= A - R && m <= A + R && n >= B - R && n <= B + R && m >= 0 && n >= 0 &&
           m <= f.FGridSize && n <= f.FGridSize && f.Area(m, n).InArea;
  };
  for (int m = A - R; m <= A + R; ++m)
    for (int n = B - R; n <= B + R; ++n) {
      if (!part(m, n)) continue;
      f.Cell(m, n).AttackSteps = 99;
      if (FieldTestDist(m, n, A, B) == 1) f.Cell(m, n).AttackSteps = f.Area(m, n).Terrain;
    }
  for (int r = 2; r <= R; ++r)
    for (int m = A - R; m <= A + R; ++m)
      for (int n = B - R; n <= B + R; ++n) {
        if (!part(m, n) || FieldTestDist(m, n, A, B) != r) continue;
        int w = f.Cell(m, n).AttackSteps;
        for (int dm = A - R; dm <= A + R; ++dm)
          for (int dn = B - R; dn <= B + R; ++dn) {
            if (!part(dm, dn)) continue;
            if (FieldTestDist(m, n, dm, dn) == 1 && !(w >= 100 && A - m == B - n)) {
              const int v = f.Cell(dm, dn).AttackSteps;
              if (v < w || w == 99) {
                w = v;
                f.Cell(m, n).AttackSteps = static_cast<uint16_t>(v + f.Area(m, n).Terrain);
              }
            }
            if (FieldTestDist(m, n, dm, dn) == 2 && dm - m == dn - n &&
                FieldTestDist(dm, dn, A, B) < r && dm != A && dn != B) {
              w = f.Cell(dm, dn).AttackSteps;
              f.Cell(m, n).AttackSteps = static_cast<uint16_t>(w + f.Area(m, n).Terrain);
            }
          }
      }
}

class BattleFieldTest : public BattleRulesFixture {
 protected:
  // A field of n x n cells with random terrain, obstacles, holes and units
  // of another side.
  void RandomField(std::mt19937& rng, int n) {
    for (int m = 0; m <= 40; ++m)
      for (int c = 0; c <= 40; ++c) F().Area(m, c) = AreaCell{};
    for (int m = 0; m < n; ++m)
      for (int c = 0; c < n; ++c) {
        AreaCell& a = F().Area(m, c);
        a.InArea = rng() % 10 != 0;
        const unsigned roll = rng() % 10;
        a.Terrain = static_cast<uint8_t>(roll == 0 ? 99 : 1 + roll % 3);
        F().Presence(m, c, 2) = static_cast<uint16_t>(rng() % 12 == 0 ? 5 : 0);
        F().Cell(m, c).MoveSteps = F().Cell(m, c).AttackSteps = 7;
        F().Cell(m, c).PresenceTotal = F().Cell(m, c).PresenceOthers = 0;
      }
    F().FGridSize = static_cast<uint8_t>(n - 1);
    F().FHighestSide = 2;
  }
  std::vector<uint16_t> PresenceSums() {
    std::vector<uint16_t> out;
    for (int m = 0; m <= 40; ++m)
      for (int c = 0; c <= 40; ++c) {
        out.push_back(F().Cell(m, c).PresenceTotal);
        out.push_back(F().Cell(m, c).PresenceOthers);
      }
    return out;
  }
  std::vector<uint16_t> Steps(bool move) {
    std::vector<uint16_t> out;
    for (int m = 0; m <= 40; ++m)
      for (int c = 0; c <= 40; ++c)
        out.push_back(move ? F().Cell(m, c).MoveSteps : F().Cell(m, c).AttackSteps);
    return out;
  }
};

TEST_F(BattleFieldTest, MoveFieldEqualsTheWholeSquareScan) {
  std::mt19937 rng(7);
  // Fields up to 40 cells wide, so that the square of radius 13 is clipped
  // by the field's edges on some sides only, or not at all.
  for (int round = 0; round < 40; ++round) {
    const int n = 8 + static_cast<int>(rng() % 33);
    RandomField(rng, n);
    const int A = static_cast<int>(rng() % n), B = static_cast<int>(rng() % n);
    const int mode = round % 3 == 0 ? 1 : 0;
    OwnUnit().QinggongRange = static_cast<uint8_t>(rng() % 6);
    F().FBattleType = round % 4 == 1 ? 19 : 0;
    const int range = static_cast<int>(rng() % 8);
    F().BuildMoveField(A, B, 1, mode, range);
    const std::vector<uint16_t> direct = Steps(true);
    const std::vector<uint16_t> directPresence = PresenceSums();
    for (int m = 0; m < n; ++m)
      for (int c = 0; c < n; ++c) {
        F().Cell(m, c).MoveSteps = 7;
        F().Cell(m, c).PresenceTotal = F().Cell(m, c).PresenceOthers = 0;
      }
    LiteralMoveField(F(), A, B, 1, mode, range);
    ASSERT_EQ(direct, Steps(true)) << "round " << round;
    ASSERT_EQ(directPresence, PresenceSums()) << "round " << round;
  }
}

TEST_F(BattleFieldTest, RangeFieldsEqualTheWholeSquareScan) {
  std::mt19937 rng(11);
  for (int round = 0; round < 12; ++round) {
    const int n = 8 + static_cast<int>(rng() % 20);
    RandomField(rng, n);
    const int A = static_cast<int>(rng() % n), B = static_cast<int>(rng() % n);
    const int shape = round % 2 == 0 ? 3 : static_cast<int>(rng() % 10);
    const int range = 1 + static_cast<int>(rng() % 6);
    F().BuildRangeField(A, B, 1, shape, range);
    const std::vector<uint16_t> direct = Steps(false);
    for (int m = 0; m < n; ++m)
      for (int c = 0; c < n; ++c) F().Cell(m, c).AttackSteps = 7;
    LiteralRangeField(F(), A, B, shape, range);
    ASSERT_EQ(direct, Steps(false)) << "round " << round;
  }
}

// Fields where a fast field can part from the scan: the centre on the
// grid's corners and edges or off it, the reach longer than the field,
// the rings clipped on one side, several sides present (the unit's own,
// one above the highest side seen, sums past the counter's limit), no side
// counted, rough terrain, the flat steps of the light-foot move.
struct HardField {
  const char* Name;
  int Low, High;  // the area's cells, both indices; High is the grid's size
  int A, B;
  int Mode, Type, Range, Qinggong, Side;
  std::vector<int> Sides;  // sides with presence
  int Highest;             // the highest side seen
  int Presence;            // the count a present side has on a cell
  int Rough;               // the terrain's highest cost
};

const HardField kHardFields[] = {
    {"own side among four", 0, 30, 15, 15, 0, 0, 0, 0, 2, {0, 1, 2, 3}, 3, 3, 3},
    {"sums past the limit", 0, 30, 12, 17, 0, 0, 0, 0, 2, {1, 2, 3}, 3, 30000, 3},
    {"own side above the highest", 0, 30, 15, 10, 0, 0, 0, 0, 4, {1, 4}, 2, 6, 3},
    {"no side counted", 0, 30, 15, 15, 0, 0, 0, 0, -1, {0, 2}, 2, 4, 3},
    {"centre on the first corner", 0, 30, 0, 0, 0, 0, 0, 0, 1, {2}, 2, 5, 3},
    {"centre on the last corner", 0, 30, 30, 30, 0, 0, 0, 0, 1, {2}, 2, 5, 3},
    {"centre on an edge", 0, 30, 0, 14, 0, 0, 0, 0, 1, {2}, 2, 5, 3},
    {"centre off the field", 0, 30, 33, 20, 0, 0, 0, 0, 1, {2}, 2, 5, 3},
    {"far end of the largest grid", 214, 250, 248, 243, 0, 0, 0, 0, 1, {2}, 2, 5, 3},
    {"rough terrain", 0, 30, 14, 16, 0, 0, 0, 0, 1, {2}, 2, 5, 255},
    {"the hunt's reach past the field", 0, 30, 9, 21, 0, 19, 40, 0, 1, {2}, 2, 5, 3},
    {"the hunt's reach of one", 0, 30, 9, 21, 0, 19, 1, 0, 1, {2}, 2, 5, 3},
    {"light foot", 0, 30, 15, 15, 1, 0, 0, 9, 1, {2}, 2, 5, 3},
    {"light foot of no reach", 0, 30, 15, 15, 1, 0, 0, 0, 1, {2}, 2, 5, 3},
};

TEST_F(BattleFieldTest, FieldsEqualTheWholeSquareScanOnHardFields) {
  std::mt19937 rng(23);
  for (const HardField& h : kHardFields) {
    SCOPED_TRACE(h.Name);
    TZarn_Fight& f = F();
    const int lo = std::max(0, h.Low - 3), hi = std::min(250, h.High + 3);
    for (int m = lo; m <= hi; ++m)
      for (int c = lo; c <= hi; ++c) {
        AreaCell& a = f.Area(m, c);
        a = AreaCell{};
        const bool inside = m >= h.Low && m <= h.High && c >= h.Low && c <= h.High;
        a.InArea = inside && rng() % 10 != 0;
        const unsigned roll = rng() % 10;
        a.Terrain = static_cast<uint8_t>(roll == 0 ? 99 : 1 + rng() % static_cast<unsigned>(h.Rough));
        for (int s = 0; s <= 4; ++s) {
          const bool present = std::find(h.Sides.begin(), h.Sides.end(), s) != h.Sides.end();
          f.Presence(m, c, s) =
              static_cast<uint16_t>(present && rng() % 4 == 0 ? h.Presence : 0);
        }
      }
    f.FGridSize = static_cast<uint8_t>(h.High);
    f.FHighestSide = static_cast<uint8_t>(h.Highest);
    f.FBattleType = static_cast<uint8_t>(h.Type);
    OwnUnit().QinggongRange = static_cast<uint8_t>(h.Qinggong);
    // Cells the field leaves alone keep what they held.
    auto prime = [&] {
      for (int m = lo; m <= hi; ++m)
        for (int c = lo; c <= hi; ++c) {
          BattleCell& cell = f.Cell(m, c);
          cell.MoveSteps = 7;
          cell.AttackSteps = 8;
          cell.PresenceTotal = 9;
          cell.PresenceOthers = 10;
        }
    };
    auto snapshot = [&] {
      std::vector<uint16_t> out;
      for (int m = lo; m <= hi; ++m)
        for (int c = lo; c <= hi; ++c) {
          const BattleCell& cell = f.Cell(m, c);
          out.insert(out.end(),
                     {cell.MoveSteps, cell.AttackSteps, cell.PresenceTotal, cell.PresenceOthers});
        }
      return out;
    };
    prime();
    f.BuildMoveField(h.A, h.B, h.Side, h.Mode, h.Range);
    const std::vector<uint16_t> fast = snapshot();
    prime();
    LiteralMoveField(f, h.A, h.B, h.Side, h.Mode, h.Range);
    EXPECT_EQ(fast, snapshot()) << "move field";
    // The range field of the same reach, single and doubled.
    for (const int shape : {0, 3}) {
      const int reach = h.Mode == 1 ? h.Qinggong : 1 + (h.A + h.B) % 9;
      prime();
      f.BuildRangeField(h.A, h.B, h.Side, shape, reach);
      const std::vector<uint16_t> range = snapshot();
      prime();
      LiteralRangeField(f, h.A, h.B, shape, reach);
      EXPECT_EQ(range, snapshot()) << "range field, shape " << shape << " reach " << reach;
    }
  }
}

TEST_F(BattleFieldTest, RangeFieldEdgeCases) {
  // The vertical above the actor takes the cell two steps nearer.
  F().Area(3, 3).Terrain = 5;
  F().BuildRangeField(5, 5, 1, 0, 4);
  EXPECT_EQ(F().Cell(3, 3).AttackSteps, F().Cell(4, 4).AttackSteps + 5);
  // Shape 3 doubles the reach; reach 1 fills the first ring only.
  F().Cell(5, 11).AttackSteps = 7;
  F().BuildRangeField(5, 5, 1, 3, 3);
  EXPECT_NE(F().Cell(5, 11).AttackSteps, 7);
  F().Cell(5, 7).AttackSteps = 7;
  F().BuildRangeField(5, 5, 1, 0, 1);
  EXPECT_EQ(F().Cell(5, 6).AttackSteps, 1);
  EXPECT_EQ(F().Cell(5, 7).AttackSteps, 7);
  // The plain field counts steps through the area only.
  F().Area(5, 6).Terrain = 40;
  F().BuildPlainRangeField(5, 5, 1, 0, 3);
  EXPECT_EQ(F().Cell(5, 8).AttackSteps, 3);
  EXPECT_EQ(F().Cell(5, 5).AttackSteps, 99);
}

TEST_F(BattleFieldTest, PathToANeighbourWithAClearLine) {
  Human& own = OwnUnit();
  own.WaypointIndex = 4;
  F().BuildMoveField(5, 5, 1, 0, 3);
  F().PlanPath(0, 5, 6, 5, 5, 1, 0);
  ASSERT_EQ(own.WaypointCount, 3);
  EXPECT_EQ(own.Waypoints[0][1], 5);
  EXPECT_EQ(own.Waypoints[0][0], 6);
  EXPECT_EQ(own.Waypoints[1][0], 6);
  EXPECT_EQ(own.Waypoints[2][1], 5);
  EXPECT_EQ(own.Waypoints[2][0], 5);
  EXPECT_EQ(own.WaypointIndex, 2);
}

TEST_F(BattleFieldTest, BlockedLineWithNoWayDownKeepsTheIndex) {
  Human& own = OwnUnit();
  own.MoveRange = 3;
  own.WaypointIndex = 4;
  // A wall of rocks between (5, 5) and (5, 9).
  for (int m = 0; m < 12; ++m) F().Area(m, 7).Terrain = 99;
  F().BuildMoveField(5, 5, 1, 0, 3);
  int lm = -1, ln = -1;
  EXPECT_FALSE(F().LineClear(5, 9, 5, 5, lm, ln));
  F().PlanPath(0, 5, 9, 5, 5, 1, 0);
  EXPECT_EQ(own.WaypointCount, 1);
  EXPECT_EQ(own.WaypointIndex, 4);
}

TEST_F(BattleFieldTest, StepsToTheOwnCellFromAnEmptyWaypoint) {
  Human& own = OwnUnit();
  own.WaypointIndex = 2;
  own.Waypoints[2][0] = own.Waypoints[2][1] = 0;
  F().StepAlongPath(1, 0);
  EXPECT_EQ(own.WaypointIndex, 0);
  EXPECT_EQ(own.Waypoints[0][1], 5);
  EXPECT_EQ(own.Waypoints[0][0], 5);
  // Standing on a waypoint: turn toward the next and take it.
  own.Waypoints[1][0] = 5;
  own.Waypoints[1][1] = 5;
  own.Waypoints[0][0] = 6;
  own.Waypoints[0][1] = 5;
  own.WaypointIndex = 1;
  const BattleCell& c = F().Cell(5, 5);
  own.PixelX = c.ScreenX - 81 - F().FViewX;
  own.PixelY = c.ScreenY - 91 - F().FViewY;
  F().StepAlongPath(1, 0);
  EXPECT_EQ(own.WaypointIndex, 0);
  EXPECT_EQ(own.Direction, 5) << "minor + 1 is right and down on screen";
}

TEST(BattleDirection, FacingTowardAPoint) {
  EXPECT_EQ(GetBattleDirection(100, 50, 3, 100, 50), 3);
  EXPECT_EQ(GetBattleDirection(110, 50, 3, 100, 50), 6);
  EXPECT_EQ(GetBattleDirection(100, 40, 3, 100, 50), 0);
  EXPECT_EQ(GetBattleDirection(90, 60, 3, 100, 50), 3);
  // The slope's bounds, 1/4 and 2, and their neighbours, near and far, on
  // every side: the direction the slope |dy| / (|dx| + 0.001) gives.
  const auto bySlope = [](int64_t dx, int64_t dy, uint8_t current) -> uint8_t {
    const double r = std::fabs(double(dy)) / (std::fabs(double(dx)) + 0.001);
    if (r > 0.25 && r < 2) {
      if (dx > 0 && dy < 0) return 7;
      if (dx > 0 && dy > 0) return 5;
      if (dx < 0 && dy < 0) return 1;
      if (dx < 0 && dy > 0) return 3;
    }
    if (dx < 0 && r <= 0.25) return 2;
    if (dx > 0 && r <= 0.25) return 6;
    if (dy < 0) return 0;
    if (dy > 0) return 4;
    return current;
  };
  for (int64_t base : {int64_t{1}, int64_t{4}, int64_t{7}, int64_t{400}, int64_t{1} << 20,
                       int64_t{1} << 29})
    for (int64_t dx : {base, -base, int64_t{0}})
      for (int64_t dy : {dx / 4, dx / 4 + 1, dx / 4 - 1, 2 * dx, 2 * dx + 1, 2 * dx - 1,
                         -dx / 4, -2 * dx, -2 * dx + 1, int64_t{0}, int64_t{1}, int64_t{-1}})
        for (const auto& [ux, uy] : {std::pair<int64_t, int64_t>{0, 0}, {-1000000, 12345}}) {
          const int64_t tx = ux + dx, ty = uy + dy;
          EXPECT_EQ(GetBattleDirection(static_cast<int32_t>(tx), static_cast<int32_t>(ty), 3,
                                       static_cast<int32_t>(ux), static_cast<int32_t>(uy)),
                    bySlope(dx, dy, 3))
              << dx << "," << dy;
        }
}

}  // namespace
