// The own role's and the men's update messages through the dispatcher of a
// game stage, with bodies laid out by hand.
#include "handlers/stage/role_updates.h"

#include <vector>

#include "features/growth/high_level_skill.h"
#include "foundation/tables/item_table.h"
#include "gui/cursor/qel_cursor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/events/pelk_event_class.h"
#include "scene/work/pelk_work.h"
#include "scene/world_map/pelk_draw.h"
#include "world/lists/sect_org_lists.h"
#include "world/role/role.h"
#include "world/role/shortcut_pages.h"
#include "world/world_services.h"
#include "tests/support/test_items.h"

namespace {

using testsupport::Bytes;

std::string Gb(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// A battle that counts what the role's updates tell it.
struct CountingBattle : TBattleRoleService {
  bool running = true;
  int changed = 0, commandTables = 0;
  bool InBattle() const override { return running; }
  void MarkRoleValuesChanged() override { ++changed; }
  void UpdateCommandTable() override { ++commandTables; }
};

class RoleUpdatesTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    ASSERT_NE(qel_Role1, nullptr);
    Item(kBlade, 6, 6, "Blade");   // bag 1, worn in slot 6
    Item(kRobe, 11, 3, "Robe");    // bag 2
    Item(kPill, 20, 0, "Pill");    // bag 3
    Item(58119, 20, 0, "Letter");  // bag 3
    Item(58137, 20, 0, "Token");
    Item(53818, 20, 0, "SectA");
    Item(53842, 20, 0, "SectB");
    Item(53830, 20, 0, "SectC");
    Item(28007, 20, 0, "Food");
    Item(45001, 20, 0, "Axe");
    Item(11128, 6, 6, "SectSword");
  }
  void TearDown() override {
    items_.Clear();
    GameStageFixture::TearDown();
  }
  void Item(uint16_t code, uint8_t kind, uint8_t wornSlot, const char* name) {
    ItemRecord& r = items_.Add(code);
    r.Kind = kind;
    r.WornSlot = wornSlot;
    r.Name.Assign(name);
  }
  // The 5-byte value: flag 1 for an unsigned number, 0 for a signed one.
  static Bytes& V40(Bytes& b, int64_t v) {
    return b.u8(v >= 0 ? 1 : 0).u32(static_cast<uint32_t>(v));
  }
  Tqel_Role& Role() { return *qel_Role1; }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) out.push_back(testsupport::Hex(b));
    return out;
  }

  static constexpr uint16_t kBlade = 11001, kRobe = 12001, kPill = 30001;
  testsupport::TestItems items_;
};

TEST_F(RoleUpdatesTest, AttributeListsStoreWhatFitsAndStopAtACutEntry) {
  CountingBattle battle;
  ServiceSlot<TBattleRoleService> slot{qel_BattleRoleService, &battle};
  Role().FArmStrength = 7;
  Bytes b;
  b.u8(22);
  V40(b, 480);
  b.u8(30);
  V40(b, 300);  // does not fit a byte: nothing stored
  b.u8(60).u8(1).u32(0xFFFFFFFF);
  b.u8(69).u8(0).u32(0xFFFFFFF0);  // signed: -16
  b.u8(65);
  V40(b, 43);  // the sect id lives in the own player record
  b.u8(199);
  V40(b, 5);  // no such code
  Dispatch(123, b.s);
  EXPECT_EQ(Role().FJing, 480);
  EXPECT_EQ(Role().FArmStrength, 7);
  EXPECT_EQ(Role().FMoney, 0xFFFFFFFFu);
  EXPECT_EQ(Role().FGoodEvil, -16);
  EXPECT_EQ(Role().GetFactionId(), 43);
  EXPECT_EQ(battle.changed, 5);  // every entry but the one that did not fit

  // A last entry cut inside its value ends the list; the first one stays.
  Bytes cut;
  cut.u8(24);
  V40(cut, 900);
  cut.u8(27).u8(1).u16(5);
  EXPECT_THROW(Dispatch(123, cut.s), ERangeError);
  EXPECT_EQ(Role().FQi, 900);
  EXPECT_EQ(Role().FInnerPower, 0);
}

TEST_F(RoleUpdatesTest, CountedValuesSetStatusCountersAndEquippedArts) {
  CountingBattle battle;
  ServiceSlot<TBattleRoleService> slot{qel_BattleRoleService, &battle};
  Bytes b;
  b.u8(62).u8(3);
  V40(b, -2);
  b.u8(85).u8(14);
  V40(b, 5123);
  b.u8(70).u8(0);
  V40(b, 9);  // other codes change nothing
  Dispatch(114, b.s);
  EXPECT_EQ(Role().FStatus[3], -2);
  EXPECT_EQ(Role().FEquippedKongfu[14], 5123);
  EXPECT_GE(battle.changed, 3);  // after every entry

  // A counter index beyond 27 or a value outside 16 bits ends the list.
  for (const auto& [index, value] : {std::pair<int, int64_t>{28, 1}, {0, 40000}}) {
    Bytes bad;
    bad.u8(62).u8(static_cast<uint32_t>(index));
    V40(bad, value);
    bad.u8(62).u8(1);
    V40(bad, 11);
    EXPECT_THROW(Dispatch(114, bad.s), ERangeError);
    EXPECT_EQ(Role().FStatus[1], 0);
  }
}

TEST_F(RoleUpdatesTest, SkillFieldsByGroupIndexAndSubField) {
  Bytes b;
  b.u8(100).u8(2).u8(1);
  V40(b, 77);
  b.u8(181).u8(0).u8(4);
  V40(b, 1214);
  b.u8(190).u8(10).u8(2);
  V40(b, 123456);
  b.u8(100).u8(15).u8(1);
  V40(b, 9);  // no basic skill 15
  b.u8(100).u8(0).u8(1);
  V40(b, 70000);  // does not fit the level
  Dispatch(118, b.s);
  EXPECT_EQ(Role().FSpecialSkills[2].Level, 77);
  EXPECT_EQ(Role().FKongfu[0].KongfuId, 1214);
  EXPECT_EQ(Role().FLifeSkills[10].Exp, 123456);
  EXPECT_EQ(Role().FSpecialSkills[0].Level, 0);
}

TEST_F(RoleUpdatesTest, ItemsGivenAreAddedCountTimesAndTheMasterLetterWarns) {
  Dispatch(119, Bytes().u16(kPill).u16(5).u8(9).u8(2).u16(58119).u16(0).u8(1).u8(0).s);
  EXPECT_EQ(Role().CountExactItems(kPill, 5, 9), 2);
  EXPECT_EQ(Role().CountItemEntries(58119), 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{Gb("你的师父寄警告函给你  ")});
}

TEST_F(RoleUpdatesTest, EquipmentWearFindsTheWornPieceOrItsReturnedEntry) {
  CountingBattle battle;
  battle.running = false;
  ServiceSlot<TBattleRoleService> slot{qel_BattleRoleService, &battle};
  Role().FWorn[6] = WornEntry{kBlade, 1, 40, 0};
  Role().FWorn[2] = WornEntry{kRobe, 1, 40, kStateEquipPending};  // pending: never matched
  // The worn blade wears down to 3: a warning, the grade kept.
  Dispatch(147, Bytes().u16(kBlade).u16(1).u8(40).u8(3).s);
  EXPECT_EQ(Role().FWorn[6].Grade, 3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Blade" + Gb(" 快要损坏")});
  // The robe: the pending worn slot is passed over for the bag-2 entry that
  // came back from a worn slot.
  ASSERT_TRUE(Role().AddItem(kRobe, 1, 40, kStateReturnedFromWorn));
  Dispatch(147, Bytes().u16(kRobe).u16(1).u8(40).u8(0).s);
  EXPECT_EQ(Role().FWorn[2].ItemCode, kRobe);
  EXPECT_EQ(Role().CountItemEntries(kRobe), 0);
  EXPECT_EQ(Role().FBagItemCount[2], 0);
  EXPECT_EQ(LastMessage(), "Robe" + Gb("损坏"));
  EXPECT_EQ(battle.commandTables, 0);
  // The weapon breaks in battle: the slot empties, the commands follow.
  battle.running = true;
  Dispatch(147, Bytes().u16(kBlade).u16(1).u8(3).u8(0).s);
  EXPECT_EQ(Role().FWorn[6].ItemCode, 0);
  EXPECT_EQ(LastMessage(), "Blade" + Gb(" 在战斗中损坏"));
  EXPECT_EQ(battle.commandTables, 1);
  EXPECT_THROW(Dispatch(147, Bytes().u16(kBlade).u16(1).u8(3).s), ERangeError);
}

TEST_F(RoleUpdatesTest, ArtSwitchFailsVisiblyWhenTheArtIsAlreadyThere) {
  CountingBattle battle;
  ServiceSlot<TBattleRoleService> slot{qel_BattleRoleService, &battle};
  Dispatch(110, Bytes().u8(4).u16(1214).s);
  EXPECT_EQ(Role().FEquippedKongfu[4], 1214);
  EXPECT_TRUE(Notices().empty());
  Dispatch(110, Bytes().u8(4).u16(1214).s);
  EXPECT_EQ(Notices(), std::vector<std::string>{Gb("武功切换失败, 请稍候再试")});
  EXPECT_EQ(battle.commandTables, 2);
  EXPECT_THROW(Dispatch(110, Bytes().u8(15).u16(1).s), ERangeError);
}

TEST_F(RoleUpdatesTest, LeavingASectByResult) {
  struct Case {
    uint8_t result;
    bool tokensTaken, sectItemsTaken, membershipCleared;
    uint16_t level;  // of a basic skill at 10
    const char* notice;
  } cases[] = {
      {1, true, true, true, 5, "你已经脱离门派"},  {2, false, false, false, 10, "无法背叛门派"},
      {3, false, false, false, 8, nullptr},        {4, false, true, false, 5, "你已经脱离门派"},
      {5, true, true, true, 10, "你已经脱离门派"}, {6, false, false, false, 10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    Role().ClearInventory();
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(Role().AddItem(58137, 0, 1, 0));
    ASSERT_TRUE(Role().AddItem(53818, 0, 1, 0));
    ASSERT_TRUE(Role().AddItem(53842, 0, 1, 0));
    Role().FSpecialSkills[0] = SkillRecord{10, 99};
    Role().FKongfuCount = 2;
    Role().FKongfu[0] = KongfuSlot{0, 10, 5, 1100};
    Role().FKongfu[1] = KongfuSlot{0, 1, 5, 1200};  // a scaled level of 0 forgets it
    Role().SetFactionId(15);
    qel_Factions->FOwnSectMarker = 1;
    qel_NoteForm->FNotices.clear();
    Dispatch(124, Bytes().u8(c.result).s);
    EXPECT_EQ(Role().CountItemEntries(58137), c.tokensTaken ? 1 : 5);
    EXPECT_EQ(Role().CountItemEntries(53818) + Role().CountItemEntries(53842),
              c.sectItemsTaken ? 0 : 2);
    EXPECT_EQ(Role().GetFactionId(), c.membershipCleared ? 0 : 15);
    EXPECT_EQ(Role().FSpecialSkills[0].Level, c.level);
    const bool scaled = c.level != 10;
    EXPECT_EQ(Role().FKongfuCount, scaled ? 1 : 2);
    EXPECT_EQ(qel_Factions->FOwnSectMarker,
              c.result == 1 || c.result == 3 || c.result == 4 || c.result == 5 ? 0 : 1);
    if (c.notice)
      EXPECT_EQ(Notices(), std::vector<std::string>{Gb(c.notice)});
    else
      EXPECT_TRUE(Notices().empty());
    // Only an idle entry of a sect item leaves: one bound to a shortcut
    // stays where it is.
    if (c.sectItemsTaken) {
      ASSERT_TRUE(Role().AddItem(53830, 0, 1, kStateInShortcut));
      ASSERT_TRUE(Role().AddItem(53830, 0, 1, 0));
      Dispatch(124, Bytes().u8(c.result).s);
      EXPECT_EQ(Role().CountItemEntries(53830), 1);
      EXPECT_EQ(Role().CountIdleItems(53830), 0) << "the idle one went";
      Role().ClearInventory();
    }
  }
}

TEST_F(RoleUpdatesTest, AnEventCheckAnswerEndsTheWaitOnlyForItsAnswers) {
  ASSERT_NE(Pelk_Event, nullptr);
  for (const auto& [answer, ends] :
       {std::pair<int, bool>{1, true}, {2, true}, {3, true}, {0, false}, {4, false}}) {
    SCOPED_TRACE(answer);
    Pelk_Event->FWaitVerdict = true;
    Dispatch(129, Bytes().u8(static_cast<uint32_t>(answer)).s);
    EXPECT_EQ(Pelk_Event->FWaitVerdict, !ends);
  }
  Pelk_Event->FWaitVerdict = false;
}

TEST_F(RoleUpdatesTest, WorkStateOfAnotherManAndStateBytes) {
  Tqel_Man* other = AddMan(5000, "Wu");
  Dispatch(130, Bytes().u32(5000).u8(4).u8(9).s);
  EXPECT_EQ(other->FWorkState, 4);
  EXPECT_EQ(other->FWorkState2, 9);
  Dispatch(130, Bytes().u32(6000).u8(4).u8(9).s);  // not in view: nothing
  Dispatch(167, Bytes().u32(5000).u8(1).u8(33).s);
  Dispatch(167, Bytes().u32(5000).u8(2).u8(44).s);
  Dispatch(167, Bytes().u32(5000).u8(3).u8(55).s);
  EXPECT_EQ(other->FStateByte1, 33);
  EXPECT_EQ(other->FStateByte2, 44);
  EXPECT_THROW(Dispatch(167, Bytes().u32(5000).u8(1).s), ERangeError);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleUpdatesTest, OwnWorkStateConfirmsOrEndsTheAutomaticWork) {
  qel_Cursor->WorkState = 1;
  Dispatch(130, Bytes().u32(kOwnId).u8(6).u8(0).s);
  EXPECT_EQ(qel_Cursor->WorkState, 2);
  // Automatic tool mode: after state 6 a stop keeps the work.
  Role().FWorkMode = 2;
  Role().FAutoMode = 1;
  Dispatch(130, Bytes().u32(kOwnId).u8(0).u8(0).s);
  EXPECT_EQ(Role().FWorkMode, 2);
  EXPECT_TRUE(Notices().empty());
  // After any other state no tool is left: the work ends, and the map no
  // longer shows the tool at work.
  ASSERT_NE(qel_PelkWork, nullptr);
  ASSERT_NE(qel_PelkDraw, nullptr);
  qel_PelkWork->SetToolShown(true);
  qel_Cursor->SetKind(cursor_kind::kToolWorking);
  Dispatch(130, Bytes().u32(kOwnId).u8(3).u8(0).s);
  Dispatch(130, Bytes().u32(kOwnId).u8(0).u8(0).s);
  EXPECT_FALSE(qel_PelkDraw->FToolAim);
  EXPECT_EQ(Role().FWorkMode, 0);
  EXPECT_EQ(Role().FAutoMode, 0);
  EXPECT_EQ(qel_Cursor->Kind, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{Gb("取消自动")});
  qel_Cursor->WorkState = 0;
}

TEST_F(RoleUpdatesTest, ThePorterIsAskedForFoodAndTheStatesWorkItem) {
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  Dispatch(130, Bytes().u32(kOwnId).u8(4).u8(0).s);
  EXPECT_TRUE(Sent().empty());  // no porter hired
  qel_HighLevelSkill->FPorterMode = 1;
  Dispatch(130, Bytes().u32(kOwnId).u8(4).u8(0).s);
  // Food (byte 4), then the axe of work state 4 (byte 3).
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 27 04", "9E 27 03"}));
  // Enough axes and food in a shortcut: nothing to ask.
  ASSERT_TRUE(Role().AddItem(28007, 0, 1, kStateInShortcut));
  ASSERT_TRUE(Role().AddItem(45001, 0, 1, 0));
  ASSERT_TRUE(Role().AddItem(45001, 0, 1, 0));
  Dispatch(130, Bytes().u32(kOwnId).u8(4).u8(0).s);
  EXPECT_TRUE(Sent().empty());
  qel_HighLevelSkill->FPorterMode = 0;
}

TEST_F(RoleUpdatesTest, UsedUpFoodOrToolsBringThePorterWhileTheOwnManWorks) {
  ASSERT_NE(qel_HighLevelSkill, nullptr);
  qel_HighLevelSkill->FPorterMode = 1;
  Tqel_Man& own = *qel_Mans->MyRole;
  const auto use = [this](uint16_t code) {
    Dispatch(11, Bytes().u16(code).u16(0).u8(1).u8(1).s);
    return SentHex();
  };
  // Not working: nothing is asked.
  own.FWorkState = 0;
  EXPECT_TRUE(use(28007).empty());
  // Working with the axe (state 4): the food without any carried, the
  // work's own axe for any of the porter's tools, nothing for other items.
  own.FWorkState = 4;
  EXPECT_EQ(use(28007), std::vector<std::string>{"9E 27 04"});
  EXPECT_EQ(use(45423), std::vector<std::string>{"9E 27 03"});
  EXPECT_TRUE(use(45002).empty());
  // Food carried: what is left after the one used goes into the shortcut
  // slots instead.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Role().AddItem(28007, 0, 1, 0));
  EXPECT_TRUE(use(28007).empty());
  EXPECT_EQ(Role().CountShortcutHeld(28007), 2);
  qel_HighLevelSkill->FPorterMode = 0;
  own.FWorkState = 0;
}

// The porter's herbs (message 188, sub-code 45) go into the free shortcut
// slots with the herbs already carried: an entry whose state has only its
// top bit, and one armed as a tool in bag 3, count as idle; one already in
// a shortcut does not. Filling runs onto the next page, and the bar shows
// the page it was on afterwards.
TEST_F(RoleUpdatesTest, ThePortersHerbsFillTheFreeShortcutsAndTheBarKeepsItsPage) {
  ASSERT_TRUE(shortcutpages::SetCurrent(2));
  shortcutpages::Load();
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(Role().AddItem(kPill, 0, 1, 0));
    ASSERT_GE(Role().PutIntoShortcut(3, Role().FBagLength[3] - 1), 0);
  }
  for (uint8_t state : {0, 0, 0x80, 4, 20}) ASSERT_TRUE(Role().AddItem(28007, 0, 1, state));
  Dispatch(188, Bytes().u8(45).u16(28007).s);  // five more
  int inShortcut = 0, left = 0;
  for (int i = 0; i < Role().FBagLength[3]; ++i) {
    const BagEntry& e = Role().Bag(3)[i];
    if (e.ItemCode != 28007) continue;
    ++(e.State == kStateInShortcut ? inShortcut : left);
  }
  EXPECT_EQ(inShortcut, 10);  // nine put, and the one that was there
  EXPECT_EQ(left, 0);
  EXPECT_EQ(shortcutpages::Current(), 2);
  int herbsOnPage2 = 0, herbsOnPage3 = 0;
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(Role().FShortcuts[static_cast<size_t>(k)].ItemCode,
              shortcutpages::Slots(2)[k].ItemCode);
    herbsOnPage2 += shortcutpages::Slots(2)[k].ItemCode == 28007;
    herbsOnPage3 += shortcutpages::Slots(3)[k].ItemCode == 28007;
  }
  EXPECT_EQ(herbsOnPage2, 2);
  EXPECT_EQ(herbsOnPage3, 7);
}

TEST_F(RoleUpdatesTest, TheServerSettlesTheOwnWornSlots) {
  Tqel_Man& own = *qel_Mans->MyRole;
  // A pending equip is confirmed; the weapon shows.
  Role().FWorn[6] = WornEntry{kBlade, 1, 40, kStateEquipPending};
  Dispatch(23, Bytes().u32(kOwnId).u8(6).u16(kBlade).u16(1).u8(40).s);
  EXPECT_EQ(Role().FWorn[6].State, 0);
  EXPECT_EQ(own.FEffectSlots[3].Code, kBlade);
  // A refused equip (255) goes back into the bag.
  Role().FWorn[2] = WornEntry{kRobe, 2, 30, kStateEquipPending};
  Dispatch(23, Bytes().u32(kOwnId).u8(255).u16(kRobe).u16(2).u8(30).s);
  EXPECT_EQ(Role().FWorn[2].ItemCode, 0);
  EXPECT_EQ(Role().CountExactItems(kRobe, 2, 30), 1);
  // A sect item moves from the bag onto the role; a type outside the worn
  // slots changes none.
  ASSERT_TRUE(Role().AddItem(11128, 0, 50, 0));
  Dispatch(23, Bytes().u32(kOwnId).u8(6).u16(11128).u16(0).u8(50).u8(40).u16(kPill).u16(0).u8(1).s);
  EXPECT_EQ(Role().FWorn[6].ItemCode, 11128);
  EXPECT_EQ(Role().CountItemEntries(11128), 0);

  // Taken off: slot 6 confirmed (its bag entry settles), then in bulk.
  Role().FWorn[6] = WornEntry{};
  ASSERT_TRUE(Role().AddItem(kBlade, 1, 40, kStateReturnedFromWorn));
  Dispatch(24, Bytes().u32(kOwnId).u8(6).s);
  EXPECT_EQ(Role().CountIdleItems(kBlade), 1);
  EXPECT_EQ(own.FEffectSlots[3].Code, 0);
  Role().FWorn[2] = WornEntry{kRobe, 2, 30, 0};
  Role().FWorn[6] = WornEntry{kBlade, 7, 40, 0};
  Dispatch(24, Bytes().u32(kOwnId).u8(10).s);  // all but slots 5 and 6
  EXPECT_EQ(Role().FWorn[2].ItemCode, 0);
  EXPECT_EQ(Role().FWorn[6].ItemCode, kBlade);
  Dispatch(24, Bytes().u32(kOwnId).u8(26).s);  // slot 6
  EXPECT_EQ(Role().FWorn[6].ItemCode, 0);
  EXPECT_EQ(Role().CountExactItems(kBlade, 7, 40), 1);

  // Another man only loses what is shown: 26 is his weapon.
  Tqel_Man* other = AddMan(5000, "Wu");
  SetManEffectSlot(other, 6, kBlade, 1, 1);
  Dispatch(24, Bytes().u32(5000).u8(25).s);
  EXPECT_EQ(other->FEffectSlots[3].Code, kBlade);
  Dispatch(24, Bytes().u32(5000).u8(26).s);
  EXPECT_EQ(other->FEffectSlots[3].Code, 0);
}

}  // namespace
