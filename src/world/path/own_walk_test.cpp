// The own man's walks on a small fake map, the clock stepped frame by frame.
#include <gtest/gtest.h>

#include "features/lifeskills/item_npc_manager.h"
#include "tests/support/bytes.h"
#include "world/path/walk_cells.h"
#include "world/path/walk_fixture.h"
#include "world/sea_service.h"

namespace {

using walkfixture::WalkWorld;
using Point = std::pair<int32_t, int32_t>;

int32_t Centre(int32_t cell) {
  return cell * 16 + 8;
}

class OwnWalk : public WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    drawer.world.rows.assign(60, std::string(80, '.'));
    mapCtrl.FViewX = 0;
    mapCtrl.FViewY = 0;
    Own().SetX(Centre(5));
    Own().SetY(Centre(6));
  }
  // A wall down column 10 with a gap in row gapRow (-1: none).
  void Wall(int gapRow) {
    for (int r = 0; r < 60; ++r)
      if (r != gapRow) drawer.world.rows[static_cast<size_t>(r)][10] = '#';
  }
  // Walks until the own man stands with no leg left; false when he never
  // does. Fails when he ever stands in a walled cell.
  bool WalkOut(int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      qel_NowTime += 20;
      mans->Tick();
      // A diagonal run may graze a wall's corner pixel after the odd-sum
      // step of x; one pixel to the left must be free.
      const int32_t x = Own().GetX(), y = Own().GetY();
      EXPECT_FALSE(drawer.world.Blocked(x / 16, y / 16) &&
                   drawer.world.Blocked((x - 1) / 16, y / 16))
          << "in a wall at " << x << "," << y;
      if (Own().FAction == kManStanding && mans->FPathStep < 0) return true;
    }
    return false;
  }
  Point OwnPoint() { return {Own().GetX(), Own().GetY()}; }
};

TEST_F(OwnWalk, AClickOnTheOwnCellWalksToThePixel) {
  mans->WalkToClickOnMap(Centre(5) + 4, Centre(6) - 2);
  EXPECT_EQ(Own().FAction, kManWalking);
  EXPECT_EQ(mans->FPathStep, -1);
  EXPECT_EQ(stage.moves, (std::vector<Point>{{Centre(5) + 4, Centre(6) - 2}}));
  ASSERT_TRUE(WalkOut());
  EXPECT_EQ(OwnPoint(), (Point{Centre(5) + 4, Centre(6) - 2}));
}

TEST_F(OwnWalk, AFreeLineWalksStraightToTheClickedPixel) {
  mans->WalkToClickOnMap(400, 300);
  EXPECT_EQ(stage.moves, (std::vector<Point>{{400, 300}}));
  EXPECT_EQ(mans->FPathStep, -1);
}

TEST_F(OwnWalk, ABlockedTargetWalksToTheEndOfTheFreeRun) {
  Wall(-1);
  mans->WalkToClickOnMap(Centre(10) + 2, Centre(6));
  EXPECT_EQ(stage.moves, (std::vector<Point>{{Centre(9), Centre(6)}}));
  EXPECT_EQ(mans->FPathStep, -1);
  ASSERT_TRUE(WalkOut());
  EXPECT_EQ(OwnPoint(), (Point{Centre(9), Centre(6)}));
}

// A resource area the server opened (message 189's record: item, owner, id,
// x, y, operation) takes its cell blocks out of the clicked walk; closing
// it frees them again.
TEST_F(OwnWalk, APlacedResourceAreaBlocksTheClickedCellsUntilItCloses) {
  const auto area = [](uint8_t op) {
    return testsupport::Bytes().u16(59040).u32(12).u16(31).u16(10 * 16).u16(6 * 16).u8(op).s;
  };
  ItemNpcManager().HandleResourceAreas(area(1));
  ASSERT_TRUE(IsItemNpcCell(10, 6));
  mans->WalkToClickOnMap(Centre(12), Centre(6));
  ASSERT_EQ(stage.moves.size(), 1u);
  const Point leg = stage.moves[0];
  EXPECT_NE(leg, (Point{Centre(12), Centre(6)}));
  EXPECT_FALSE(IsItemNpcCell(leg.first / 16, leg.second / 16)) << "the leg ends outside the area";
  ItemNpcManager().HandleResourceAreas(area(2));
  stage.moves.clear();
  mans->WalkToClickOnMap(Centre(12), Centre(6));
  EXPECT_EQ(stage.moves, (std::vector<Point>{{Centre(12), Centre(6)}}));
  FreeItemNpcManager();
  EXPECT_FALSE(IsItemNpcCell(10, 6)) << "no manager, no item NPC cells";
}

TEST_F(OwnWalk, BehindAWallTheLegsGoRoundByTheTurningPoints) {
  Wall(20);
  const Point click{Centre(15) + 3, Centre(6) + 1};
  mans->WalkToClickOnMap(click.first, click.second);
  EXPECT_EQ(mans->FPathStep, 1);
  ASSERT_EQ(stage.moves.size(), 1u);
  EXPECT_NE(stage.moves[0], click) << "the first leg goes to a turning point";
  EXPECT_EQ((stage.moves[0].first - 8) % 16, 0) << "a cell centre";
  ASSERT_TRUE(WalkOut());
  EXPECT_EQ(OwnPoint(), click) << "the last leg ends on the clicked pixel";
  ASSERT_GE(stage.moves.size(), 3u);
  EXPECT_EQ(stage.moves.back(), click);
  // The way led through the gap.
  bool throughGap = false;
  for (const Point& p : stage.moves) throughGap |= p.second / 16 >= 19 && p.second / 16 <= 21;
  EXPECT_TRUE(throughGap);
}

TEST_F(OwnWalk, AOneDirectionPathWalksStraight) {
  // From a walled cell the line is empty, but the path keeps one direction.
  drawer.world.rows[6][5] = '#';
  mans->WalkToClickOnMap(Centre(12), Centre(6));
  EXPECT_EQ(stage.moves, (std::vector<Point>{{Centre(12), Centre(6)}}));
  EXPECT_EQ(mans->FPathStep, -1);
}

TEST_F(OwnWalk, AClickNextToTheManWithNoFreeRunLeavesTheWalkInProgress) {
  Wall(20);
  mans->WalkToClickOnMap(Centre(15), Centre(6));
  ASSERT_EQ(mans->FPathStep, 1);
  const int32_t tx = Own().FTargetX, ty = Own().FTargetY;
  drawer.world.rows[6][6] = '#';
  mans->WalkToClickOnMap(Centre(6), Centre(6));
  EXPECT_EQ(mans->FPathStep, 1);
  EXPECT_EQ(Own().FTargetX, tx);
  EXPECT_EQ(Own().FTargetY, ty);
  EXPECT_EQ(stage.moves.size(), 1u);
}

TEST_F(OwnWalk, ClicksOutsideTheMapAreNoTargets) {
  mapCtrl.SetMapSize(600, 400);  // a small map, centred on the screen
  mans->WalkToClickOnMap(-100, 50);
  mans->WalkToClickOnMap(600, 50);
  mans->WalkToClickOnMap(50, 400);
  EXPECT_TRUE(stage.moves.empty());
  EXPECT_EQ(Own().FAction, kManStanding);
}

TEST_F(OwnWalk, InAnElementSceneTheCellsAre20Px) {
  scene.kind = kWalkKindScene;
  sceneView.cells.rows.assign(60, std::string(60, '.'));
  for (int r = 0; r < 60; ++r)
    if (r != 2) sceneView.cells.rows[static_cast<size_t>(r)][8] = '#';
  Own().SetX(5 * 20 + 10);
  Own().SetY(6 * 20 + 10);
  mans->WalkToClickInScene(12 * 20 + 4, 6 * 20 + 6);
  EXPECT_EQ(mans->FPathStep, 1);
  ASSERT_FALSE(stage.moves.empty());
  EXPECT_EQ(stage.moves[0].first % 20, 10);
  for (int i = 0; i < 2000 && !(Own().FAction == kManStanding && mans->FPathStep < 0); ++i) {
    qel_NowTime += 20;
    mans->Tick();
  }
  EXPECT_EQ(OwnPoint(), (Point{12 * 20 + 4, 6 * 20 + 6}));
}

TEST_F(OwnWalk, AFarServerPointInAnElementSceneIsWalkedStraight) {
  scene.kind = kWalkKindScene;
  sceneView.cells.rows.assign(60, std::string(80, '#'));  // no path anywhere
  Own().SetX(110);
  Own().SetY(130);
  mans->WalkToPointInScene(110 + 45 * 20, 130);
  EXPECT_EQ(stage.moves, (std::vector<Point>{{110 + 45 * 20, 130}}));
  EXPECT_EQ(Own().FAction, kManWalking);
  EXPECT_EQ(mans->FPathStep, -1);
  // 40 cells is within the window: searched, and walled in, nothing moves.
  stage.moves.clear();
  Own().StopWalking();
  mans->WalkToPointInScene(110 + 40 * 20, 130);
  EXPECT_TRUE(stage.moves.empty());
}

// The boat list as the sail sees it: in sea mode or not, and the sail
// requests it was asked to send.
class FakeSea : public TSeaService {
 public:
  bool seaMode = true;
  std::vector<Point> sails;
  bool ManagerExists() const override { return true; }
  bool SeaMode() const override { return seaMode; }
  void SailTo(int32_t x, int32_t y) override { sails.emplace_back(x, y); }
};

// A sail round a reef on the world map: planned on 20-px cells from the
// boat position, every leg a boat leg with the boat list's sail request and
// no walk request, each next leg taken when the man stands on his boat
// position, the last one to the clicked pixel.
TEST_F(OwnWalk, ASailGoesRoundByBoatLegsEachWithASailRequest) {
  FakeSea sea;
  ServiceSlot<TSeaService> seaSlot{qel_SeaService, &sea};
  scene.kind = kWalkKindWorld;
  sceneView.cells.rows.assign(60, std::string(60, '.'));
  for (int r = 0; r < 60; ++r)
    if (r != 12) sceneView.cells.rows[static_cast<size_t>(r)][8] = '#';
  Own().FBoatX = 5 * 20 + 10;
  Own().FBoatY = 6 * 20 + 10;
  const Point click{12 * 20 + 4, 6 * 20 + 6};
  mans->SailToClick(click.first, click.second);
  EXPECT_EQ(mans->FPathStep, 1);
  ASSERT_EQ(sea.sails.size(), 1u);
  EXPECT_EQ(sea.sails[0].first % 20, 10) << "the first leg goes to a 20-px cell centre";
  for (int i = 0; i < 3000 && !(Own().FAction == kManStanding && mans->FPathStep < 0); ++i) {
    qel_NowTime += 20;
    mans->Tick();
  }
  EXPECT_EQ((Point{Own().FBoatX, Own().FBoatY}), click);
  ASSERT_GE(sea.sails.size(), 3u);
  EXPECT_EQ(sea.sails.back(), click);
  EXPECT_TRUE(stage.moves.empty()) << "a sail sends no walk request";
  // Stopped at sea, the own man reports no stand position.
  const size_t stands = stage.stands.size();
  Own().StopWalking();
  EXPECT_EQ(stage.stands.size(), stands);
}

// Out of sea mode the legs of a world-map walk are the man's own.
TEST_F(OwnWalk, OutOfSeaModeTheLegsAreWalkedWithWalkRequests) {
  FakeSea sea;
  sea.seaMode = false;
  ServiceSlot<TSeaService> seaSlot{qel_SeaService, &sea};
  for (int r = 0; r < 60; ++r)
    if (r != 20) drawer.world.rows[static_cast<size_t>(r)][10] = '#';
  mans->WalkToClickOnMap(Centre(15), Centre(6));
  ASSERT_EQ(mans->FPathStep, 1);
  for (int i = 0; i < 3000 && !(Own().FAction == kManStanding && mans->FPathStep < 0); ++i) {
    qel_NowTime += 20;
    mans->Tick();
  }
  EXPECT_EQ(OwnPoint(), (Point{Centre(15), Centre(6)}));
  EXPECT_TRUE(sea.sails.empty());
  EXPECT_GE(stage.moves.size(), 3u);
  const size_t stands = stage.stands.size();
  Own().StopWalking();
  EXPECT_EQ(stage.stands.size(), stands + 1);
}

TEST_F(OwnWalk, OnAFloorStraightLinesSkipTurningPoints) {
  scene.kind = kWalkKindHouse;
  drawer.floor.rows.assign(28, std::string(28, '.'));
  mapCtrl.FViewX = 0;
  mapCtrl.FViewY = 9 * 32;  // the window's first floor cell is (0, 0)
  Own().SetX(2 * 32 + 16);
  Own().SetY(2 * 32 + 16);
  mans->WalkToPointOnDiamond(20 * 32 + 16, 2 * 32 + 16);
  EXPECT_EQ(qel_DiamondPath->WaypointCount(), 1);
  EXPECT_EQ(stage.moves, (std::vector<Point>{{20 * 32 + 16, 2 * 32 + 16}}));
  EXPECT_EQ(mans->FPathStep, -1);

  // A wall across rows 0..9 of floor column 10: the walk goes round below
  // it, with as few waypoints as straight free lines allow.
  for (int v = 0; v < 10; ++v) drawer.floor.rows[static_cast<size_t>(v)][10] = '#';
  Own().StopWalking();
  stage.moves.clear();
  mans->WalkToPointOnDiamond(20 * 32 + 16, 2 * 32 + 16);
  const int32_t n = qel_DiamondPath->WaypointCount();
  ASSERT_GE(n, 2);
  EXPECT_LT(n, qel_DiamondPath->TurnCount() + 1);
  EXPECT_EQ(qel_DiamondPath->WaypointAt(n - 1).X, 20 * 32 + 16);
  EXPECT_EQ(mans->FPathStep, 1);
  for (int i = 0; i < 3000 && !(Own().FAction == kManStanding && mans->FPathStep < 0); ++i) {
    qel_NowTime += 20;
    mans->Tick();
  }
  EXPECT_EQ(OwnPoint(), (Point{20 * 32 + 16, 2 * 32 + 16}));
  EXPECT_EQ(static_cast<int32_t>(stage.moves.size()), n);
}

}  // namespace
