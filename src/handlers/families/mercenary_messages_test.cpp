// Message 183 sub-code 6 through the stage's dispatcher on a game stage.
#include "handlers/families/mercenary_messages.h"

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class MercenaryMessages : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Role1->FMercenaryIndex = 1;
  }
  void TearDown() override {
    FreeBattleState();
    SharedMessageForm().Clear();
    GameStageFixture::TearDown();
  }
  // A battle in which the side-2 unit in slot 1 is the own mercenary.
  Human& BattleWithMercenary() {
    Zarn().EnterBattle();
    TZarn_Fight& f = *ZarnFight;
    f.FSide1Units[0].ID = kOwnId;
    Human& merc = f.FSide2Units[1];
    merc.Active = 1;
    merc.OwnerID = kOwnId;
    f.FSide2Count = 2;
    return merc;
  }
};

TEST_F(MercenaryMessages, ADoneChangeSetsTheModeAndTheFightingMercenarysPreset) {
  Human& merc = BattleWithMercenary();
  Dispatch(183, Bytes().u8(6).u8(3).u8(1).s);
  EXPECT_TRUE(SharedMessageForm().FShowing);
  EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("更改佣兵属性成功"));
  EXPECT_EQ(qel_Role1->GetMercenaryMode(), 3);
  EXPECT_EQ(merc.AIPreset, 3);
  EXPECT_EQ(ZarnFight->FSide2Units[0].AIPreset, 0) << "a unit the player does not own";
}

TEST_F(MercenaryMessages, ARefusedChangeOnlySaysSoAndAShortBodyChangesNothing) {
  Human& merc = BattleWithMercenary();
  Dispatch(183, Bytes().u8(6).u8(3).u8(2).s);
  EXPECT_EQ(SharedMessageForm().Caption, plat::Utf8ToGbk("更改佣兵属性失败"));
  EXPECT_EQ(qel_Role1->GetMercenaryMode(), 0);
  EXPECT_EQ(merc.AIPreset, 0);
  SharedMessageForm().Clear();
  EXPECT_THROW(Dispatch(183, Bytes().u8(6).u8(3).s), ERangeError);
  EXPECT_FALSE(SharedMessageForm().FShowing);
  EXPECT_EQ(qel_Role1->GetMercenaryMode(), 0);
}

}  // namespace
