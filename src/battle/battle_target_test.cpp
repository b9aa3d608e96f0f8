// A left click on the field in the headquarters siege: the ram blow next to
// a standing piece strikes the piece's anchor, and the own unit walks to a
// marked cell only while the own role has placed nothing on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/battle_test_fixture.h"
#include "battle/battle_zone_objects.h"
#include "world/role/siege_grid.h"

namespace {

using battletest::BattleFieldFixture;

class BattleTargetTest : public BattleFieldFixture {
 protected:
  void SetUp() override {
    BattleFieldFixture::SetUp();
    F().FBattleType = 15;
    Human& own = F().FSide1Units[0];
    own.Active = 1;
    own.Side = 1;
    own.ActionDone = 1;
    own.Gauge = 35;
    own.MoveRange = 3;
    F().PlaceUnitOnCell(own, 5, 5, false);
    F().FSide1Count = std::max<uint8_t>(F().FSide1Count, 1);
  }
  void TearDown() override {
    qel_SiegeGrid = TSiegeGrid{};
    BattleFieldFixture::TearDown();
  }
  Human& Own() { return F().FSide1Units[0]; }
  void ClickCell(int major, int minor) {
    HoverCell(major, minor);
    if (HasFatalFailure()) return;
    const auto [x, y] = CellPoint(major, minor);
    F().MouseClick(x, y, 0);
  }
};

TEST_F(BattleTargetTest, TheRamBlowBesideAPieceStrikesItsAnchor) {
  // A fallen piece (no piece kind) lies first over the cell; the standing
  // one after it covers majors 6..7 and minors 6..8 from its anchor (7, 8).
  ZoneObject& fallen = F().FZoneObjects[0];
  fallen.AnchorMajor = 6;
  fallen.AnchorMinor = 6;
  fallen.Width = fallen.Depth = 1;
  ZoneObject& piece = F().FZoneObjects[1];
  piece.PieceKind = 45001;
  piece.AnchorMajor = 7;
  piece.AnchorMinor = 8;
  piece.Width = 2;
  piece.Depth = 3;
  F().FZoneObjectCount = 2;
  Choose(2);
  ASSERT_EQ(F().FActiveCommand, 2);
  ClickCell(6, 6);
  EXPECT_EQ(Own().ActionCode, 800901);
  EXPECT_EQ(Own().ActionMajor, 7);
  EXPECT_EQ(Own().ActionMinor, 8);
}

TEST_F(BattleTargetTest, NoWalkOntoACellTheRoleHasPlacedAnObjectOn) {
  Choose(1);
  ASSERT_EQ(F().FActiveCommand, 1);
  ASSERT_EQ(F().Cell(5, 7).MoveMark, 1);
  qel_SiegeGrid.FCells[5][7].Object = 3;
  ClickCell(5, 7);
  EXPECT_EQ(Own().CellMinor, 5) << "the placed object holds the cell";
  EXPECT_NE(Own().DestMinor, 7);

  // The same cell with nothing placed: the own unit sets off for it.
  qel_SiegeGrid.FCells[5][7].Object = 0;
  ClickCell(5, 7);
  EXPECT_EQ(Own().DestMajor, 5);
  EXPECT_EQ(Own().DestMinor, 7);
}

}  // namespace
