// The battle's messages fed hand-laid bodies, and the orders' bytes.
#include "battle/battle_messages.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/battle_test_fixture.h"
#include "foundation/tables/npc_table.h"
#include "handlers/game_stage_fixture.h"
#include "net/battle_wire.h"
#include "net/net_common.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"

namespace {

using battletest::BattleFieldFixture;
using testsupport::Bytes;

class BattleMessageTest : public BattleFieldFixture {
 protected:
  static std::string Name(const std::string& text) {
    std::string out(1, static_cast<char>(text.size()));
    out += text;
    out.resize(21, '\0');
    return out;
  }
  static std::string UnitData(uint8_t table, uint8_t index, int32_t id, uint8_t side, uint8_t major,
                              uint8_t minor, int32_t kind = 40001) {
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
        .u8(4)  // deploy slot
        .raw(Name("wolf"))
        .u8(3)  // move range
        .u32(0)  // owner
        .s;
  }
};

}  // namespace

TEST_F(BattleMessageTest, UnitDataMakesAUnitOnItsCellOrAFreeStartCell) {
  Feed(battlewire::kUnitData, UnitData(2, 3, 100300040, 2, 6, 7));
  const Human& u = F().FSide2Units[3];
  EXPECT_EQ(u.Active, 1);
  EXPECT_EQ(u.ID, 100300040);
  EXPECT_EQ(u.Kind, 40001);
  EXPECT_EQ(u.Life, 800);
  EXPECT_EQ(u.MaxLife, 1000);
  EXPECT_EQ(u.Speed, 30);
  EXPECT_EQ(u.LookMode, 1);
  EXPECT_EQ(u.DeploySlot, 4);
  EXPECT_EQ(u.ShortName.Text(), "wolf");
  EXPECT_EQ(F().FSide2Count, 4);
  EXPECT_EQ(u.Placed, 1);
  EXPECT_EQ(u.PixelX, F().Cell(6, 7).ScreenX - 81);
  EXPECT_EQ(u.PixelY, F().Cell(6, 7).ScreenY - 91);
  EXPECT_EQ(F().Presence(6, 7, 2), 99);
  EXPECT_EQ(F().FHighestSide, 2);
  EXPECT_EQ(F().FAllUnits[F().FSide1Count + 3].ID, 100300040) << "merged";

  // Cell (0, 0): no cell given, a free start cell of side 2 (the last row).
  Feed(battlewire::kUnitData, UnitData(2, 4, 100400040, 2, 0, 0));
  EXPECT_EQ(F().FSide2Units[4].CellMajor, 11);
  Feed(battlewire::kUnitData, UnitData(2, 5, 100500040, 2, 0, 0));
  EXPECT_EQ(F().FSide2Units[5].CellMajor, 11);
  EXPECT_NE(F().FSide2Units[5].CellMinor, F().FSide2Units[4].CellMinor) << "a held cell is skipped";
}

TEST_F(BattleMessageTest, TheBodiesTheServerSendsCoverTheirCells) {
  // The multi-cell kinds reach 21 cells each way with body shape 4; an NPC
  // of the table takes its size byte (shape in the tens, class in the
  // units) and reaches back by its shape; a kind the table lacks covers
  // its own cell only, whatever the slot held before.
  constexpr uint16_t kRows[] = {3001, 3002, 3003};
  const uint8_t sizes[] = {32, 41, 17};
  std::vector<std::pair<NpcRecord, uint16_t>> saved;
  for (size_t i = 0; i < 3; ++i) {
    saved.emplace_back(NpcTable[kRows[i]], NpcIndexById[7001 + i]);
    NpcTable[kRows[i]] = NpcRecord{};
    NpcTable[kRows[i]].Value54 = sizes[i];
    NpcIndexById[7001 + i] = kRows[i];
  }
  const struct {
    int32_t kind;
    uint8_t major, minor, shape, bodyClass;
  } cases[] = {{50001, 21, 21, 4, 2}, {50005, 21, 21, 4, 2}, {7001, 2, 2, 3, 2},
               {7002, 1, 1, 4, 1},    {7003, 0, 0, 0, 7},    {50006, 0, 0, 0, 0},
               {40001, 0, 0, 0, 0}};
  uint8_t slot = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Feed(battlewire::kUnitData,
         UnitData(2, slot, 100000000 + slot * 100000 + c.kind, 2, 6, 0, c.kind));
    const Human& u = F().FSide2Units[slot++];
    EXPECT_EQ(u.ExtentMajor, c.major);
    EXPECT_EQ(u.ExtentMinor, c.minor);
    EXPECT_EQ(u.BodyShape, c.shape);
    EXPECT_EQ(u.BodyClass, c.bodyClass);
  }
  // A slot that held a shaped body takes a kind the table lacks: nothing
  // of the old body stays.
  Feed(battlewire::kUnitData, UnitData(2, 2, 100200000 + 40001, 2, 6, 0, 40001));
  EXPECT_EQ(F().FSide2Units[2].ExtentMajor, 0);
  EXPECT_EQ(F().FSide2Units[2].BodyShape, 0);
  for (size_t i = 0; i < 3; ++i) {
    NpcTable[kRows[i]] = saved[i].first;
    NpcIndexById[7001 + i] = saved[i].second;
  }
}

// Lives far apart at both ends of the 32-bit range: the damage and the
// floating change are held to the range instead of wrapping.
TEST_F(BattleMessageTest, LivesAtTheRangesEndsGiveHeldDifferences) {
  Feed(battlewire::kUnitData, UnitData(1, 1, 5001, 1, 3, 3));
  const Human& u = F().FSide1Units[1];
  Feed(battlewire::kLife, Bytes().u8(1).u8(1).u32(100).s);
  EXPECT_EQ(u.Life, 100);
  Feed(battlewire::kLife, Bytes().u8(1).u8(1).u32(0x80000064u).s);
  EXPECT_EQ(u.LastDamage, INT32_MAX);
  EXPECT_EQ(u.Dead, 1);
}

TEST_F(BattleMessageTest, AServerMoveIsWalkedAlongAPlannedPath) {
  struct Case {
    const char* what;
    int code, index;
  };
  const Case cases[] = {{"another player", battlewire::kSide1Move, 1},
                        {"an NPC", battlewire::kSide2Move, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int table = c.code == battlewire::kSide1Move ? 1 : 2;
    Feed(battlewire::kUnitData, UnitData(static_cast<uint8_t>(table), static_cast<uint8_t>(c.index),
                                         5001, static_cast<uint8_t>(table), 3, 3));
    Human& u = table == 1 ? F().FSide1Units[c.index] : F().FSide2Units[c.index];
    const int32_t startX = u.PixelX, startY = u.PixelY;
    Feed(c.code, Bytes().u8(static_cast<uint8_t>(c.index)).u8(3).u8(6).s);
    // The cell and its presence change at once; the figure is still where
    // it stood, with the path laid backwards: the cell, the cell, its start.
    EXPECT_EQ(u.CellMajor, 3);
    EXPECT_EQ(u.CellMinor, 6);
    EXPECT_EQ(F().Presence(3, 6, table), 99);
    EXPECT_EQ(u.PixelX, startX);
    EXPECT_EQ(u.PixelY, startY);
    EXPECT_EQ(u.ActionDone, 0);
    EXPECT_EQ(u.WaypointIndex, 2);
    EXPECT_EQ(u.Waypoints[0][0], 6);
    EXPECT_EQ(u.Waypoints[2][0], 3);
    // The battle's frames walk it there.
    int frames = 0;
    for (; frames < 200 && !u.ActionDone; ++frames) {
      tick_.Step(50);
      F().Tick();
    }
    EXPECT_EQ(u.ActionDone, 1);
    EXPECT_GT(frames, 5) << "it walked, not jumped";
    EXPECT_EQ(u.PixelX, F().FigureX(3, 6));
    EXPECT_EQ(u.PixelY, F().FigureY(3, 6));
    // A move to the cell it holds changes nothing.
    Feed(c.code, Bytes().u8(static_cast<uint8_t>(c.index)).u8(3).u8(6).s);
    EXPECT_EQ(u.ActionDone, 1);
    EXPECT_EQ(u.PixelX, F().FigureX(3, 6));
  }
}

TEST_F(BattleMessageTest, MovesLifeLeavingGrantHostAndTheEnd) {
  Feed(battlewire::kUnitData, UnitData(1, 1, 5001, 1, 3, 3));
  Feed(battlewire::kSide1Move, Bytes().u8(1).u8(4).u8(5).s);
  const Human& u = F().FSide1Units[1];
  EXPECT_EQ(u.CellMajor, 4);
  EXPECT_EQ(u.CellMinor, 5);
  EXPECT_EQ(F().Presence(3, 3, 1), 0) << "the old cell is let go";
  EXPECT_EQ(F().Presence(4, 5, 1), 99);

  Feed(battlewire::kLife, Bytes().u8(1).u8(1).u32(300).s);
  EXPECT_EQ(u.Life, 300);
  EXPECT_EQ(u.Hurt, 1);
  Feed(battlewire::kLife, Bytes().u8(1).u8(1).u32(0).s);
  EXPECT_EQ(u.Dead, 1);

  TGTime* ownTimer = F().FSide1Units[1].Timer;
  Feed(battlewire::kUnitLeaves, Bytes().u8(1).u8(1).s);
  EXPECT_EQ(u.Active, 0);
  EXPECT_EQ(u.Timer, ownTimer) << "the slot keeps its table's objects";
  EXPECT_EQ(F().Presence(4, 5, 1), 0);
  EXPECT_EQ(F().FSide1Count, 0);

  Feed(battlewire::kGrant, Bytes().u8(1).s);
  EXPECT_EQ(F().FSide1Units[0].ActionGranted, 1);
  Feed(battlewire::kAiHost, Bytes().u8(1).s);
  EXPECT_EQ(F().FNpcAiHere, 1);
  Feed(battlewire::kCellMark, Bytes().u8(2).u8(7).u8(6).u8(9).u8(0).s);
  ASSERT_EQ(F().FMarkCount[1], 1);
  EXPECT_EQ(F().FMarkLists[1][0].Major, 6);
  EXPECT_EQ(F().FMarkLists[1][0].Minor, 7);
  Feed(battlewire::kCellMark, Bytes().u8(2).u8(7).u8(6).u8(9).u8(1).s);
  EXPECT_EQ(F().FMarkCount[1], 0);

  // Preset: the id names its slot (id mod 100000000) div 100000.
  Feed(battlewire::kUnitData, UnitData(2, 3, 100300040, 2, 6, 7));
  F().FUnitAI[3].Bytes[20] = 0x5A;
  Feed(battlewire::kPreset, Bytes().u32(100300040).u8(6).s);
  EXPECT_EQ(F().FSide2Units[3].AIPreset, 6);
  // The unit's record is rebuilt for the preset (sight 2, attacks once
  // hurt); the archive's bytes stay.
  EXPECT_EQ(F().FSide2Units[3].AI.Sight(), 2);
  EXPECT_EQ(F().FSide2Units[3].AI.AttackRule(), 1);
  EXPECT_EQ(F().FSide2Units[3].AI.Bytes[20], 0x5A);
  Feed(battlewire::kPreset, Bytes().u32(100300041).u8(9).s);
  EXPECT_EQ(F().FSide2Units[3].AIPreset, 6) << "an id that does not match its slot";

  EXPECT_FALSE(Zarn().BattleOver());
  Feed(battlewire::kBattleOver, Bytes().u8(2).s);
  EXPECT_TRUE(Zarn().BattleOver());
  EXPECT_EQ(Zarn().FResult, 2);
}

TEST_F(BattleMessageTest, OutOfRangeIndexesDropTheWholeMessage) {
  Feed(battlewire::kUnitData, UnitData(1, 1, 5001, 1, 3, 3));
  const Human before = F().FSide1Units[1];
  struct Case {
    int code;
    std::string body;
  } cases[] = {
      {battlewire::kUnitData, UnitData(3, 1, 9, 1, 3, 3)},               // table
      {battlewire::kUnitData, UnitData(1, 250, 9, 1, 3, 3)},             // unit
      {battlewire::kUnitData, UnitData(1, 1, 9, 255, 3, 3)},             // side
      {battlewire::kUnitData, UnitData(1, 1, 9, 1, 251, 3)},             // cell
      {battlewire::kSide1Move, Bytes().u8(250).u8(1).u8(1).s},           // unit
      {battlewire::kSide1Move, Bytes().u8(1).u8(1).u8(251).s},           // cell
      {battlewire::kSide2Move, Bytes().u8(1).u8(1).u8(1).s},             // no such unit
      {battlewire::kLife, Bytes().u8(0).u8(1).u32(5).s},                 // table
      {battlewire::kUnitLeaves, Bytes().u8(1).u8(255).s},                // unit
      {battlewire::kCellMark, Bytes().u8(4).u8(1).u8(1).u8(1).u8(0).s},  // list
      {battlewire::kActionStart, Bytes().u8(1).u8(1).u32(7).u8(252).u8(0).s},
      {battlewire::kPreset, Bytes().u32(0xFFFFFFFFu).u8(1).s},
  };
  for (const Case& c : cases) {
    Feed(c.code, c.body);
    EXPECT_EQ(F().FSide1Units[1].ID, before.ID) << c.code;
    EXPECT_EQ(F().FSide1Units[1].Life, before.Life) << c.code;
    EXPECT_EQ(F().FSide1Units[1].CellMinor, before.CellMinor) << c.code;
    EXPECT_EQ(F().FSide1Count, 2) << c.code;
    EXPECT_EQ(F().FMarkCount[0] + F().FMarkCount[1] + F().FMarkCount[2], 0);
  }
}

TEST_F(BattleMessageTest, ShortBodiesRaiseBeforeAnythingChanges) {
  for (const auto& layout : battlewire::MessageLayouts()) {
    const std::string whole(battlewire::LayoutSize(layout), '\x01');
    const Human own = F().FSide1Units[0];
    const std::string cut = whole.substr(0, whole.size() - 1);
    EXPECT_THROW(Feed(layout.Code, cut), std::exception) << int{layout.Code};
    EXPECT_EQ(F().FSide1Units[0].ActionGranted, own.ActionGranted);
    EXPECT_FALSE(Zarn().BattleOver());
  }
}

TEST_F(BattleMessageTest, MessagesOutsideABattleAndUnknownCodesAreIgnored) {
  Feed(240, "anything");  // a code the table does not hold
  Zarn().LeaveBattle();
  Feed(battlewire::kBattleOver, Bytes().u8(1).s);
  EXPECT_FALSE(Zarn().BattleOver());
  Zarn().EnterBattle();
  Zarn().FUnitsPending = false;
}

// The orders' bytes, laid out by hand: code, u32 sequence, flag, index, the
// order's fields, the check byte over sequence + flag + index + fields.
class BattleOrderTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
  }
  void TearDown() override {
    Zarn().LeaveBattle();
    GameStageFixture::TearDown();
  }
  uint8_t Ck(uint64_t sum) { return battlewire::BattleCheckByte(qel_Commute->KeySchedule(), sum); }
};

TEST_F(BattleOrderTest, OrdersCarryTheirFieldsAndCheckByte) {
  qel_Commute->KeySchedule().Seed(0xABCDEF01u);
  Human& own = ZarnFight->FSide1Units[0];
  own.DestMajor = 7;
  own.DestMinor = 9;
  own.ActionGranted = 1;
  EXPECT_EQ(SendBattleOrder(battlewire::kOrderOwnMove, 0, 0),
            Bytes().u8(211).u32(1).u8(0).u8(0).u8(7).u8(9).u8(Ck(1 + 7 + 9)).s);
  EXPECT_EQ(own.ActionGranted, 0) << "an order uses the grant";

  Human& npc = ZarnFight->FSide2Units[4];
  npc.ActionCode = 4126301;
  npc.ArtLevel = 12;
  npc.ActionMajor = 1;
  npc.ActionMinor = 2;
  npc.TargetMajor = 3;
  npc.TargetMinor = 4;
  EXPECT_EQ(SendBattleOrder(battlewire::kOrderAction, 1, 4),
            Bytes()
                .u8(215)
                .u32(2)
                .u8(1)
                .u8(4)
                .u32(4126301)
                .u16(12)
                .u8(1)
                .u8(2)
                .u8(3)
                .u8(4)
                .u8(Ck(2 + 1 + 4 + 4126301 + 12 + 1 + 2 + 3 + 4))
                .s);
  ZarnFight->FResultCode = 222;
  EXPECT_EQ(SendBattleOrder(battlewire::kOrderOutcome, 0, 0),
            Bytes().u8(230).u32(3).u8(0).u8(0).u16(222).u8(Ck(3 + 222)).s);
  EXPECT_EQ(SendBattleOrder(battlewire::kOrderFlee, 0, 0),
            Bytes().u8(249).u32(4).u8(0).u8(0).u8(Ck(4)).s);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0][0], static_cast<char>(211));

  EXPECT_EQ(SendBattleOrder(battlewire::kOrderFlee, 0, 250), "") << "index out of range";
  EXPECT_EQ(SendBattleOrder(240, 0, 0), "") << "no layout";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleOrderTest, TheStageRoutesEveryBattleCodeToTheHandler) {
  Dispatch(battlewire::kGrant, Bytes().u8(1).s);
  EXPECT_EQ(ZarnFight->FSide1Units[0].ActionGranted, 1);
  // A short body raises (the frame loop's guard logs it) and changes nothing.
  EXPECT_THROW(Dispatch(battlewire::kLife, Bytes().u8(1).s), std::exception);
  Dispatch(battlewire::kBattleOver, Bytes().u8(1).s);
  EXPECT_TRUE(Zarn().BattleOver());
}
