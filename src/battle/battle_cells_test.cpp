#include <gtest/gtest.h>

#include "battle/battle_test_fixture.h"

namespace {

using battletest::BattleStateFixture;
using battletest::LayOutSquareField;

class BattleCellsTest : public BattleStateFixture {};

// A snapshot of the decoration of a field.
std::vector<int> Decoration(TZarn_Fight& f, int n) {
  std::vector<int> out;
  for (int m = 0; m < n; ++m)
    for (int c = 0; c < n; ++c)
      out.push_back(f.Cell(m, c).CellType * 1000 + f.Cell(m, c).CellVariant * 100 +
                    f.Area(m, c).Terrain);
  return out;
}

}  // namespace

TEST_F(BattleCellsTest, SetCellKindSetsTerrainByKindAndSparesDeployCells) {
  LayOutSquareField(F(), 10);
  struct Case {
    int kind;
    uint8_t terrain;
  } cases[] = {{1, 2}, {2, 99}, {7, 99}, {9, 99}, {8, 1}};
  for (const Case& c : cases) {
    F().Area(4, 4).Terrain = 1;
    F().SetCellKind(c.kind, 3, 4, 4);
    EXPECT_EQ(F().Cell(4, 4).CellType, c.kind);
    EXPECT_EQ(F().Cell(4, 4).CellVariant, 3);
    EXPECT_EQ(F().Area(4, 4).Terrain, c.terrain) << "kind " << c.kind;
  }
  F().SetCellKind(2, 1, 0, 4);  // a deployment cell
  EXPECT_EQ(F().Cell(0, 4).CellType, 0);
  EXPECT_EQ(F().Area(0, 4).Terrain, 1);
  F().SetCellKind(0, 1, 5, 5);
  EXPECT_EQ(F().Cell(5, 5).CellType, 0);
}

TEST_F(BattleCellsTest, DecorateFieldFollowsTheSharedRandomTableAndItsModes) {
  LayOutSquareField(F(), 40, 4000, 1800);
  auto* table = const_cast<uint8_t*>(Zarn().RandomTable());
  std::vector<uint8_t> saved(table, table + kRandomTableSize);
  for (int r = 0; r < 256; ++r) table[r * 256 + r] = static_cast<uint8_t>(r * 7);
  F().FBattleType = 4;
  F().FRandomSeed = 3;

  const std::vector<int> before = Decoration(F(), 40);
  F().FFieldMode = 3;
  F().DecorateField();
  EXPECT_EQ(Decoration(F(), 40), before) << "mode 3: no decoration";
  F().FFieldMode = 0;
  F().FFieldOrientation = 2;
  F().DecorateField();
  EXPECT_EQ(Decoration(F(), 40), before) << "orientation 2 decorates nothing";

  F().FFieldOrientation = 0;
  F().DecorateField();
  // Every decorated cell lies on a line 19, 20, 21 or 28 of the band, at
  // index 2 or more, where the first pick is 0.
  int decorated = 0;
  for (int m = 0; m < 40; ++m)
    for (int c = 0; c < 40; ++c) {
      if (F().Cell(m, c).CellType == 0) continue;
      ++decorated;
      EXPECT_TRUE(m == 19 || m == 20 || m == 21 || m == 28) << m << "," << c;
      EXPECT_GE(c, 19);
      EXPECT_LE(c, 29);
      EXPECT_EQ(F().RandomPick(3 * m + c, 6), 0);
    }
  EXPECT_GT(decorated, 0);
  // A second client with the same table and seed decorates alike.
  const std::vector<int> first = Decoration(F(), 40);
  LayOutSquareField(F(), 40, 4000, 1800);
  for (int m = 0; m < 40; ++m)
    for (int c = 0; c < 40; ++c) F().Cell(m, c).CellType = F().Cell(m, c).CellVariant = 0;
  F().DecorateField();
  EXPECT_EQ(Decoration(F(), 40), first);
  std::copy(saved.begin(), saved.end(), table);
}

TEST_F(BattleCellsTest, PresenceTotalsFeedTheMoveSteps) {
  LayOutSquareField(F(), 10);
  F().NoteSide(2);
  F().Presence(5, 5, 1) = 99;
  F().Presence(5, 5, 2) = 99;
  F().Cell(5, 5).MoveSteps = 3;
  F().UpdateCellPresence(5, 5, 1);
  EXPECT_EQ(F().Cell(5, 5).PresenceTotal, 198);
  EXPECT_EQ(F().Cell(5, 5).PresenceOthers, 99);
  EXPECT_EQ(F().Cell(5, 5).MoveSteps, 102);
  F().Presence(5, 5, 3) = 50;  // above the highest side: not counted
  F().UpdateCellPresence(5, 5, 2);
  EXPECT_EQ(F().Cell(5, 5).PresenceTotal, 198);
  F().Presence(6, 6, 0) = 65535;
  F().Presence(6, 6, 1) = 65535;
  F().Cell(6, 6).MoveSteps = 65000;
  F().UpdateCellPresence(6, 6, 2);
  EXPECT_EQ(F().Cell(6, 6).PresenceTotal, 65535);
  EXPECT_EQ(F().Cell(6, 6).MoveSteps, 65535);
}

TEST_F(BattleCellsTest, StepCellGoesBackWhereTheFieldEndsAndStaysInRange) {
  LayOutSquareField(F(), 10);
  struct Case {
    int dir, major, minor, toMajor, toMinor;
  } cases[] = {
      {0, 5, 5, 6, 6},
      {1, 5, 5, 5, 6},
      {2, 5, 5, 4, 6},
      {3, 5, 5, 4, 5},
      {4, 5, 5, 4, 4},
      {5, 5, 5, 5, 4},
      {6, 5, 5, 6, 4},
      {7, 5, 5, 6, 5},
      {4, 0, 0, 0, 0},  // clamped at the
                        // corner, which is in
                        // the area
      {0, 9, 9, 8, 8},  // (10, 10) is outside: the opposite step
      {8, 5, 5, 0, 0},  // no such direction
      {-1, 5, 5, 0, 0},
  };
  for (const Case& c : cases) {
    int m = c.major, n = c.minor;
    F().StepCell(c.dir, m, n);
    EXPECT_EQ(m, c.toMajor) << "dir " << c.dir << " from " << c.major << "," << c.minor;
    EXPECT_EQ(n, c.toMinor) << "dir " << c.dir << " from " << c.major << "," << c.minor;
  }
  F().Area(3, 3).InArea = 0;
  int m = 4, n = 4;
  F().StepCell(4, m, n);
  EXPECT_EQ(m, 5);
  EXPECT_EQ(n, 5) << "upper neighbour outside: the lower one";
  m = 250;
  n = 250;
  F().StepCell(0, m, n);
  EXPECT_LE(m, 250);
  EXPECT_LE(n, 250);
}

TEST_F(BattleCellsTest, FindOpenCellPicksTheCheapestOpenCellOrNone) {
  LayOutSquareField(F(), 12);
  Human& u = F().FSide2Units[0];
  u.CellMajor = 6;
  u.CellMinor = 6;
  u.MoveRange = 2;
  for (int m = 0; m < 12; ++m)
    for (int c = 0; c < 12; ++c) F().Cell(m, c).MoveSteps = 5;
  F().Cell(5, 7).MoveSteps = 1;
  int major = -1, minor = -1;
  F().FindOpenCell(0, major, minor);
  EXPECT_EQ(major, 5);
  EXPECT_EQ(minor, 7);
  // Surrounded by obstacles: no cell of the box has open neighbours.
  for (int m = 0; m < 12; ++m)
    for (int c = 0; c < 12; ++c) F().Cell(m, c).MoveSteps = 99;
  F().FindOpenCell(0, major, minor);
  EXPECT_EQ(major, 0);
  EXPECT_EQ(minor, 0);
  F().FindOpenCell(250, major, minor);  // no such unit
  EXPECT_EQ(major, 0);
}

TEST_F(BattleCellsTest, StartLinesByBattleType) {
  struct Case {
    uint8_t type;
    int mode, orientation, major, minor;
    bool start;
  } cases[] = {
      {1, 0, 0, 40, 40, true},  {5, 0, 0, 20, 7, true},  {5, 0, 0, 93, 200, true},
      {5, 0, 0, 21, 20, false}, {4, 3, 0, 1, 1, true},   {9, 3, 0, 1, 1, false},
      {4, 0, 0, 5, 17, true},   {4, 0, 0, 17, 5, false}, {9, 0, 1, 31, 5, true},
      {0, 0, 0, 20, 20, false}, {16, 0, 0, 1, 1, false}, {33, 0, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    F().FBattleType = c.type;
    F().FFieldMode = c.mode;
    F().FFieldOrientation = static_cast<uint8_t>(c.orientation);
    EXPECT_EQ(F().IsStartLine(c.major, c.minor), c.start)
        << "type " << int{c.type} << " at " << c.major << "," << c.minor;
  }
}

TEST_F(BattleCellsTest, FixedObstaclesOfTheirBattlesInsideTheField) {
  LayOutSquareField(F(), 100, 4000, 1800);  // grid size 112
  struct Case {
    uint8_t type;
    int32_t map;
    int major, minor;
    bool blocked;
  } cases[] = {
      {13, 9601, 20, 51, true},    {13, 9606, 20, 51, false},    {20, 1, 28, 55, true},
      {14, 1713400, 88, 78, true}, {14, 1713401, 88, 78, false},
  };
  for (const Case& c : cases) {
    F().Area(c.major, c.minor).Terrain = 1;
    F().FBattleType = c.type;
    F().FBattleMap = c.map;
    F().PlaceFixedObstacles();
    EXPECT_EQ(F().Area(c.major, c.minor).Terrain == 99, c.blocked) << int{c.type} << " " << c.map;
  }
  // Cells beyond the grid size stay as they are.
  F().FFieldHeight = 1200;  // grid size 75
  F().ResetForEntry(0);
  F().Area(88, 78).Terrain = 1;
  F().FBattleType = 14;
  F().FBattleMap = 1713400;
  F().PlaceFixedObstacles();
  EXPECT_EQ(F().Area(88, 78).Terrain, 1);
}
