// The formation command's five-cell marks: the request the own unit
// sends, the cells the server's answer lays, and their removal.
#include <gtest/gtest.h>

#include "battle/battle_messages.h"
#include "battle/battle_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "net/battle_wire.h"
#include "net/net_common.h"

namespace {

using battletest::LayOutSquareField;
using testsupport::Bytes;

class FiveCellTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    LayOutSquareField(F(), 12);
    Human& own = Own();
    own.Active = 1;
    own.Side = 1;
    own.CellMajor = 5;
    own.CellMinor = 5;
    F().FSide1Count = 1;
    Sent();
  }
  void TearDown() override {
    Zarn().LeaveBattle();
    GameStageFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& Own() { return F().FSide1Units[0]; }
  void Feed(int code, const std::string& body) {
    TNetMsgReader reader(body);
    ApplyBattleMessage(code, reader);
  }
  // Command 16 with this formation art equipped.
  void Choose(int32_t art) {
    F().FCommands[16].ArtCount = 1;
    F().FCommands[16].Arts[1].ArtId = art;
    F().ChooseFormation();
  }
  // The mark request for a value: 236, the value, its check byte, 0x01.
  static std::string MarkRequest(int32_t value) {
    return Bytes()
               .u8(236)
               .u32(static_cast<uint32_t>(value))
               .u8(Zarn().PickCheckByte(static_cast<uint32_t>(value)))
               .s +
           std::string(1, '\x01');
  }
  battletest::SteppedTick tick_;
};

TEST_F(FiveCellTest, TheMarkIsAskedForAndChoosingItAgainWithdrawsIt) {
  Choose(4129);
  EXPECT_EQ(Sent(), std::vector<std::string>{MarkRequest(412901)});
  // The server's answer records and lays it.
  Feed(battlewire::kFiveCellMark, Bytes().u8(0).u8(3).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(Own().FiveCellArt, 412901);
  Choose(4129);
  EXPECT_EQ(Sent(), std::vector<std::string>{MarkRequest(0)}) << "one withdrawal, no new mark";
  // Another mark replaces it: withdraw, then ask.
  Choose(4127);
  EXPECT_EQ(Sent(), (std::vector<std::string>{MarkRequest(0), MarkRequest(412701)}));
}

TEST_F(FiveCellTest, MarksCountTheirCellsAndAreClippedToTheField) {
  // Kind 3 at (major 0, minor 5): entries 2 and 3 (major -2, -1) fall off.
  Own().CellMajor = 0;
  Feed(battlewire::kFiveCellMark, Bytes().u8(0).u8(3).u8(7).u8(8).u8(0).s);
  EXPECT_EQ(Own().FiveCellArt, 412901);
  EXPECT_EQ(Own().FiveCellFlags[1], 8);
  EXPECT_EQ(F().Cell(0, 5).FiveCellCount[3], 1);
  EXPECT_EQ(F().Cell(1, 6).FiveCellCount[3], 1);
  EXPECT_EQ(F().Cell(2, 6).FiveCellCount[3], 1);
  EXPECT_EQ(Own().FiveCellEntries[1].Laid, 0);
  // A second unit's kind-3 mark over (0, 5) adds up; removing the first
  // leaves the second's count, and touches no cell the first never laid.
  Human& other = F().FSide1Units[1];
  other.Active = 1;
  other.CellMajor = 0;
  other.CellMinor = 5;
  F().FSide1Count = 2;
  Feed(battlewire::kFiveCellMark, Bytes().u8(1).u8(3).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(F().Cell(0, 5).FiveCellCount[3], 2);
  F().Cell(0, 0).FiveCellCount[3] = 1;  // another mark's cell
  Feed(battlewire::kFiveCellMark, Bytes().u8(0).u8(0).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(Own().FiveCellArt, 0);
  EXPECT_EQ(Own().FiveCellFlags[1], 0);
  EXPECT_EQ(F().Cell(0, 5).FiveCellCount[3], 1);
  EXPECT_EQ(F().Cell(0, 0).FiveCellCount[3], 1);
  // The third flag byte set: the mark is recorded, no cell laid.
  Feed(battlewire::kFiveCellMark, Bytes().u8(0).u8(1).u8(0).u8(0).u8(1).s);
  EXPECT_EQ(Own().FiveCellArt, 412701);
  EXPECT_EQ(F().Cell(0, 5).FiveCellCount[1], 0);
  // Removal never goes below 0, and an art outside the marks is left.
  F().RemoveFiveCellFormation(0);
  EXPECT_EQ(F().Cell(0, 5).FiveCellCount[1], 0);
  Own().FiveCellArt = 400001;
  F().RemoveFiveCellFormation(0);
  EXPECT_EQ(Own().FiveCellArt, 400001);
  // A kind past 4 is dropped.
  Feed(battlewire::kFiveCellMark, Bytes().u8(1).u8(5).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(other.FiveCellArt, 412901);
}

TEST_F(FiveCellTest, AFallenUnitsMarkIsTakenDown) {
  Feed(battlewire::kFiveCellMark, Bytes().u8(0).u8(2).u8(0).u8(0).u8(0).s);
  EXPECT_EQ(F().Cell(5, 7).FiveCellCount[2], 1);
  Feed(battlewire::kLife, Bytes().u8(1).u8(0).u32(0).s);
  EXPECT_EQ(Own().FiveCellArt, 0);
  EXPECT_EQ(F().Cell(5, 7).FiveCellCount[2], 0);
}

}  // namespace

namespace {

TEST_F(FiveCellTest, OnlyTheOwnSidesFallenTakeTheirMarksDown) {
  // Three players' units besides the own one, each with a kind-2 mark two
  // cells along minor from where it stands: an ally, an enemy and a third
  // side. Each falls; only the ally's mark is taken down.
  const struct {
    int index;
    uint8_t side;
    bool down;
  } cases[] = {{1, 1, true}, {2, 2, false}, {3, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    Human& u = F().FSide1Units[c.index];
    u.Active = 1;
    u.Side = c.side;
    u.Life = 500;
    u.CellMajor = static_cast<uint8_t>(2 * c.index);
    u.CellMinor = 1;
    F().FSide1Count = static_cast<uint8_t>(c.index + 1);
    Feed(battlewire::kFiveCellMark,
         Bytes().u8(static_cast<uint8_t>(c.index)).u8(2).u8(0).u8(0).u8(0).s);
    ASSERT_EQ(F().Cell(2 * c.index, 3).FiveCellCount[2], 1);
    Feed(battlewire::kLife, Bytes().u8(1).u8(static_cast<uint8_t>(c.index)).u32(0).s);
    EXPECT_EQ(u.Dead, 1);
    EXPECT_EQ(F().Cell(2 * c.index, 3).FiveCellCount[2], c.down ? 0 : 1);
  }
}

}  // namespace
