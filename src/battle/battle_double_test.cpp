// The player's double as the server's battle messages bring it: linked to
// its owner on arrival, carried along by the owner's moves, and handing its
// place, facing and gauge back when it leaves; a right click ends auto mode.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "tests/support/bytes.h"

namespace {

using battletest::BattleFieldFixture;
using testsupport::Bytes;

constexpr int32_t kOwnId = 5001;
constexpr int32_t kDoubleKind = 38179;

class BattleDoubleTest : public BattleFieldFixture {
 protected:
  void SetUp() override {
    BattleFieldFixture::SetUp();
    // The own unit: a player's unit is of the player's own id.
    Feed(battlewire::kUnitData, UnitData(1, 0, kOwnId, kOwnId, 1, 3, 3, 0, 4));
  }
  static std::string UnitData(uint8_t table, uint8_t index, int32_t id, int32_t kind, uint8_t side,
                              uint8_t major, uint8_t minor, int32_t owner, uint8_t moveRange) {
    std::string name(1, '\4');
    name += "twin";
    name.resize(21, '\0');
    return Bytes()
        .u8(table)
        .u8(index)
        .u32(static_cast<uint32_t>(id))
        .u32(static_cast<uint32_t>(kind))
        .u8(side)
        .u32(800)   // life
        .u32(1000)  // max life
        .u32(30)    // speed
        .u8(major)
        .u8(minor)
        .u8(1)  // look mode
        .u8(0)  // deploy slot
        .raw(name)
        .u8(moveRange)
        .u32(static_cast<uint32_t>(owner))
        .s;
  }
  Human& Own() { return F().FSide1Units[0]; }
};

TEST_F(BattleDoubleTest, TheDoubleStandsInForItsOwnerUntilItLeaves) {
  // Another player's double whose owner is not in this battle: unlinked and
  // not shown; the own unit stays visible.
  Feed(battlewire::kUnitData, UnitData(2, 1, 100100000 + kDoubleKind, kDoubleKind, 1, 8, 8, 4242, 2));
  const Human& other = F().FSide2Units[1];
  EXPECT_EQ(other.ZoneObject, -1);
  EXPECT_EQ(other.Hidden, 1);
  EXPECT_EQ(Own().Hidden, 0);

  // The player's double arrives elsewhere: it is linked to the own unit,
  // moved onto its cell with its move range and speed, and the own unit is
  // hidden behind it.
  Feed(battlewire::kUnitData, UnitData(2, 2, 100200000 + kDoubleKind, kDoubleKind, 1, 9, 9, kOwnId, 1));
  Human& dbl = F().FSide2Units[2];
  EXPECT_EQ(dbl.ZoneObject, 0);
  EXPECT_EQ(Own().LinkedUnit, 2);
  EXPECT_EQ(dbl.CellMajor, 3);
  EXPECT_EQ(dbl.CellMinor, 3);
  EXPECT_EQ(dbl.MoveRange, 4);
  EXPECT_EQ(dbl.Speed, Own().Speed);
  EXPECT_EQ(Own().Hidden, 1);
  EXPECT_EQ(dbl.Hidden, 0);

  // The server moves the own unit: the double walks along to its cell.
  Feed(battlewire::kSide1Move, Bytes().u8(0).u8(5).u8(6).s);
  EXPECT_EQ(dbl.CellMajor, 5);
  EXPECT_EQ(dbl.CellMinor, 6);
  EXPECT_EQ(dbl.ActionState, 1);
  EXPECT_EQ(dbl.ActionDone, 0);
  EXPECT_EQ(dbl.DrawX, F().FigureX(5, 6));
  EXPECT_EQ(dbl.DrawY, F().FigureY(5, 6));

  // Auto mode is on; a right click while confused leaves it, a plain one
  // ends it.
  F().FAutoMode = 1;
  Own().Status[10] = 2;
  F().MouseClick(400, 300, 1);
  EXPECT_EQ(F().FAutoMode, 1);
  Own().Status[10] = 0;
  F().MouseClick(400, 300, 1);
  EXPECT_EQ(F().FAutoMode, 0);

  // The double leaves from where it stands now: the own unit takes its
  // cell, facing and gauge, shows again and holds its cell.
  Feed(battlewire::kSide2Move, Bytes().u8(2).u8(7).u8(8).s);
  dbl.Gauge = 20;
  const uint8_t facing = dbl.Direction;
  Feed(battlewire::kUnitLeaves, Bytes().u8(2).u8(2).s);
  EXPECT_EQ(Own().Hidden, 0);
  EXPECT_EQ(Own().CellMajor, 7);
  EXPECT_EQ(Own().CellMinor, 8);
  EXPECT_EQ(Own().Direction, facing);
  EXPECT_EQ(Own().Gauge, 20);
  EXPECT_EQ(Own().DrawX, F().FigureX(7, 8));
  EXPECT_EQ(Own().LinkedUnit, -1);
  EXPECT_GT(F().Presence(7, 8, 1), 0) << "the own unit holds its new cell";

  // The other player's double leaving touches the own unit not at all.
  Feed(battlewire::kUnitLeaves, Bytes().u8(2).u8(1).s);
  EXPECT_EQ(Own().CellMajor, 7);
  EXPECT_EQ(Own().Hidden, 0);
}

}  // namespace
