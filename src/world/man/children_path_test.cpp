// The own child following its parent: a free spot beside each walk's end,
// reached round walls on a path of the child's own.
#include <gtest/gtest.h>

#include "world/man/child_fixture.h"
#include "world/path/find_path.h"

namespace {

using childfixture::ChildWorld;
using walkfixture::kOwnId;

class FollowWorld : public ChildWorld {
 protected:
  void SetUp() override {
    ChildWorld::SetUp();
    scene.kind = 0;
    mapCtrl.FViewX = 0;
    mapCtrl.FViewY = 0;
    // A wall down column 20 from the top to row 30 (16-px cells).
    drawer.world.rows.assign(400, std::string(400, '.'));
    for (int r = 0; r <= 30; ++r) drawer.world.rows[static_cast<size_t>(r)][20] = '#';
    kids.AddChild(kOwnId + kChildIdBase);
    child().PlaceAt(200, 200, 4);
    Own().FHasChild = true;
  }
  TMorv_ChildMan& child() { return *kids.FOwnChild; }
};

TEST_F(FollowWorld, TheChildGoesRoundAWallToTheSpotBesideTheEndPoint) {
  // The man's own planned walk is pending in his finder.
  Own().SetX(200);
  Own().SetY(300);
  mans->WalkToClickOnMap(500, 300);
  ASSERT_EQ(mans->FPathStep, 1);
  const int32_t manTurns = qel_MapPath->TurnCount();
  const int32_t manStep = mans->FPathStep;

  Own().WalkTo(500, 200);  // facing right: the spot left of the end
  EXPECT_EQ(kids.FChildPathStep, 1);
  EXPECT_EQ(kids.FChildPathTargetX, 440);
  EXPECT_EQ(kids.FChildPathTargetY, 200);
  EXPECT_NE(child().FTargetX, 440) << "the first leg goes to a turning point";
  EXPECT_EQ(qel_MapPath->TurnCount(), manTurns) << "the man's plan is untouched";
  EXPECT_EQ(mans->FPathStep, manStep);

  Frames(20000);
  EXPECT_EQ(child().FX, 440);
  EXPECT_EQ(child().FY, 200);
  EXPECT_EQ(kids.FChildPathStep, -1);
}

TEST_F(FollowWorld, ShortAndBlockedFollowsWalkStraightOrAsFarAsTheLineGoes) {
  // End point in the child's own cell: straight there, nothing pending.
  kids.OwnChildPathOnGround(205, 205);
  EXPECT_EQ(child().FTargetX, 205);
  EXPECT_EQ(kids.FChildPathStep, -1);

  // A walled target: to the last free cell of the straight line.
  child().PlaceAt(200, 200, 4);
  kids.OwnChildPathOnGround(20 * 16 + 8, 200);
  EXPECT_EQ(child().FTargetX, 19 * 16 + 8);
  EXPECT_EQ(child().FTargetY, 12 * 16 + 8);
  EXPECT_EQ(kids.FChildPathStep, -1);

  // Hard against the wall the line has no second cell: the child stays.
  child().PlaceAt(19 * 16 + 8, 200, 4);
  kids.OwnChildPathOnGround(20 * 16 + 8, 200);
  EXPECT_EQ(child().FAction, kChildStanding);

  // No free spot around the end point: the child stays.
  drawer.world.rows.assign(400, std::string(400, '#'));
  child().PlaceAt(200, 200, 4);
  Own().WalkTo(900, 900);
  EXPECT_EQ(child().FAction, kChildStanding);
}

TEST_F(FollowWorld, OnFloorsAClearLineIsOneWaypointAndAWallAddsATurn) {
  scene.kind = 6;
  drawer.floor.rows.assign(28, std::string(28, '.'));
  child().PlaceAt(80, 80, 4);
  Own().WalkTo(400, 80);
  ASSERT_EQ(qel_ChildDiamondPath->WaypointCount(), 1);
  EXPECT_EQ(kids.FChildPathStep, -1);
  EXPECT_EQ(child().FTargetX, qel_ChildDiamondPath->WaypointAt(0).X);

  // A wall between: the walk bends round its end.
  for (int r = 0; r < 8; ++r) drawer.floor.rows[static_cast<size_t>(r)][6] = '#';
  child().PlaceAt(80, 80, 4);
  kids.OwnChildPathOnDiamond(400, 80);
  ASSERT_GE(qel_ChildDiamondPath->WaypointCount(), 2);
  EXPECT_EQ(kids.FChildPathStep, 1);
  Frames(20000);
  EXPECT_EQ(child().FX, 400);
  EXPECT_EQ(child().FY, 80);
  EXPECT_EQ(kids.FChildPathStep, -1);
}

TEST_F(FollowWorld, OnlyAChildWithItsParentFollows) {
  child().FState = kChildWorking;
  Own().WalkTo(500, 200);
  EXPECT_EQ(child().FAction, kChildStanding);
  EXPECT_EQ(kids.FChildPathStep, -1);
}

}  // namespace
