// Men moving on a stepped clock.
#include <gtest/gtest.h>

#include "gui/client_registry.h"
#include "world/path/ground_view.h"
#include "world/path/walk_cells.h"
#include "world/path/walk_fixture.h"

namespace {

using walkfixture::WalkWorld;

class ManMovement : public WalkWorld {
 protected:
  void SetUp() override {
    WalkWorld::SetUp();
    drawer.world.rows.assign(300, std::string(300, '.'));
    other = &Add(30001, 0, 0);
  }
  // One tick of the man at now + ms since his walk started.
  void TickAt(Tqel_Man& m, uint32_t ms) {
    qel_NowTime = m.FWalkClock + ms;
    m.Tick();
  }
  Tqel_Man* other = nullptr;
};

TEST_F(ManMovement, AWalkAtWalkingSpeedArrivesAfter762Ms) {
  other->WalkTo(100, 0);
  EXPECT_EQ(other->FAction, kManWalking);
  EXPECT_EQ(other->FDir, 6);
  const uint32_t start = other->FWalkClock;
  TickAt(*other, 500);
  EXPECT_EQ(other->GetX(), 66);  // 65 px, raised to an even x + y
  qel_NowTime = start + 761;
  other->Tick();
  EXPECT_EQ(other->GetX(), 98);
  EXPECT_EQ(other->FAction, kManWalking);
  qel_NowTime = start + 762;
  other->Tick();
  EXPECT_EQ(other->GetX(), 100);
  EXPECT_EQ(other->FAction, kManStanding);
}

TEST_F(ManMovement, AFarSegmentEndsAtOnceAndCountsAThousand) {
  Own().SetX(10);
  Own().SetY(10);
  Own().WalkTo(3012, 10);  // 3002 px on x
  TickAt(Own(), 20);
  EXPECT_EQ(Own().GetX(), 3012);
  EXPECT_EQ(Own().FAction, kManStanding);
  EXPECT_FLOAT_EQ(role.FWalkedDistance, 1000.0f);
  // Exactly 3000 is still walked.
  other->WalkTo(3000, 0);
  TickAt(*other, 20);
  EXPECT_LT(other->GetX(), 100);
}

TEST_F(ManMovement, NeverAStepBack) {
  other->WalkTo(100, 0);
  other->SetX(80);  // ahead of where the clock puts him
  TickAt(*other, 500);
  EXPECT_EQ(other->GetX(), 80);
  TickAt(*other, 700);
  EXPECT_EQ(other->GetX(), 92);
}

TEST_F(ManMovement, SpeedLevels) {
  const struct {
    int level, speed, delay;
  } cases[] = {{1, 20, 100}, {2, 20, 100}, {3, 22, 100}, {20, 260, 100}, {100, 1380, 18}};
  for (const auto& c : cases) {
    other->SetMoveSpeed(c.level);
    EXPECT_EQ(other->FSpeed, c.speed) << c.level;
    EXPECT_EQ(other->FStepDelay, c.delay) << c.level;
  }
}

TEST_F(ManMovement, AMidWalkSpeedChangeGoesOnWithoutAJump) {
  other->WalkTo(1000, 0);
  TickAt(*other, 1000);
  EXPECT_EQ(other->GetX(), 130);
  other->UpdateWalkClock();
  other->SetMoveSpeed(40);  // 540 px per 2000 ms
  other->Tick();
  EXPECT_EQ(other->GetX(), 130);
  EXPECT_EQ(other->FStartX, 130);
  TickAt(*other, 1000);
  EXPECT_EQ(other->GetX(), 400);
}

TEST_F(ManMovement, StepTowardsHalvesTheWayToTheServersStart) {
  other->SetX(1000);
  other->SetY(200);
  other->StepTowards(0, 0, 0, 100);
  EXPECT_EQ(other->GetX(), 500);
  EXPECT_EQ(other->GetY(), 100);
  EXPECT_EQ(other->FTargetX, 0);
  EXPECT_EQ(other->FTargetY, 100);
  EXPECT_EQ(other->FAction, kManWalking);
}

TEST_F(ManMovement, AnotherManStepsNotOntoAWall) {
  drawer.world.rows[0][3] = '#';  // cell (3, 0): pixels 48..63
  other->WalkTo(100, 0);
  TickAt(*other, 400);  // 52 px
  EXPECT_EQ(other->GetX(), 100) << "the target is free: he is put there";
  EXPECT_EQ(other->FAction, kManStanding);
  other->SetX(0);
  drawer.world.rows[0][6] = '#';  // the target's cell too
  other->WalkTo(100, 0);
  TickAt(*other, 400);
  EXPECT_EQ(other->GetX(), 0) << "back where he stood";
  EXPECT_EQ(other->FAction, kManStanding);
  EXPECT_TRUE(stage.stands.empty()) << "only the own man reports where he stands";
}

// The wall under a step is the scene's own cell: 52 px lies in world cell 3
// (16 px) and in element-scene cell 2 (20 px); the other scene kinds have
// no walk cells and wall no step.
TEST_F(ManMovement, AnotherManStepsNotOntoAWallOfTheSceneShown) {
  drawer.world.rows[0][3] = '#';
  sceneView.cells.rows.assign(300, std::string(300, '.'));
  sceneView.cells.rows[0][2] = '#';
  const struct {
    uint8_t kind;
    int32_t x;
    uint8_t action;
  } cases[] = {{kWalkKindWorld, 100, kManStanding},
               {kWalkKindScene, 100, kManStanding},
               {kWalkKindHeadquarters, 52, kManWalking},
               {kWalkKindHouse, 52, kManWalking}};
  for (const auto& c : cases) {
    scene.kind = c.kind;
    other->SetX(0);
    other->WalkTo(100, 0);
    TickAt(*other, 400);
    EXPECT_EQ(other->GetX(), c.x) << "kind " << int{c.kind};
    EXPECT_EQ(other->FAction, c.action) << "kind " << int{c.kind};
  }
  // A wall one cell further on in the scene's grid lets the step through.
  scene.kind = kWalkKindScene;
  sceneView.cells.rows[0][2] = '.';
  sceneView.cells.rows[0][3] = '#';
  other->SetX(0);
  other->WalkTo(100, 0);
  TickAt(*other, 400);
  EXPECT_EQ(other->GetX(), 52);
  EXPECT_EQ(other->FAction, kManWalking);
}

// The GM flag of the own role data lets the other men walk where the
// server moves them, through walls too.
TEST_F(ManMovement, ForAGmAnotherManWalksThroughAWall) {
  drawer.world.rows[0][3] = '#';
  role.FGmFlag = 1;
  other->WalkTo(100, 0);
  TickAt(*other, 400);
  EXPECT_EQ(other->GetX(), 52);
  EXPECT_EQ(other->FAction, kManWalking);
}

// While the race runs the view keeps the own man in its centre at every
// step; before it, the view stays where it is.
TEST_F(ManMovement, WhileTheRaceRunsTheViewKeepsTheOwnManCentred) {
  mapCtrl.FViewX = 0;
  mapCtrl.FViewY = 0;
  Own().SetX(1000);
  Own().SetY(1000);
  Own().WalkTo(1200, 1000);
  TickAt(Own(), 400);
  EXPECT_EQ(mapCtrl.FViewX, 0);
  role.FRaceJoined = 1;
  TickAt(Own(), 600);
  EXPECT_EQ(mapCtrl.FViewCentre, (std::array<int32_t, 2>{Own().GetX(), 1000}));
  EXPECT_EQ(mapCtrl.FViewX, Own().GetX() - 400);
}

TEST_F(ManMovement, TheOwnManStopsOffAWallAndReportsIt) {
  drawer.world.rows[6][6] = '#';
  Own().SetX(6 * 16 + 3);
  Own().SetY(6 * 16 + 3);
  mans->FPathStep = 2;
  Own().StopWalking();
  EXPECT_EQ(Own().GetX(), 7 * 16 + 8);  // offset (1, 0) first
  EXPECT_EQ(Own().GetY(), 6 * 16 + 8);
  EXPECT_EQ(mans->FPathStep, -1);
  ASSERT_EQ(stage.stands.size(), 1u);
  EXPECT_EQ(stage.stands[0], (std::pair<int32_t, int32_t>{120, 104}));
}

TEST_F(ManMovement, ALeapLandsOnItsTarget) {
  ClientRegistry();  // the program's areas install the ground view
  ASSERT_NE(qel_GroundView, nullptr);
  other->SetX(100);
  other->SetY(100);
  other->StartLeap(100, 100, 300, 100);
  EXPECT_EQ(other->FAction, kManLeaping);
  EXPECT_GT(other->FLeapTime, 0);
  // 200 px of ground at the leap's speed take about 1470 ms.
  TickAt(*other, 735);
  EXPECT_GT(other->GetX(), 180);
  EXPECT_LT(other->GetX(), 220);
  EXPECT_LT(other->GetY(), 50) << "high in the air";
  TickAt(*other, 1400);
  EXPECT_EQ(other->FAction, kManLeaping);
  TickAt(*other, 1500);
  EXPECT_EQ(other->GetX(), 300);
  EXPECT_EQ(other->GetY(), 100);
  EXPECT_EQ(other->FAction, kManStanding);
  // Towards where he stands: no leap. From elsewhere onto the same point:
  // no ground to cover, he stands at the target.
  other->StartLeap(0, 0, 300, 100);
  EXPECT_EQ(other->FAction, kManStanding);
  other->SetX(50);
  other->StartLeap(300, 100, 300, 100);
  EXPECT_EQ(other->GetX(), 300);
  EXPECT_EQ(other->FAction, kManStanding);
}

TEST_F(ManMovement, AFlightCapsItsHeightAt70OnTheWorldMap) {
  for (int i = 0; i < 8; ++i) other->FFlightPoints[static_cast<size_t>(i)] = {100 * i, 500};
  other->FAction = kManSpecialMove;
  other->FFlying = true;
  other->FFlightHeight = 68;
  other->FFlightSpeed = 160;
  other->FStartX = other->FTargetX = other->GetX();
  other->FStartY = other->FTargetY = other->GetY();
  other->Tick();  // an empty segment takes the next leg
  EXPECT_EQ(other->FFlightHeight, 70);
  EXPECT_EQ(other->FFlightSpeed, 100);
  EXPECT_EQ(other->FFlightIndex, 1);
  EXPECT_EQ(other->FTargetX, 100);
  EXPECT_EQ(other->FTargetY, 430);
  EXPECT_EQ(other->FDir, 5);
}

TEST_F(ManMovement, TheMenListTicksEveryManAndTheFrameClockAnimates) {
  other->WalkTo(100, 0);
  Run(800);
  EXPECT_EQ(other->GetX(), 100);
  EXPECT_EQ(other->FAction, kManStanding);
}

}  // namespace
