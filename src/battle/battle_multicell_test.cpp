// The large bodies: the cells that hit them by kind, pose and part, their
// fixed cells on the siege maps and the aim of their moves.
#include <gtest/gtest.h>

#include "battle/battle_test_fixture.h"

namespace {

class MultiCellTest : public battletest::BattleStateFixture {
 protected:
  void SetUp() override {
    BattleStateFixture::SetUp();
    battletest::LayOutSquareField(F(), 100, 9600, 3200);
  }
  Human& Body(int n, int32_t kind, uint8_t pose) {
    Human& u = F().FSide2Units[n];
    u.Active = 1;
    u.Kind = kind;
    u.BodyPose = pose;
    u.CellMajor = 60;
    u.CellMinor = 60;
    u.ExtentMajor = u.ExtentMinor = 21;
    return u;
  }
};

TEST_F(MultiCellTest, ACellHitsTheBodyByKindPoseAndPart) {
  struct Case {
    const char* what;
    int part;
    int32_t kind;
    uint8_t pose;
    int dM, dN;
    bool hit;
  };
  const Case cases[] = {
      {"an ordinary unit anywhere", 0, 1234, 0, 30, -40, true},
      {"50004 anywhere", 0, 50004, 0, 5, 5, true},
      {"50001 pose 0 has no hit cell", 0, 50001, 0, -19, -11, false},
      {"50001 pose 2", 0, 50001, 2, -19, -11, true},
      {"50001 pose 4, first row only", 0, 50001, 4, -20, -8, true},
      {"50001 pose 4, a pose-3 row", 0, 50001, 4, -16, -6, false},
      {"50001 pose 5", 0, 50001, 5, -19, -11, false},
      {"50003 pose 2, the pose-free row", 0, 50003, 2, -15, -13, true},
      {"50003 pose 2, a pose-0 row", 0, 50003, 2, -18, -6, false},
      {"50003 pose 0", 0, 50003, 0, -18, -6, true},
      {"50002 part 0 in any pose", 0, 50002, 7, 8, 5, true},
      {"50002 part 0 beside its row", 0, 50002, 7, 8, 4, false},
      {"50002 part 1 pose 2", 1, 50002, 2, -14, -11, true},
      {"50002 part 1 pose 1", 1, 50002, 1, -14, -11, false},
      {"50002 part 6 pose 0", 6, 50002, 0, -16, -14, true},
      {"50002 part 6 pose 1", 6, 50002, 1, -16, -14, false},
      {"50002 part 5 pose 3", 5, 50002, 3, 9, 3, true},
      {"50002 part 5 pose 2", 5, 50002, 2, 9, 3, false},
      {"50002 part 2 has no tail row", 2, 50002, 3, 9, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Human& u = Body(c.part, c.kind, c.pose);
    EXPECT_EQ(F().HitsMultiCellUnit(c.part, u.CellMajor + c.dM, u.CellMinor + c.dN), c.hit);
  }
  // The box ahead of the anchor belongs to parts 0 and 3 of kind 50002.
  Body(0, 50002, 0);
  EXPECT_TRUE(F().InMultiCellBox(0, 68, 65));
  Body(3, 50002, 0);
  EXPECT_TRUE(F().InMultiCellBox(3, 81, 81));
  EXPECT_FALSE(F().InMultiCellBox(3, 82, 81));
  Body(1, 50002, 0);
  EXPECT_FALSE(F().InMultiCellBox(1, 68, 65));
  Body(0, 50001, 0);
  EXPECT_FALSE(F().InMultiCellBox(0, 68, 65));
}

TEST_F(MultiCellTest, SiegeBodiesStandOnFixedCellsAndAimAlongTheMinorIndex) {
  F().FBattleMap = 990200;
  Human& u = Body(4, 50001, 0);
  F().PinMultiCellParts(4);
  EXPECT_EQ(u.CellMajor, 68);
  EXPECT_EQ(u.CellMinor, 53);
  EXPECT_EQ(u.DestMinor, 53);
  // Off the grid (minor 210 + 49): it stays.
  Human& late = Body(210, 50001, 0);
  F().PinMultiCellParts(210);
  EXPECT_EQ(late.CellMajor, 60);
  F().FBattleMap = 990300;
  Human& head = Body(0, 50002, 0);
  F().PinMultiCellParts(0);
  EXPECT_EQ(head.CellMajor, 27);
  EXPECT_EQ(head.CellMinor, 34);

  // Kind 50003 aims three cells past its target's minor index, on its own
  // major line; without a target only the major index is corrected.
  Human& ram = Body(5, 50003, 0);
  Human& foe = F().FAllUnits[2];
  foe.CellMinor = 20;
  ram.TargetIndex = 2;
  ram.TargetKind = 1;
  int major = 70, minor = 40;
  F().AimMultiCellUnit(5, major, minor);
  EXPECT_EQ(major, 60);
  EXPECT_EQ(minor, 23);
  EXPECT_EQ(ram.DestMinor, 23);
  ram.TargetIndex = -1;
  major = 70, minor = 40;
  F().AimMultiCellUnit(5, major, minor);
  EXPECT_EQ(major, 60);
  EXPECT_EQ(minor, 40);
  // A left part of kind 50002 aims eight below, only from minor 8 on; a
  // right part eight above, kept on the field.
  Human& left = Body(6, 50002, 0);
  left.CellMajor = 35;
  left.TargetIndex = 2;
  left.TargetKind = 1;
  foe.CellMinor = 5;
  minor = 40;
  F().AimMultiCellUnit(6, major, minor);
  EXPECT_EQ(minor, 40);
  EXPECT_EQ(left.DestMinor, 40) << "the destination takes the minor index kept";
  // A target of another kind: the minor index chosen stands, and the
  // destination takes it.
  left.TargetKind = 3;
  minor = 33;
  F().AimMultiCellUnit(6, major, minor);
  EXPECT_EQ(minor, 33);
  EXPECT_EQ(left.DestMinor, 33);
  left.TargetKind = 1;
  foe.CellMinor = 20;
  F().AimMultiCellUnit(6, major, minor);
  EXPECT_EQ(minor, 12);
  left.CellMajor = 40;
  foe.CellMinor = 198;
  F().AimMultiCellUnit(6, major, minor);
  EXPECT_EQ(minor, F().FGridSize);
}

}  // namespace

namespace {

TEST_F(MultiCellTest, OnlyTheLongBodyIsHitByAreaMarksAheadOfItsAnchor) {
  // An ordinary unit two cells wide: marks from its anchor back hit it,
  // marks ahead of it do not.
  Human& u = F().FSide2Units[5];
  u.Active = 1;
  u.Kind = 1234;
  u.CellMajor = u.CellMinor = 60;
  u.ExtentMajor = u.ExtentMinor = 2;
  F().Cell(61, 61).AreaMark = 1;
  EXPECT_FALSE(F().AreaHitsUnit(5));
  F().Cell(59, 59).AreaMark = 1;
  EXPECT_TRUE(F().AreaHitsUnit(5));
  F().Cell(59, 59).AreaMark = 0;
  F().Cell(61, 61).AreaMark = 0;
  // The long body's first piece is hit only eight cells ahead of its anchor.
  Body(0, 50002, 0);
  F().Cell(68, 66).AreaMark = 1;
  EXPECT_TRUE(F().AreaHitsUnit(0));
  F().Cell(68, 66).AreaMark = 0;
  F().Cell(52, 52).AreaMark = 1;
  EXPECT_FALSE(F().AreaHitsUnit(0));
}

}  // namespace
