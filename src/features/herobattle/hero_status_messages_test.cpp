// Message 252's status sub-codes through the stage's dispatcher: the blocks
// and single values reach the participant's unit and the panel, the GM's
// item-slot check and the own cooldown start. Bodies are laid out by hand.
#include <string>

#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/hero_test_files.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/util/frame_clock.h"
#include "handlers/game_stage_fixture.h"
#include "platform/fs.h"
#include "tests/support/gbk.h"

namespace {

using testsupport::Bytes;

// The 48-byte status block with the level, hero, team and radius bytes;
// speed, the two spare bytes and every 16- and 32-bit value 0 but the
// armour (u16 at 12) and the skill levels 1..4 (at 42).
Bytes& StatusBlock(Bytes& b, uint8_t hero, uint8_t team, uint16_t armour, uint8_t skill1) {
  b.u8(4).u8(hero).u8(team).u8(1).u16(0).u16(0);
  b.u16(0).u16(0).u16(armour);
  for (int i = 0; i < 8; ++i) b.u16(0);
  b.u32(0).u32(0).u32(0);
  return b.u8(skill1).u8(0).u8(0).u8(0).u8(0).u8(2);
}
Bytes& VitalsBlock(Bytes& b, int32_t qi, int32_t qiMax, int32_t inner, int32_t innerMax) {
  return b.u32(static_cast<uint32_t>(qi))
      .u32(static_cast<uint32_t>(qiMax))
      .u32(static_cast<uint32_t>(inner))
      .u32(static_cast<uint32_t>(innerMax));
}

class HeroStatusMessages : public GameStageFixture {
 protected:
  static constexpr int32_t kOther = 21;
  static constexpr int32_t kBench = 30;  // listed, never placed
  void TearDown() override {
    FreeBattleState();
    Zarn().FBattleKind = 0;
    FreeWarkind19Panel();
    ClearDotaPlayers();
    DotaHeroTable = {};
    GameStageFixture::TearDown();
  }
  void Send(const Bytes& b) { Dispatch(252, b.s); }
  // On the first map with its panel and battle state: the own id in slot
  // 1 (hero 2, team 1), another player in slot 8 (hero 5, team 2), both
  // placed by a start of kind 7; a third participant in slot 2 has no
  // unit. `heroFile` is put in place for the start to load.
  void StartOnTheFirstMap(const std::string& heroFile = std::string()) {
    if (!heroFile.empty()) {
      ASSERT_TRUE(plat::CreateDir(dir_.str() + "dat"));
      ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/Dota.dat", heroFile));
    }
    Dispatch(8, Bytes().u16(17001).u16(320).u16(240).u8(2).s);
    ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
    Zarn().EnterBattle();
    Send(Bytes().u8(3).u8(3).u8(1).u32(kOwnId).u8(2).u8(1).u32(kOther).u8(5));
    Send(Bytes().u8(3).u8(1).u32(kBench).u8(3));
    ASSERT_EQ(DotaSlotOf(kBench), 2);
    Bytes b;
    b.u8(4).u8(7).u32(kOwnId);
    StatusBlock(b, 2, 1, 5, 1);
    VitalsBlock(b, 80, 100, 40, 50);
    b.u16(20).u16(30).u32(0);
    b.u32(kOther);
    StatusBlock(b, 5, 2, 5, 1);
    VitalsBlock(b, 90, 90, 10, 10);
    b.u16(40).u16(41).u32(0);
    Send(b);
    ASSERT_NE(ZarnFight, nullptr);
    ASSERT_EQ(Own().ID, kOwnId);
    ASSERT_EQ(Hud().FShownSlot, 1);
  }
  Human& Own() { return ZarnFight->FSide1Units[0]; }
  Human& OtherUnit() { return ZarnFight->FSide1Units[1]; }
  Tdosk_Warkind_19_Form& Hud() { return *dosk_Warkind_19_Form1; }
};

// Sub-codes 5 and 7 copy their blocks and carry the team, the qi and its
// maximum over to the unit; 6 rebuilds the panel's status icons only for
// the participant the panel shows.
TEST_F(HeroStatusMessages, BlocksReachTheUnitAndOnlyTheShownSlotsIcons) {
  StartOnTheFirstMap();
  Bytes status;
  status.u8(5).u32(kOwnId);
  StatusBlock(status, 2, 2, 44, 1);
  Send(status);
  EXPECT_EQ(DotaPlayer(1)->FTeam, 2);
  EXPECT_EQ(DotaPlayer(1)->FArmour, 44);
  EXPECT_EQ(Own().Side, 2);
  EXPECT_EQ(OtherUnit().Side, 2);

  Bytes vitals;
  vitals.u8(7).u32(kOther);
  VitalsBlock(vitals, 55, 120, 9, 30);
  Send(vitals);
  EXPECT_EQ(OtherUnit().Life, 55);
  EXPECT_EQ(OtherUnit().MaxLife, 120);
  EXPECT_EQ(OtherUnit().InnerPower, 10) << "the vitals block sets only the unit's qi";
  EXPECT_EQ(DotaPlayer(8)->FInnerPower, 9);
  EXPECT_EQ(DotaPlayer(8)->FInnerPowerMax, 30);

  // One skill effect (4080, picture 2 of the first maps) in entry 1.
  auto effects = [&](int32_t id) {
    Bytes b;
    b.u8(6).u32(static_cast<uint32_t>(id));
    b.u8(1).u16(4080).u8(0).u16(0);
    for (int j = 2; j <= 12; ++j) b.u8(0).u16(0).u8(0).u16(0);
    Send(b);
  };
  effects(kOther);
  EXPECT_EQ(DotaPlayer(8)->FEffects[0].FCode, 4080);
  EXPECT_EQ(Hud().FStatusCount, 0) << "another participant's effects leave the shown icons";
  effects(kOwnId);
  EXPECT_EQ(Hud().FStatusCount, 1);
  EXPECT_EQ(Hud().FStatusIcons[0], 2);
}

// Sub-code 9: the unit and the record take the inner power; a participant
// without a unit, or no battle at all, keeps the record as it was.
TEST_F(HeroStatusMessages, InnerPowerNeedsTheParticipantsUnit) {
  StartOnTheFirstMap();
  Send(Bytes().u8(9).u32(kBench).u32(77).u32(kOwnId).u32(33));
  EXPECT_EQ(DotaPlayer(2)->FInnerPower, 0);
  EXPECT_EQ(Own().InnerPower, 33);
  EXPECT_EQ(DotaPlayer(1)->FInnerPower, 33);
  FreeBattleState();
  Send(Bytes().u8(9).u32(kOwnId).u32(5));
  EXPECT_EQ(DotaPlayer(1)->FInnerPower, 33);
}

// The 16-bit values are the first two of the entry's four bytes; a malus
// sub-code replaces the bonus with 60,000 + v, which the panel shows as
// a malus of v.
TEST_F(HeroStatusMessages, SixteenBitValuesAndAMalusThatReplacesTheBonus) {
  Send(Bytes().u8(3).u8(1).u32(kOwnId).u8(2));
  Send(Bytes().u8(12).u32(kOwnId).u16(7).u16(3));
  EXPECT_EQ(DotaPlayer(1)->FDamageBonus, 7);
  Send(Bytes().u8(14).u32(kOwnId).u32(5));
  EXPECT_EQ(DotaPlayer(1)->FStrengthBonus, 5);
  Send(Bytes().u8(50).u32(kOwnId).u32(5));
  EXPECT_EQ(DotaPlayer(1)->FStrengthBonus, 60005);
  EXPECT_EQ(Warkind19BonusText(DotaPlayer(1)->FStrengthBonus), "-5");
  // Gold and experience take all four bytes.
  Send(Bytes().u8(10).u32(kOwnId).u32(0x00030007));
  EXPECT_EQ(DotaPlayer(1)->FGold, 0x00030007);
}

// Sub-code 21: skills 1..4 of the own hero load that panel slot at the new
// level; skill 5 is the all-ability point and leaves the panel alone.
TEST_F(HeroStatusMessages, AnOwnSkillLevelLoadsItsPanelSlot) {
  StartOnTheFirstMap(herotest::SkillHeroFile());
  ASSERT_EQ(Hud().FSkillSlots[0].FSkillId, 4079);
  ASSERT_EQ(Hud().FSkillSlots[0].FSkillLevel, 1);
  Send(Bytes().u8(21).u32(kOwnId).u8(5).u8(3).u8(1));
  EXPECT_EQ(DotaPlayer(1)->FAllAbility, 3);
  EXPECT_EQ(Hud().FSkillSlots[0].FSkillLevel, 1);
  EXPECT_EQ(Hud().FSkillSlots[4].FSkillLevel, 0);
  Send(Bytes().u8(21).u32(kOwnId).u8(1).u8(2).u8(0));
  EXPECT_EQ(DotaPlayer(1)->FSkillLevels[0], 2);
  EXPECT_EQ(DotaPlayer(1)->FSkillPoints, 0);
  EXPECT_EQ(Hud().FSkillSlots[0].FSkillLevel, 2);
}

// Sub-code 23: only a GM's client checks the item slot, and only says so
// (notice kind 1) when the slot holds another item.
TEST_F(HeroStatusMessages, AGmsItemSlotCheckNoticesAnotherItem) {
  Send(Bytes().u8(3).u8(1).u32(kOwnId).u8(2));
  Send(Bytes().u8(26).u32(kOwnId).u8(2).u16(32202).u8(1));
  ASSERT_EQ(DotaPlayer(1)->FItems[1].FItem, 32202);
  auto check = [&](uint8_t slot, uint16_t item) {
    const size_t before = qel_NoteForm->FNotices.size();
    Send(Bytes().u8(23).u32(kOwnId).u8(slot).u16(item));
    return qel_NoteForm->FNotices.size() > before;
  };
  // The role data's game-master byte is the mark.
  qel_Role1->FGmFlag = 0;
  EXPECT_FALSE(check(2, 32201)) << "not a GM";
  qel_Role1->FGmFlag = 1;
  EXPECT_FALSE(check(2, 32202)) << "the same item";
  EXPECT_FALSE(check(7, 32201)) << "no slot 7";
  ASSERT_TRUE(check(2, 32201));
  EXPECT_EQ(qel_NoteForm->FNotices.back().first, testsupport::Gbk("物品号码不对"));
  EXPECT_EQ(qel_NoteForm->FNotices.back().second & 0xFF, 1);
  EXPECT_EQ(DotaPlayer(1)->FItems[1].FItem, 32202) << "the check changes nothing";
  qel_Role1->FGmFlag = 0;
}

// Sub-code 49 starts the cooldown of own panel slot 1..4 when the slot's
// skill level is of kind 1, and only while a battle state exists.
TEST_F(HeroStatusMessages, TheCooldownStartsForAKindOneSkillSlotOnly) {
  struct TCase {
    uint8_t kind;
    uint8_t slot;
    bool battle;
    bool starts;
  } cases[] = {
      {1, 1, true, true},  {2, 1, true, false}, {1, 2, true, false},
      {1, 0, true, false}, {1, 5, true, false}, {1, 1, false, false},
  };
  for (const TCase& c : cases) {
    std::string file = herotest::SkillHeroFile();
    for (size_t level = 0; level < 2; ++level) file[1473 + 2 + level * 72 + 23] = static_cast<char>(c.kind);
    StartOnTheFirstMap(file);
    ASSERT_EQ(Hud().FSkillSlots[0].FKind, c.kind);
    if (!c.battle) FreeBattleState();
    qel_NowTime = 600000;
    Send(Bytes().u8(49).u8(c.slot));
    EXPECT_EQ(Hud().FSkillSlots[0].FLastUse, c.starts ? 600000u : 0u)
        << int{c.kind} << " " << int{c.slot} << " " << c.battle;
    FreeBattleState();
    FreeWarkind19Panel();
    ClearDotaPlayers();
    Zarn().FBattleKind = 0;
  }
}

}  // namespace
