// Free spots, the walkable-cell correction and the reach tests.
#include <gtest/gtest.h>

#include "world/path/walk_cells.h"
#include "world/path/walk_fixture.h"

namespace {

using walkfixture::WalkWorld;
using Point = std::pair<int32_t, int32_t>;

class FreeSpots : public WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    drawer.world.rows.assign(200, std::string(200, '.'));
  }
};

TEST_F(FreeSpots, TheRingAroundACellInItsOrder) {
  mapCtrl.BuildOccupancyGrid(0, 0);
  const Point expected[] = {{9, 9},   {10, 9},  {9, 10},  {9, 11},
                            {11, 11}, {10, 11}, {11, 10}, {11, 9}};
  // Wall the ring cell by cell: each search finds the next one in order.
  for (const Point& p : expected) {
    mapCtrl.FindFreeCellOnRing(10, 10, 1);
    ASSERT_EQ(mapCtrl.FSpotCount, 1);
    EXPECT_EQ((Point{mapCtrl.FSpots[0][0], mapCtrl.FSpots[0][1]}), p);
    mapCtrl.FGrid[static_cast<size_t>(p.first)][static_cast<size_t>(p.second)] = -1;
  }
  mapCtrl.FindFreeCellOnRing(10, 10, 1);
  EXPECT_EQ(mapCtrl.FSpotCount, 0);
}

TEST_F(FreeSpots, FindFreeSpotLeavesTheOwnCellAndKeepsTheOffset) {
  int32_t x = 10 * 16 + 5, y = 10 * 16 + 7;
  ASSERT_TRUE(mapCtrl.FindFreeSpot(x, y, 50));
  EXPECT_EQ((Point{x, y}), (Point{9 * 16 + 5, 9 * 16 + 7})) << "ring 1's first cell, though free";
  // Walls and other men's walk targets are not free.
  drawer.world.rows[9][9] = '#';
  Add(30001, 0, 0).FTargetX = 10 * 16 + 3;  // target cell (10, 9)
  mans->GetMan(mans->IndexOfMan(30001))->FTargetY = 9 * 16 + 3;
  x = 10 * 16 + 5;
  y = 10 * 16 + 7;
  ASSERT_TRUE(mapCtrl.FindFreeSpot(x, y, 50));
  EXPECT_EQ((Point{x / 16, y / 16}), (Point{9, 10}));
  // No free cell within the rings: unchanged.
  for (auto& row : drawer.world.rows) row.assign(200, '#');
  x = 100;
  y = 100;
  EXPECT_FALSE(mapCtrl.FindFreeSpot(x, y, 3));
  EXPECT_EQ((Point{x, y}), (Point{100, 100}));
  // Other scene kinds: true, unchanged.
  scene.kind = kWalkKindHouse;
  EXPECT_TRUE(mapCtrl.FindFreeSpot(x, y, 3));
  EXPECT_EQ((Point{x, y}), (Point{100, 100}));
}

TEST_F(FreeSpots, EveryGridCellReadsItsWallAndTheMensTargets) {
  // Walls scattered over the map, two men's walk targets, one of them on a
  // wall: each cell's value is the same whenever and in whatever order it
  // is read, and a second build forgets nothing of the map.
  for (int r = 0; r < 200; ++r)
    for (int c = 0; c < 200; ++c)
      if ((r * 7 + c * 13) % 11 == 0)
        drawer.world.rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
  Tqel_Man& a = Add(30001, 0, 0);
  a.FTargetX = 40 * 16 + 3;
  a.FTargetY = 30 * 16 + 3;
  Tqel_Man& b = Add(30002, 0, 0);
  b.FTargetX = 0 * 16 + 1;  // cell (0, 0) is a wall
  b.FTargetY = 0 * 16 + 1;
  for (int build = 0; build < 2; ++build) {
    mapCtrl.BuildOccupancyGrid(-10, -5);
    for (int gc = Tqel_MapCtrl::kGridSize - 1; gc >= 0; --gc)
      for (int gr = 0; gr < Tqel_MapCtrl::kGridSize; ++gr) {
        const int col = gc - 10, row = gr - 5;
        const bool wall = drawer.world.Blocked(col, row);
        const bool target = (col == 40 && row == 30) || (col == 0 && row == 0);
        const int16_t want = wall ? -1 : target ? -2 : 0;
        ASSERT_EQ(mapCtrl.GridAt(gc, gr), want) << col << "," << row;
        ASSERT_EQ(mapCtrl.GridAt(gc, gr), want) << "read twice";
      }
  }
}

TEST_F(FreeSpots, ABuildForgetsWhatTheBuildsBeforeMarkedOrRead) {
  // A build does not clear the grid: cells taken by followers, targets of
  // men who have moved on, and cells read or left unread by earlier builds
  // at other corners must all read as the map and this build's targets say.
  for (int r = 0; r < 200; ++r)
    for (int c = 0; c < 200; ++c)
      if ((r * 5 + c * 3) % 13 == 0)
        drawer.world.rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
  Own().SetX(60 * 16 + 8);
  Own().SetY(60 * 16 + 8);
  Tqel_Man& a = Add(30001, 0, 0);
  struct Build {
    int32_t col0, row0;  // the grid's corner; a follower pass when col0 is 999
    int32_t targetCol, targetRow;
    bool readAll;
  };
  const Build builds[] = {
      {-10, -5, 40, 30, true}, {999, 0, 41, 30, true}, {-7, -3, 41, 31, false},
      {-7, -3, 12, 12, true},  {3, 9, 12, 12, false},  {999, 0, 55, 60, false},
      {-10, -5, 40, 30, true},
  };
  for (const Build& b : builds) {
    a.FTargetX = b.targetCol * 16 + 5;
    a.FTargetY = b.targetRow * 16 + 5;
    if (b.col0 == 999) {
      // Followers take cells around the own man's cell.
      mapCtrl.BuildOccupancyAroundOwnMan();
      for (int i = 0; i < 6; ++i) {
        int32_t x = 58 * 16 + 2, y = 61 * 16 + 2;
        mapCtrl.FindFreeSpotForFollower(x, y, 50);
      }
      continue;
    }
    mapCtrl.BuildOccupancyGrid(b.col0, b.row0);
    for (int gc = 0; gc < Tqel_MapCtrl::kGridSize; ++gc)
      for (int gr = 0; gr < Tqel_MapCtrl::kGridSize; ++gr) {
        if (!b.readAll && (gc + gr) % 3 != 0) continue;
        const int col = gc + b.col0, row = gr + b.row0;
        const bool wall = drawer.world.Blocked(col, row);
        const bool target = col == b.targetCol && row == b.targetRow;
        ASSERT_EQ(mapCtrl.GridAt(gc, gr), wall     ? -1
                                          : target ? -2
                                                   : 0)
            << "corner " << b.col0 << "," << b.row0 << " cell " << col << "," << row;
      }
  }
}

TEST_F(FreeSpots, FollowersKeepAFreeCellAndTakeTurns) {
  Own().SetX(50 * 16 + 8);
  Own().SetY(50 * 16 + 8);
  mapCtrl.BuildOccupancyAroundOwnMan();
  EXPECT_EQ(mapCtrl.FGridCol, 0);
  int32_t x1 = 60 * 16 + 2, y1 = 50 * 16 + 2;
  ASSERT_TRUE(mapCtrl.FindFreeSpotForFollower(x1, y1, 50));
  EXPECT_EQ((Point{x1, y1}), (Point{60 * 16 + 2, 50 * 16 + 2})) << "the first keeps his cell";
  int32_t x2 = 60 * 16 + 2, y2 = 50 * 16 + 2;
  ASSERT_TRUE(mapCtrl.FindFreeSpotForFollower(x2, y2, 50));
  EXPECT_EQ((Point{x2 / 16, y2 / 16}), (Point{59, 49})) << "the second moves to ring 1";
  EXPECT_EQ(mapCtrl.GridAt(59, 49), -3);
}

TEST_F(FreeSpots, NearestWalkableCellOffsets) {
  drawer.world.rows[20][20] = '#';
  int32_t x = 20 * 16 + 1, y = 20 * 16 + 1;
  mapCtrl.NearestWalkableCell(x, y);
  EXPECT_EQ((Point{x, y}), (Point{21 * 16 + 8, 20 * 16 + 8}));
  // With the first eight walled, the ninth offset (2, 0).
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      drawer.world.rows[static_cast<size_t>(20 + dy)][static_cast<size_t>(20 + dx)] = '#';
  x = y = 20 * 16 + 1;
  mapCtrl.NearestWalkableCell(x, y);
  EXPECT_EQ((Point{x, y}), (Point{22 * 16 + 8, 20 * 16 + 8}));
  // A free cell stays as it is.
  x = 50;
  y = 60;
  mapCtrl.NearestWalkableCell(x, y);
  EXPECT_EQ((Point{x, y}), (Point{50, 60}));
}

TEST_F(FreeSpots, DiamondReachAndSpotNearALeader) {
  scene.kind = kWalkKindHouse;
  drawer.floor.rows.assign(60, std::string(60, '.'));
  EXPECT_TRUE(mapCtrl.CanReachDiamond(3, 3, 3, 3));
  EXPECT_TRUE(mapCtrl.CanReachDiamond(3, 3, 30, 20));
  EXPECT_FALSE(mapCtrl.CanReachDiamond(3, 3, 31, 3)) << "28 apart";
  EXPECT_TRUE(mapCtrl.CanReachDiamond(3, 3, 30, 3)) << "27 apart";
  for (int v = 0; v < 60; ++v) drawer.floor.rows[static_cast<size_t>(v)][10] = '#';
  EXPECT_FALSE(mapCtrl.CanReachDiamond(3, 3, 20, 3)) << "walled off";

  // The wanted spot six cells from the leader: no.
  int32_t x = 30 * 32 + 16, y = 3 * 32 + 16;
  EXPECT_FALSE(mapCtrl.FindDiamondSpotNear(x, y, 24 * 32 + 16, 3 * 32 + 16));
  // Five cells, reachable: unchanged.
  EXPECT_TRUE(mapCtrl.FindDiamondSpotNear(x, y, 25 * 32 + 16, 3 * 32 + 16));
  EXPECT_EQ((Point{x, y}), (Point{30 * 32 + 16, 3 * 32 + 16}));
  // Behind the wall from the leader: the nearest reached cell instead,
  // moved by the floor's own step rule.
  x = 11 * 32 + 16;
  y = 3 * 32 + 16;
  EXPECT_TRUE(mapCtrl.FindDiamondSpotNear(x, y, 8 * 32 + 16, 3 * 32 + 16));
  EXPECT_EQ((Point{x, y}), (Point{11 * 32 + 16 - 2 * 48, 3 * 32 + 16 + 2 * 48}));
}

TEST_F(FreeSpots, NearestFreeDiamondCellPicksTheNearestNeighbour) {
  scene.kind = kWalkKindHouse;
  drawer.floor.rows.assign(20, std::string(20, '.'));
  drawer.floor.rows[5][5] = '#';
  drawer.floor.rows[5][6] = '#';             // the first offset (1, 0) is walled
  int32_t x = 5 * 32 + 16, y = 5 * 32 + 30;  // low in the cell
  mapCtrl.NearestFreeDiamondCell(x, y);
  EXPECT_EQ((Point{x, y}), (Point{5 * 32 + 16, 6 * 32 + 16})) << "(0, 1) is nearest";
  x = 3 * 32;
  y = 3 * 32;
  mapCtrl.NearestFreeDiamondCell(x, y);
  EXPECT_EQ((Point{x, y}), (Point{96, 96})) << "a free cell stays";
}

class ManReach : public FreeSpots {};

TEST_F(ManReach, SameCellFarAndWalledIn) {
  Own().SetX(10 * 16 + 8);
  Own().SetY(10 * 16 + 8);
  Add(30001, 10 * 16 + 2, 10 * 16 + 3);
  EXPECT_TRUE(mans->CanWalkToMan(30001)) << "same cell";
  Add(30002, (10 + 44) * 16 + 8, 10 * 16 + 8);
  EXPECT_FALSE(mans->CanWalkToMan(30002)) << "44 columns away, though open";
  Add(30003, (10 + 43) * 16 + 8, 10 * 16 + 8);
  EXPECT_TRUE(mans->CanWalkToMan(30003)) << "43 columns: the own cell on the ring";
  EXPECT_FALSE(mans->CanWalkToMan(99999)) << "not in view";
  // A box round the own man.
  for (int c = 8; c <= 12; ++c) {
    drawer.world.rows[8][static_cast<size_t>(c)] = '#';
    drawer.world.rows[12][static_cast<size_t>(c)] = '#';
    drawer.world.rows[static_cast<size_t>(c)][8] = '#';
    drawer.world.rows[static_cast<size_t>(c)][12] = '#';
  }
  Add(30004, 20 * 16 + 8, 10 * 16 + 8);
  EXPECT_FALSE(mans->CanWalkToMan(30004)) << "walled in";
  EXPECT_TRUE(mans->CanReachMan(*mans->GetMan(mans->IndexOfMan(30001))));
  // Another map, or a scene kind without cells: no.
  mans->GetMan(mans->IndexOfMan(30001))->NowMap = 99;
  EXPECT_FALSE(mans->CanWalkToMan(30001));
  mans->GetMan(mans->IndexOfMan(30001))->NowMap = Own().NowMap;
  for (uint8_t kind : {2, 3, 4, 5, 7, 9, 12}) {
    scene.kind = kind;
    EXPECT_FALSE(mans->CanWalkToMan(30001)) << int{kind};
  }
}

TEST_F(ManReach, AWideOpenWaveDoesNotOverflow) {
  // Both ends in the middle of open ground far apart: waves of hundreds of
  // cells.
  Own().SetX(10 * 16 + 8);
  Own().SetY(40 * 16 + 8);
  Add(30001, 52 * 16 + 8, 70 * 16 + 8);
  for (int r = 0; r < 200; ++r) drawer.world.rows[static_cast<size_t>(r)][30] = '#';
  drawer.world.rows[50][30] = '.';
  EXPECT_TRUE(mans->CanWalkToMan(30001));
}

}  // namespace
