// Message 183's poison mines through the stage's dispatcher: mines laid by
// the own side, cleared with their list entry, a unit stepping on one, and
// a new battle starting an empty field; indexes past the grid drop the
// message.
#include "handlers/families/poison_mines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

using testsupport::Bytes;

class MineLineLog : public TNoticeLogService {
 public:
  void AddNotice(const std::string& text, uint8_t kind) override {
    lines.push_back(text);
    kinds.push_back(kind);
  }
  std::vector<std::string> lines;
  std::vector<uint8_t> kinds;
};

class PoisonMinesTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    before_ = qel_NoticeLogService;
    qel_NoticeLogService = &log_;
    Zarn().EnterBattle();
    Human& own = ZarnFight->FAllUnits[0];
    own.ID = qel_Role1->FRoleId;
    own.Active = 1;
    own.Side = 2;
    ZarnFight->FAllUnits[1].ID = 600;
  }
  void TearDown() override {
    qel_NoticeLogService = before_;
    FreeBattleState();
    Zarn().FOpponent = 0;
    GameStageFixture::TearDown();
  }
  MineLineLog log_;
  TNoticeLogService* before_ = nullptr;
};

TEST_F(PoisonMinesTest, MinesAreLaidByTheOwnSideAndClearedWithTheirEntry) {
  Dispatch(183, Bytes().u8(52).u16(30).u8(10).u8(20).u16(31).u8(250).u8(0).s);
  TPoisonMineField& f = PoisonMines();
  EXPECT_TRUE(f.Laid);
  EXPECT_EQ(f.At(10, 20).Value, 30);
  EXPECT_EQ(f.At(10, 20).Side, 2);
  EXPECT_EQ(f.At(250, 0).Value, 31);
  ASSERT_EQ(f.Entries.size(), 2u);
  EXPECT_EQ(f.Entries[0].Bytes[0], 20) << "the second index first";
  EXPECT_EQ(f.Entries[0].Bytes[1], 10);
  Dispatch(183, Bytes().u8(54).u16(0).u8(10).u8(20).s);
  EXPECT_EQ(f.At(10, 20).Value, 0);
  EXPECT_EQ(f.At(10, 20).Side, 0);
  EXPECT_EQ(f.Entries[0].Bytes[0], 0);
  EXPECT_EQ(f.Entries[1].Bytes[1], 250);
  // An index past the grid ends the message there: the record before it
  // is laid, the one after it is not, and the field is not marked. A new
  // battle starts the field empty.
  StartBattle(1);
  ASSERT_FALSE(PoisonMines().Laid);
  EXPECT_THROW(Dispatch(183, Bytes().u8(53).u16(5).u8(1).u8(1).u16(5).u8(251).u8(1).u16(6).u8(2).u8(2).s),
               ERangeError);
  EXPECT_EQ(f.At(1, 1).Value, 5);
  EXPECT_EQ(f.At(2, 2).Value, 0);
  EXPECT_FALSE(f.Laid);
  ASSERT_EQ(f.Entries.size(), 1u);
  // The same for the clearing.
  EXPECT_THROW(Dispatch(183, Bytes().u8(54).u16(0).u8(1).u8(1).u16(0).u8(0).u8(251).s), ERangeError);
  EXPECT_EQ(f.At(1, 1).Value, 0);
  EXPECT_EQ(f.Entries[0].Bytes[0], 0);
}

TEST_F(PoisonMinesTest, AUnitSteppingOnAMineIsToldAndMarked) {
  Dispatch(183, Bytes().u8(55).u32(600).s);  // not online: nothing
  EXPECT_TRUE(log_.lines.empty());
  AddPlayer(600, "Wu");
  Dispatch(183, Bytes().u8(55).u32(600).s);
  EXPECT_EQ(log_.lines, std::vector<std::string>{"Wu" + plat::Utf8ToGbk("踩到蛊毒地雷")});
  EXPECT_EQ(log_.kinds, std::vector<uint8_t>{2});
  EXPECT_EQ(PoisonMines().HitUnits.count(600), 1u);
  // A new battle starts with an empty field.
  StartBattle(1);
  EXPECT_TRUE(PoisonMines().HitUnits.empty());
  EXPECT_FALSE(PoisonMines().Laid);
}

}  // namespace
