// Setting up a battle, the cell marks and look-ups, the outcome rules and
// the target highlights, on small hand-laid fields.
#include <gtest/gtest.h>

#include "battle/battle_test_fixture.h"
#include "foundation/tables/npc_table.h"

namespace {

using battletest::BattleStateFixture;
using battletest::LayOutSquareField;

class BattleSetupTest : public BattleStateFixture {
 protected:
  // The own unit active on a cell, standing.
  Human& Own(int major, int minor, uint8_t side = 1) {
    Human& own = F().FSide1Units[0];
    own.Active = 1;
    own.Side = side;
    own.ActionDone = 1;
    F().PlaceUnitOnCell(own, major, minor, false);
    F().FSide1Count = std::max<uint8_t>(F().FSide1Count, 1);
    return own;
  }
  Human& Foe(int index, int major, int minor, int32_t kind = 300) {
    Human& u = F().FSide2Units[index];
    u.Active = 1;
    u.Side = 2;
    u.Kind = kind;
    u.Life = u.MaxLife = 100;
    F().PlaceUnitOnCell(u, major, minor, true);
    F().FSide2Count = std::max<uint8_t>(F().FSide2Count, static_cast<uint8_t>(index + 1));
    return u;
  }
};

TEST_F(BattleSetupTest, FieldOriginAndCellPointsOfATallField) {
  F().FFieldWidth = 1536;
  F().FFieldHeight = 4000;
  F().ResetForEntry(0);
  F().ComputeCellPositions();
  EXPECT_EQ(F().FOriginX, 672);
  EXPECT_EQ(F().FOriginY, -2000);
  EXPECT_EQ(F().FGridSize, 250);
  EXPECT_EQ(F().Cell(0, 0).BaseX, 672);
  EXPECT_EQ(F().Cell(2, 5).BaseX, 816);
  EXPECT_EQ(F().Cell(2, 5).BaseY, -1888);
}

TEST_F(BattleSetupTest, OwnLifeByBattleKindAndClass) {
  struct Case {
    uint8_t kind;
    uint8_t transform;
    int32_t life;
  } cases[] = {{11, 30, 20000}, {11, 37, 777}, {11, 5, 40000}, {15, 0, 1000}, {13, 22, 90000}};
  for (const Case& c : cases) {
    Human& own = F().FSide1Units[0];
    own.Life = own.MaxLife = 777;
    own.TransformIndex = c.transform;
    F().FBattleType = c.kind;
    F().InitOwnUnit();
    // Without a role the unit keeps what it had unless the kind says.
    EXPECT_EQ(own.Life, c.life) << int(c.kind) << " " << int(c.transform);
    EXPECT_EQ(own.Active, 1);
  }
}

TEST_F(BattleSetupTest, NpcGroupsMakeNamedUnitsAndSkipEmptyOnes) {
  LayOutSquareField(F(), 12);
  F().FBattleType = 1;
  F().FGroupMode = 0;  // capacity: the first side-2 cell and its 5 neighbours
  F().FNpcGroupCount = 2;
  F().FNpcGroups[0].NpcId = 0;
  F().FNpcGroups[0].Count = 3;
  F().FNpcGroups[1].NpcId = 300;
  F().FNpcGroups[1].NameIndex = 9;
  F().FNpcGroups[1].GroupName.Assign("pack");
  F().FNpcGroups[1].Count = 2;
  F().FNpcCount = 2;
  F().InitNpcUnits();
  for (int i = 0; i < 2; ++i) {
    const Human& u = F().FSide2Units[i];
    EXPECT_EQ(u.Kind, 300);
    EXPECT_EQ(u.ID, 100000000 + i * 100000 + 300);
    EXPECT_EQ(u.ShortName.Text(), "pack") << "the group's name wins over the object's";
    EXPECT_EQ(u.Side, 2);
    EXPECT_EQ(u.Active, 1);
  }
  EXPECT_EQ(F().FSide2Units[2].Kind, 0) << "the empty group made no units";
}

TEST_F(BattleSetupTest, ReachByBodyShape) {
  struct Case {
    int32_t kind;
    uint8_t shape, minor, major, shapeAfter;
  } cases[] = {{1, 3, 2, 2, 3}, {1, 4, 1, 1, 4}, {1, 5, 1, 2, 5},      {1, 8, 7, 0, 8},
               {1, 9, 2, 0, 9}, {1, 6, 0, 0, 0}, {50003, 0, 21, 21, 4}};
  for (const Case& c : cases) {
    Human& u = F().FSide2Units[0];
    u.Kind = c.kind;
    u.BodyShape = c.shape;
    F().SetUnitReach(0);
    EXPECT_EQ(u.ExtentMinor, c.minor) << int(c.shape);
    EXPECT_EQ(u.ExtentMajor, c.major) << int(c.shape);
    EXPECT_EQ(u.BodyShape, c.shapeAfter) << int(c.shape);
  }
}

TEST_F(BattleSetupTest, DeploymentSlotsAndCapacities) {
  // Side 1 deploys on major 1 (four cells), side 2 on major 10 (six).
  LayOutSquareField(F(), 12);
  for (int m = 0; m < 12; ++m)
    for (int n = 0; n < 12; ++n) F().Area(m, n).Deploy = 0;
  for (int n = 1; n <= 4; ++n) F().Area(1, n).Deploy = 1;
  for (int n = 1; n <= 6; ++n) F().Area(10, n).Deploy = 2;
  F().FBattleType = 6;
  Human& own = F().FSide1Units[0];
  own.Active = 1;
  own.Side = 1;
  Human& mate = F().FSide1Units[1];
  mate.Active = 1;
  mate.Side = 1;
  mate.DeploySlot = 5;  // 5 mod 4 = 1: the second cell of the side
  mate.CellMajor = 3;
  mate.CellMinor = 3;
  Foe(0, 0, 0).Placed = 0;
  F().RecountUnits();
  F().PlaceUnits();
  EXPECT_EQ(own.CellMajor, 1);
  EXPECT_EQ(own.CellMinor, 1) << "slot 0 takes the first cell";
  EXPECT_EQ(mate.Placed, 1);
  EXPECT_EQ(mate.CellMajor, 3) << "other side-1 units keep their cell";
  const Human& foe = F().FSide2Units[0];
  EXPECT_EQ(foe.CellMajor, 10);
  EXPECT_EQ(foe.CellMinor, 1);
  // Each faces the other side's last start cell.
  EXPECT_EQ(own.Direction, GetBattleDirection(F().Cell(10, 6).ScreenX, F().Cell(10, 6).ScreenY, 0,
                                              F().Cell(1, 4).ScreenX, F().Cell(1, 4).ScreenY));
}

TEST_F(BattleSetupTest, KindSevenPutsAnOwnUnitOfSideThreeOnItsCell) {
  LayOutSquareField(F(), 12, 1536, 2000);
  F().FBattleType = 7;
  Human& own = F().FSide1Units[0];
  own.Active = 1;
  own.Side = 3;
  F().PlaceOwnUnit(0, 0, 0, 0);
  EXPECT_EQ(own.CellMajor, 62);
  EXPECT_EQ(own.CellMinor, 48);
  EXPECT_EQ(own.Placed, 1);
}

TEST_F(BattleSetupTest, MarksSwapOutOnRemovalAndAFullListRefuses) {
  for (auto [minor, major] : {std::pair{3, 4}, {5, 6}, {7, 8}})
    F().SetCellMark(minor, major, 2, 1, false);
  F().SetCellMark(3, 4, 2, 0, true);
  EXPECT_EQ(F().FMarkCount[1], 2);
  EXPECT_EQ(F().FMarkLists[1][0].Minor, 7);
  EXPECT_EQ(F().FMarkLists[1][1].Minor, 5);
  EXPECT_EQ(F().FMarkLists[1][2].Used, 0) << "the freed entry is cleared";
  EXPECT_EQ(F().FindCellMark(4, 7, 8), -1);
  EXPECT_EQ(F().FindCellMark(2, 5, 6), 1);
  F().SetCellMark(9, 9, 2, 0, true);  // not there: nothing
  EXPECT_EQ(F().FMarkCount[1], 2);
  for (int i = 0; i < 120; ++i) F().SetCellMark(i % 250, 1, 3, 0x1FFFF, false);
  EXPECT_EQ(F().FMarkCount[2], 100);
  EXPECT_EQ(F().FMarkLists[2][0].Value, 0xFFFF) << "a 16-bit value";
}

TEST_F(BattleSetupTest, FallenRingWrapsAndLookUps) {
  Human& u = F().FSide2Units[0];
  u.Dead = 1;
  u.CellMinor = 200;
  u.CellMajor = 100;
  u.Direction = 7;
  F().RecordUnitTrail(2, 0);
  EXPECT_EQ(F().FFallenRing[0].Seed, 51);
  for (int i = 1; i < 31; ++i) F().RecordUnitTrail(2, 0);
  EXPECT_EQ(F().FFallenPos, 0);
  u.Dead = 0;
  F().RecordUnitTrail(2, 0);
  EXPECT_EQ(F().FFallenPos, 0) << "a live unit leaves no trail";

  F().FAllUnits[0].Active = 1;
  F().FAllUnits[0].ID = 0;
  F().FAllUnits[1].Active = 1;
  F().FAllUnits[1].ID = 77;
  F().FAllUnits[1].Dead = 1;
  F().FAllUnits[1].Kind = 5;
  F().FUnitCount = 2;
  EXPECT_EQ(F().FindMergedUnitByID(0), -1);
  EXPECT_EQ(F().FindMergedUnitByID(77), 1) << "dead units are found by id";
  EXPECT_EQ(F().FindUnitByKind(5), -1) << "but not by kind";
  EXPECT_FALSE(F().UsesCharacterLook(1));
}

TEST_F(BattleSetupTest, OutcomeWaitsFiveSecondsThenReportsAfterFifteen) {
  LayOutSquareField(F(), 12);
  F().FBattleType = 1;
  Own(1, 1);
  Foe(0, 5, 5);
  F().MergeUnitLists();
  F().FSide2Units[0].Life = 0;
  F().MergeUnitLists();
  F().EvaluateOutcome();
  EXPECT_EQ(F().FResultCode, 0) << "nothing during the first 5 seconds";
  F().MarkUnitDead(0, 2);
  EXPECT_EQ(F().FOutcomeForced, 1) << "a death forces the evaluation";
  F().MergeUnitLists();
  F().EvaluateOutcome();
  EXPECT_EQ(F().FResultCode, 22) << "the enemy side is wiped out";
  F().MarkUnitDead(0, 2);  // again: nothing
  EXPECT_EQ(F().FOutcomeForced, 0);
  tick_.Step(15001);
  F().CountSides();
  F().EvaluateOutcome();
  EXPECT_EQ(F().FResultCode, 1022) << "reported once, alone on its side";
  F().EvaluateOutcome();
  EXPECT_EQ(F().FResultCode, 1022);
}

// A time limit is passed as soon as the battle clock shows more than its
// seconds, not a whole second later.
TEST_F(BattleSetupTest, TimeLimitPassesOnTheFirstMillisecondOver) {
  LayOutSquareField(F(), 12);
  F().FBattleType = 1;
  F().FTimeLimit[2] = 10;
  Own(1, 1);
  Foe(0, 5, 5);
  F().MergeUnitLists();
  F().FTimers[1].Reset();
  tick_.Step(10000);
  F().EvaluateOutcome();
  EXPECT_EQ(F().FResultCode, 0) << "10 s is not past 10 s";
  tick_.Step(1);
  F().EvaluateOutcome();
  EXPECT_EQ(F().FResultCode, 22);
}

TEST_F(BattleSetupTest, OutcomeOfKindTwentyIsNeverSent) {
  LayOutSquareField(F(), 12);
  F().FBattleType = 20;
  Own(1, 1);
  F().MergeUnitLists();
  F().FResultCode = 22;
  F().FResultLow = 22;
  F().FOutcomeForced = 1;
  tick_.Step(20000);
  F().EvaluateOutcome();
  EXPECT_EQ(F().FResultCode, 22);
}

TEST_F(BattleSetupTest, MoveHighlightsCoverTheSquareOfTheRange) {
  LayOutSquareField(F(), 12);
  Human& own = Own(2, 3);
  own.MoveRange = 4;
  F().FActiveCommand = 1;
  for (int m = 0; m < 12; ++m)
    for (int n = 0; n < 12; ++n) {
      F().Cell(m, n).MoveSteps = 4;
      F().Cell(m, n).MoveMark = 7;
    }
  F().Presence(2, 5, 1) = 99;  // an own unit there
  F().Cell(6, 7).CellType = 2;
  F().RefreshHighlights(1, 0);
  // The square is majors 0..6 and minors 0..7; cells outside keep theirs.
  EXPECT_EQ(F().Cell(6, 6).MoveMark, 1);
  EXPECT_EQ(F().Cell(0, 0).MoveMark, 1);
  EXPECT_EQ(F().Cell(7, 3).MoveMark, 7) << "outside the square";
  EXPECT_EQ(F().Cell(2, 8).MoveMark, 7);
  EXPECT_EQ(F().Cell(2, 5).MoveMark, 0) << "held by an own unit";
  EXPECT_EQ(F().Cell(6, 7).MoveMark, 0) << "a decorated cell";
  // Battle type 10 marks no moves.
  F().Cell(1, 1).MoveMark = 0;
  F().FBattleType = 10;
  F().RefreshHighlights(1, 0);
  EXPECT_EQ(F().Cell(1, 1).MoveMark, 0);
}

TEST_F(BattleSetupTest, AttackMarksStayWhileActingAndTheAreaFollowsTheHover) {
  LayOutSquareField(F(), 12);
  Human& own = Own(5, 5);
  own.AttackRange = 2;
  F().FActiveCommand = 2;
  F().FHoverMajor = 5;
  F().FHoverMinor = 6;
  F().RefreshHighlights(2, 0);
  F().RefreshHighlights(5, 0);
  EXPECT_EQ(F().Cell(5, 6).AttackMark, 1);
  EXPECT_EQ(F().Cell(6, 6).AttackMark, 1);
  EXPECT_EQ(F().Cell(5, 7).AttackMark, 0) << "two cells along one axis is out of reach";
  EXPECT_EQ(F().Cell(5, 6).AreaMark, 1);
  EXPECT_EQ(F().Cell(6, 6).AreaMark, 0) << "a plain blow covers its aim only";
  own.ActionState = 2;
  F().FActiveCommand = 0;
  F().RefreshHighlights(2, 0);
  EXPECT_EQ(F().Cell(5, 6).AttackMark, 1) << "kept while the unit acts";
}

TEST_F(BattleSetupTest, TheAreaHighlightAgreesWithTheFullAreaTest) {
  // The highlight takes a plain radius's area as a distance; every command,
  // radius, shape and hover gives the cells the whole area test gives.
  LayOutSquareField(F(), 20);
  Human& own = Own(10, 10);
  own.AttackRange = 6;
  for (const int cmd : {2, 3, 4, 5, 6, 17, 19, 20, 27, 41, 171, 7})
    for (const int radius : {0, 1, 2, 3})
      for (const int shape : {0, 4, 6, 9}) {
        own.AreaRadius = radius;
        own.RangeShape = shape;
        F().FActiveCommand = cmd;
        F().FHoverMajor = 12;
        F().FHoverMinor = 9;
        F().RefreshHighlights(2, 0);
        F().RefreshHighlights(5, 0);
        const TRangeGeometry g = F().AreaGeometry(cmd, 1, 0);
        for (int m = 4; m <= 16; ++m)
          for (int n = 4; n <= 16; ++n) {
            const BattleCell& c = F().Cell(m, n);
            if (!c.AttackMark) {
              EXPECT_EQ(c.AreaMark, 0);
              continue;
            }
            const bool ready = F().Cell(12, 9).AttackMark != 0;
            bool hit = F().InAttackArea(g, m, n, 12, 9, 12, 9, cmd, 1, 0);
            if (!hit && (cmd == 3 || cmd == 27) && shape != 5)
              hit = F().InAttackArea(g, m, n, 10, 10, 12, 9, cmd, 1, 0);
            EXPECT_EQ(c.AreaMark, ready && hit ? 1 : 0)
                << "command " << cmd << " radius " << radius << " shape " << shape << " at " << m
                << "," << n;
          }
      }
}

TEST_F(BattleSetupTest, WalkAndLeapSteps) {
  Human& u = F().FSide1Units[0];
  u.PixelX = 0, u.PixelY = 0, u.GoalX = 90, u.GoalY = 30;
  F().WalkStep(1, 0);
  EXPECT_EQ(u.PixelX, 9);
  EXPECT_EQ(u.PixelY, 3);
  u.PixelX = 0, u.PixelY = 0, u.GoalX = 5, u.GoalY = 0;
  F().WalkStep(1, 0);
  EXPECT_EQ(u.PixelX, 0) << "overshoots by 4 and steps back, 5 short";
  F().WalkStep(3, 0);  // no such table
  u.Leaping = 1;
  u.LeapDistance = 200;
  u.DrawX = 100, u.DrawY = 0, u.PixelX = 0, u.PixelY = 0;
  F().LeapStep(1, 0);
  EXPECT_EQ(u.LeapHeight, 228);
  // Arrival: 12 pixels off is still walking, 10 is there.
  LayOutSquareField(F(), 6);
  F().PlaceUnitOnCell(u, 2, 2, false);
  u.ActionDone = 0;
  u.PixelX = u.DrawX + 12;
  EXPECT_FALSE(F().ArriveIfThere(u));
  u.PixelX = u.DrawX + 10;
  EXPECT_TRUE(F().ArriveIfThere(u));
  EXPECT_EQ(u.PixelX, u.DrawX) << "snapped onto the cell";
}

TEST_F(BattleSetupTest, NextToTheOwnUnitComparesWholeNumbers) {
  Human& own = F().FSide1Units[0];
  own.CellMajor = 0;
  own.CellMinor = 255;
  EXPECT_TRUE(F().IsNextToOwnUnit(1, 254));
  EXPECT_FALSE(F().IsNextToOwnUnit(255, 255)) << "no wrap from 0 to 255";
  EXPECT_FALSE(F().IsNextToOwnUnit(0, 0));
}

}  // namespace
