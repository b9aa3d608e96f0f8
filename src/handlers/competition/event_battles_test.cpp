// Event battles through message 169 in a running battle: a player's named
// effect timers, the life of side-1 and side-2 units with the bosses'
// fixed limits, and the indexes that name no unit.
#include "handlers/competition/event_battles.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/gtime.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/gbk.h"
#include "sampledata/battle_writer.h"
#include "sampledata/element_scene_writer.h"
#include "platform/codepage.h"
#include "windows/command/command_form.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;
using testsupport::Gbk;

constexpr int32_t kAlly = 31;
// The boss in side-2 slot 3: kind 58066, named 100000000 + 3 x 100000 +
// kind; a plain foe in slot 4.
constexpr int32_t kBossKind = 58066, kFoeKind = 1234;
constexpr int32_t kBossId = 100000000 + 3 * 100000 + kBossKind;
constexpr int32_t kFoeId = 100000000 + 4 * 100000 + kFoeKind;

class EventBattles : public GameStageFixture {
 protected:
  void TearDown() override {
    FreeBattleState();
    GameStageFixture::TearDown();
    qel_EventBattle = TEventBattleState{};
  }
  TZarn_Fight& Battle() {
    Zarn().EnterBattle();
    TZarn_Fight& f = *ZarnFight;
    Unit(f.FSide1Units[0], qel_Role1->FRoleId, 0, 500);
    Unit(f.FSide1Units[1], kAlly, 0, 400);
    f.FSide1Count = 2;
    Unit(f.FSide2Units[3], kBossId, kBossKind, 100000);
    Unit(f.FSide2Units[4], kFoeId, kFoeKind, 800);
    f.FSide2Count = 5;
    Unit(f.FAllUnits[1], kAlly, 0, 400);
    return f;
  }
  static void Unit(Human& u, int32_t id, int32_t kind, int32_t life) {
    u.Active = 1;
    u.ID = id;
    u.Kind = kind;
    u.Life = u.MaxLife = life;
  }
  void Event(uint8_t sub, const std::string& rest) {
    Dispatch(169, std::string(1, static_cast<char>(sub)) + rest);
  }
  static std::string Lives(std::initializer_list<std::pair<int32_t, int32_t>> records) {
    Bytes b;
    for (const auto& [id, life] : records) b.u32(static_cast<uint32_t>(id)).u32(static_cast<uint32_t>(life));
    return b.s;
  }
};

TEST_F(EventBattles, ABossGetsItsLifeLimitAndTheLivesOfBothSidesFollowTheServer) {
  TZarn_Fight& f = Battle();
  Event(42, Lives({{kBossId, 90000}, {kAlly, 350}, {kFoeId, 900}}));
  const Human& boss = f.FSide2Units[3];
  EXPECT_EQ(boss.MaxLife, 350000) << "kind 58066's fixed limit";
  EXPECT_EQ(boss.Life, 90000);
  EXPECT_EQ(boss.Hurt, 1);
  EXPECT_EQ(boss.LastDamage, 10000);
  const Human& ally = f.FSide1Units[1];
  EXPECT_EQ(ally.Life, 350);
  EXPECT_EQ(ally.LastDamage, 50);
  EXPECT_EQ(f.FAllUnits[1].Life, 350) << "the merged list follows by id";
  const Human& foe = f.FSide2Units[4];
  EXPECT_EQ(foe.Life, 900);
  EXPECT_EQ(foe.MaxLife, 900) << "a higher life raises the maximum of a plain kind";
  EXPECT_EQ(foe.Hurt, 0);

  // A blow to 0 fells the boss; a fallen unit's life is not raised again.
  Event(42, Lives({{kBossId, 0}}));
  EXPECT_EQ(boss.Life, 0);
  EXPECT_EQ(boss.Dead, 1);
  Event(42, Lives({{kBossId, 5000}}));
  EXPECT_EQ(boss.Life, 0);
}

TEST_F(EventBattles, IdsThatNameNoUnitAndBadRecordsChangeNothingAfterThem) {
  TZarn_Fight& f = Battle();
  struct Case {
    std::string body;
    int32_t allyLife;
  };
  const Case cases[] = {
      // A 32-bit id with index 474, past the 250 slots; then the ally.
      {Lives({{INT32_MAX, 1}, {kAlly, 390}}), 390},
      // Slot 3 named with another kind, the bare base id, an unknown player.
      {Lives({{kBossId + 1, 1}, {100000000, 1}, {77, 1}, {kAlly, 380}}), 380},
      // A negative id or life ends the message.
      {Lives({{-1, 5}, {kAlly, 10}}), 380},
      {Lives({{kAlly, -5}, {kAlly, 10}}), 380},
      // A cut record is not read.
      {Lives({{kAlly, 370}}).substr(0, 7), 380},
  };
  for (const Case& c : cases) {
    Event(42, c.body);
    EXPECT_EQ(f.FSide1Units[1].Life, c.allyLife);
    EXPECT_EQ(f.FSide2Units[3].Life, 100000);
    EXPECT_EQ(f.FSide2Units[3].MaxLife, 100000) << "no limit for a record that missed it";
  }
}

TEST_F(EventBattles, SideOneLivesComeAsWords) {
  TZarn_Fight& f = Battle();
  Event(30, Bytes().u32(kAlly).u16(420).u32(77).u16(1).u32(qel_Role1->FRoleId).u16(0).s);
  EXPECT_EQ(f.FSide1Units[1].Life, 420);
  EXPECT_EQ(f.FSide1Units[1].MaxLife, 420);
  EXPECT_EQ(f.FSide1Units[0].Life, 0);
  EXPECT_EQ(f.FSide1Units[0].Dead, 1);
}

TEST_F(EventBattles, LifeUpdatesFlagHurtHealedAndChangedOnlyOnLivingUnits) {
  TZarn_Fight& f = Battle();
  Human& own = f.FSide1Units[0];
  Human& ally = f.FSide1Units[1];
  own.Life = 0;
  Event(30, Bytes().u32(kAlly).u16(450).u32(qel_Role1->FRoleId).u16(120).s);
  EXPECT_EQ(ally.Healed, 1);
  EXPECT_EQ(ally.Hurt, 0);
  EXPECT_EQ(ally.LifeChanged, 1);
  EXPECT_EQ(ally.MaxLife, 450);
  EXPECT_EQ(ally.LastDamage, -50);
  // A unit at 0 takes the life without a hurt, a heal or a change.
  EXPECT_EQ(own.Life, 120);
  EXPECT_EQ(own.Hurt + own.Healed + own.LifeChanged, 0);
  EXPECT_EQ(f.FLifeRedraw, 1);

  // Kind 58058 in slot 3: the fixed limit of 600000 and its AI; the same id
  // on a unit of another kind changes nothing.
  constexpr int32_t kDragonId = 100000000 + 3 * 100000 + 58058;
  Human& boss = f.FSide2Units[3];
  boss.Kind = 58058;
  Event(42, Lives({{kDragonId, 90000}}));
  EXPECT_EQ(boss.MaxLife, 600000);
  EXPECT_EQ(boss.AIReady, 1);
  EXPECT_EQ(boss.Healed, 0) << "90000 is below its 100000";
  boss = Human{};
  boss.Active = 1;
  boss.Kind = 58059;
  boss.Life = boss.MaxLife = 1000;
  Event(42, Lives({{kDragonId, 500}}));
  EXPECT_EQ(boss.MaxLife, 1000);
  EXPECT_EQ(boss.Life, 1000);
  EXPECT_EQ(boss.AIReady, 0);
}

TEST_F(EventBattles, APlayersNamedTimersReplaceTheOldOnes) {
  TZarn_Fight& f = Battle();
  AddMan(kAlly, "Ally");
  Event(28, Bytes().u32(kAlly).u8(2).s);
  ASSERT_NE(f.FEffectTimers[2], nullptr);
  EXPECT_EQ(f.FEffectTimers[2]->FText, "Ally");
  const TGTime* first = f.FEffectTimers[2].get();
  Event(40, Bytes().u32(kAlly).u8(2).s);
  EXPECT_NE(f.FEffectTimers[2].get(), first) << "a new timer for the same number";
  for (uint8_t n : {0, 4}) {
    Event(28, Bytes().u32(kAlly).u8(n).s);
    EXPECT_EQ(f.FEffectTimers[1], nullptr) << int{n};
    EXPECT_EQ(f.FEffectTimers[3], nullptr) << int{n};
  }
  Event(28, Bytes().u32(999).u8(1).s);
  EXPECT_EQ(f.FEffectTimers[1], nullptr) << "nobody in view by that id";
}

TEST_F(EventBattles, TheMarkedCellsMoveToTheServersPairs) {
  TZarn_Fight& f = Battle();
  // The cells marked with the lantern's number, as (first, second).
  const auto marked = [&f] {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i <= 250; ++i)
      for (int j = 0; j <= 250; ++j)
        if (f.Cell(i, j).GroundItem == 40941) cells.emplace_back(i, j);
    return cells;
  };
  f.Cell(40, 41).GroundItem = 24025;  // another item stays
  // Pairs (a, b) mark cell [b][a].
  Event(25, Bytes().u16(3).u16(10).u16(150).u16(0).s);
  EXPECT_EQ(marked(), (std::vector<std::pair<int, int>>{{0, 150}, {10, 3}}));
  EXPECT_EQ(f.Cell(10, 3).TokenBytes[0], 10);
  EXPECT_EQ(f.Cell(10, 3).TokenBytes[1], 3);
  // The next list replaces the marks; a bad list changes nothing.
  Event(25, Bytes().u16(5).u16(6).s);
  EXPECT_EQ(marked(), (std::vector<std::pair<int, int>>{{6, 5}}));
  EXPECT_EQ(f.Cell(10, 3).TokenBytes[0], 0);
  Bytes thirteen;
  for (uint16_t n = 0; n < 13; ++n) thirteen.u16(n).u16(n);
  for (const std::string& bad : {thirteen.s, Bytes().u16(1).u16(251).s}) {
    Event(25, bad);
    EXPECT_EQ(marked(), (std::vector<std::pair<int, int>>{{6, 5}}));
  }
  EXPECT_EQ(f.Cell(40, 41).GroundItem, 24025);
  // The stage keeps the pairs; one pair asks no new layout, two do.
  f.FLayoutRedraw = 0;
  Event(25, Bytes().u16(5).u16(6).s);
  EXPECT_EQ(qel_EventBattle.FCellPairs[1].A, 5);
  EXPECT_EQ(qel_EventBattle.FCellPairs[1].B, 6);
  EXPECT_EQ(qel_EventBattle.FCellPairs[1].Value, 40941);
  EXPECT_EQ(qel_EventBattle.FCellPairs[2].Value, 0);
  EXPECT_EQ(f.FLayoutRedraw, 0);
  Event(25, Bytes().u16(5).u16(6).u16(7).u16(9).s);
  EXPECT_EQ(f.FLayoutRedraw, 1);
  // A bad pair keeps the pairs read before it and leaves the cells.
  Event(25, Bytes().u16(1).u16(2).u16(1).u16(251).s);
  EXPECT_EQ(qel_EventBattle.FCellPairs[1].A, 1);
  EXPECT_EQ(qel_EventBattle.FCellPairs[2].Value, 0);
  EXPECT_EQ(f.Cell(9, 7).GroundItem, 40941);
  Event(25, Bytes().u16(5).u16(6).s);
  // One cell on and off; marking it asks a new layout.
  f.FLayoutRedraw = 0;
  Event(26, Bytes().u8(1).u16(7).u16(8).s);
  EXPECT_EQ(f.Cell(8, 7).GroundItem, 40941);
  EXPECT_EQ(f.FLayoutRedraw, 1);
  Event(26, Bytes().u8(0).u16(5).u16(6).s);
  Event(26, Bytes().u8(1).u16(300).u16(8).s);
  EXPECT_EQ(marked(), (std::vector<std::pair<int, int>>{{8, 7}}));
}

TEST_F(EventBattles, EachSidesStatusesEndInTheUnitsTheMergedListAndTheOwnRole) {
  TZarn_Fight& f = Battle();
  Unit(f.FAllUnits[2], kBossId, kBossKind, 100000);
  const auto poison = [&f] {
    for (Human* u : {&f.FSide1Units[1], &f.FSide2Units[3], &f.FAllUnits[1], &f.FAllUnits[2]})
      u->Status[27] = u->Status[1] = 9;
    qel_Role1->FStatus[5] = 9;
  };
  poison();
  Event(196, "");
  EXPECT_EQ(f.FSide1Units[1].Status[27], 0);
  EXPECT_EQ(f.FSide1Units[1].Status[1], 0);
  EXPECT_EQ(f.FAllUnits[1].Status[27], 0);
  EXPECT_EQ(qel_Role1->FStatus[5], 0);
  EXPECT_EQ(f.FSide2Units[3].Status[27], 9) << "the NPCs keep theirs";
  EXPECT_EQ(f.FAllUnits[2].Status[27], 9);
  poison();
  Event(197, "");
  EXPECT_EQ(f.FSide2Units[3].Status[1], 0);
  EXPECT_EQ(f.FAllUnits[2].Status[1], 0);
  EXPECT_EQ(f.FSide1Units[1].Status[1], 9) << "the players keep theirs";
  EXPECT_EQ(qel_Role1->FStatus[5], 9);
}

TEST_F(EventBattles, WithoutABattleNothingHappens) {
  Event(42, Lives({{kAlly, 1}}));
  Event(28, Bytes().u32(kAlly).u8(1).s);
  EXPECT_EQ(ZarnFight, nullptr);
}

TEST(EventBossLimits, FixedLimitsByKind) {
  const std::pair<int32_t, int32_t> cases[] = {
      {58058, 600000}, {58059, 600000}, {58066, 350000}, {58067, 300000}, {58072, 300000},
      {58068, 320000}, {58071, 320000}, {58088, 15000},  {58097, 15000},  {58128, 90000},
      {58129, 90000},  {58130, 70000},  {58131, 50000},  {58135, 50000},  {58087, 0},
      {58098, 0},      {58136, 0},      {0, 0},
  };
  for (const auto& [kind, limit] : cases) EXPECT_EQ(EventBossLifeLimit(kind), limit) << kind;
}

TEST_F(EventBattles, TheBattlesAndTheControllersEventValuesFollowTheServer) {
  TZarn_Fight& f = Battle();
  // 27: (value, selector) records; selector 3 is skipped, a negative value
  // ends the message.
  Event(27, Bytes().u32(11).u8(1).u32(22).u8(3).u32(33).u8(2).s);
  EXPECT_EQ(f.FEventValue1, 11);
  EXPECT_EQ(f.FEventValue2, 33);
  Event(27, Bytes().u32(static_cast<uint32_t>(-1)).u8(1).u32(44).u8(2).s);
  EXPECT_EQ(f.FEventValue2, 33);
  // 29 stops the own unit's value at 1000, 41 does not.
  Event(29, Bytes().u16(4000).s);
  EXPECT_EQ(f.FSide1Units[0].EventValue, 1000);
  Event(41, Bytes().u16(4000).s);
  EXPECT_EQ(f.FSide1Units[0].EventValue, 4000);
  EXPECT_EQ(f.FSide1Units[1].EventValue, 0) << "only the own unit";
  // The controller's values 1..4, 8, 9; 5..7 come with 149 and 215 kind 0.
  Event(32, Bytes().u32(70000).u32(80000).s);
  Event(130, Bytes().u8(3).u8(4).s);
  Event(152, Bytes().u16(800).s);
  Event(200, Bytes().u16(900).s);
  Event(149, Bytes().u8(0).u32(5).u32(6).u32(7).s);
  Event(215, Bytes().u8(0).u32(55).u32(66).u32(77).s);
  const std::array<int32_t, 10> want{0, 70000, 80000, 3, 4, 55, 66, 77, 800, 900};
  EXPECT_EQ(Zarn().FEventValues, want);
  Zarn().FEventValues = {};
}

TEST_F(EventBattles, TheControllersOwnValuesComeOutsideABattleToo) {
  Zarn().FEventValues = {};
  Event(32, Bytes().u32(1).u32(2).s);
  Event(200, Bytes().u16(9).s);
  Event(152, Bytes().u16(8).s);  // the battle's: nothing without one
  EXPECT_EQ(Zarn().FEventValues[1], 1);
  EXPECT_EQ(Zarn().FEventValues[2], 2);
  EXPECT_EQ(Zarn().FEventValues[9], 9);
  EXPECT_EQ(Zarn().FEventValues[8], 0);
  Zarn().FEventValues = {};
}

TEST_F(EventBattles, TheByteTableTakesOnlyIndexesInsideIt) {
  TZarn_Fight& f = Battle();
  const std::pair<int32_t, uint8_t> cases[] = {{0, 1}, {255, 2}, {256, 3}, {INT32_MAX, 4}, {-1, 5}};
  for (const auto& [index, value] : cases) Event(131, Bytes().u32(static_cast<uint32_t>(index)).u8(value).s);
  EXPECT_EQ(f.FEventBytes[0], 1);
  EXPECT_EQ(f.FEventBytes[255], 2);
  int set = 0;
  for (uint8_t b : f.FEventBytes) set += b != 0;
  EXPECT_EQ(set, 2);
}

TEST_F(EventBattles, TheEventListTakesTheFirstFreeEntryAndClearsByItsBytes) {
  TZarn_Fight& f = Battle();
  for (int n = 1; n <= 11; ++n) Event(48, Bytes().u8(n).u8(2).u16(100 + n).s);
  EXPECT_EQ(f.FEventList[1].Value, 101);
  EXPECT_EQ(f.FEventList[10].Value, 110);
  EXPECT_EQ(f.FEventList[0].Value, 0) << "entry 0 is the event record";
  Event(49, Bytes().u8(3).u8(2).s);
  EXPECT_EQ(f.FEventList[3].Value, 0);
  Event(48, Bytes().u8(7).u8(7).u16(5).s);
  EXPECT_EQ(f.FEventList[3].A, 7) << "the freed entry is taken again";
}

TEST_F(EventBattles, SideListsTheirStatusKindsAndTitles) {
  TZarn_Fight& f = Battle();
  Bytes pairs;
  for (uint8_t n = 0; n < 8; ++n) pairs.u8(n).u8(static_cast<uint8_t>(n + 10));
  Event(190, Bytes().u8(1).s + pairs.s);
  EXPECT_EQ(f.FSideListB[7][1], 17);
  EXPECT_EQ(f.FSideListA[7][1], 0);
  Event(190, Bytes().u8(2).s + pairs.s);
  EXPECT_EQ(f.FSideListA[7][1], 0) << "side 2 names no list";

  const Human& ally = f.FSide1Units[1];
  const Human& own = f.FSide1Units[0];
  Event(118, Bytes().u32(kAlly).u8(1).s);
  EXPECT_EQ(ally.EventStatusKind, 6);
  EXPECT_EQ(ally.EventStatusFlag, 1);
  Event(118, Bytes().u32(kAlly).u8(3).s);
  EXPECT_EQ(ally.EventStatusKind, 6) << "state 3 leaves it";
  Event(118, Bytes().u32(kAlly).u8(2).s);
  EXPECT_EQ(ally.EventStatusKind, 0);
  // 119: kind 3 names the units of id a, kinds 1, 2, 4, 5, 7 those of id b.
  const int32_t ownId = qel_Role1->FRoleId;
  struct Case {
    uint8_t k;
    int32_t changed;
  };
  for (const Case& c : {Case{3, kAlly}, Case{5, ownId}, Case{6, 0}}) {
    f.FSide1Units[0].EventStatusKind = f.FSide1Units[1].EventStatusKind = 0;
    Event(119, Bytes().u32(kAlly).u32(static_cast<uint32_t>(ownId)).u8(c.k).s);
    EXPECT_EQ(ally.EventStatusKind, c.changed == kAlly ? c.k : 0) << int{c.k};
    EXPECT_EQ(own.EventStatusKind, c.changed == ownId ? c.k : 0) << int{c.k};
  }

  f.FSide1Units[1].PixelX = 300;
  f.FSide1Units[1].PixelY = 200;
  Event(191, Bytes().u32(kAlly).u8(2).s);
  EXPECT_EQ(ally.TitleShown, 1);
  EXPECT_EQ(ally.Title.Text(), Gbk("超狂暴"));
  EXPECT_EQ(ally.TitleX, 420);
  EXPECT_EQ(ally.TitleY, 230);
  for (uint8_t k : {0, 9}) {
    Event(191, Bytes().u32(static_cast<uint32_t>(ownId)).u8(k).s);
    EXPECT_EQ(own.TitleShown, 0) << int{k};
  }
}

TEST_F(EventBattles, MarkListsTakeTheServersCellsUpToTheirSize) {
  TZarn_Fight& f = Battle();
  Bytes pairs;
  for (int n = 0; n < 101; ++n) pairs.u8(static_cast<uint8_t>(n)).u8(7);
  Event(201, pairs.s);
  EXPECT_EQ(f.FMarkCount[0], 100) << "the 101st pair is dropped";
  // Pair (a, b) lies at first index b, second index a.
  EXPECT_EQ(f.FindCellMark(1, 7, 5), 5);
  // 202 works only on its map, but asks a new layout in any battle.
  f.FLayoutRedraw = 0;
  Event(202, Bytes().u8(0).u8(4).u8(9).s);
  EXPECT_EQ(f.FMarkCount[1], 0);
  EXPECT_EQ(f.FLayoutRedraw, 1);
  f.FBattleMap = 1736603;
  Event(202, Bytes().u8(0).u8(4).u8(9).s);
  Event(202, Bytes().u8(0).u8(5).u8(9).s);
  ASSERT_EQ(f.FMarkCount[1], 2);
  EXPECT_EQ(f.FMarkLists[1][0].Value, 37283);
  Event(202, Bytes().u8(1).u8(4).u8(9).s);
  EXPECT_EQ(f.FMarkCount[1], 1);
  EXPECT_EQ(f.FindCellMark(2, 9, 5), 0) << "the last mark took the removed one's place";
}


// The notices the messages showed, as UTF-8.
std::vector<std::string> Utf8(const std::vector<std::string>& gbk) {
  std::vector<std::string> out;
  for (const std::string& g : gbk) out.push_back(plat::GbkToUtf8(g));
  return out;
}

TEST_F(EventBattles, PoisonCountdownsStartWithTheirArtsNameAndEnd) {
  TZarn_Fight& f = Battle();
  f.FSide1Units[1].ShortName.Assign("Ally");
  struct Case {
    uint8_t sub, kind;
    const char* timer;   // battle timer 4's name, nullptr: no countdown
    const char* notice;  // UTF-8 after "Ally"
  };
  const Case cases[] = {
      // The art of the famous role of the kind (31) or of the boss (43).
      {31, 28, "4", "中了玉蜂针"},  {31, 29, "3", "中了冰魄银针"}, {31, 31, "2", "中了七星海棠"},
      {31, 32, "1", "中了毒龙鞭法"}, {43, 20, "4", "中了玉蜂针"},   {43, 21, "3", "中了冰魄银针"},
      // Kinds of the other sub-code, or none at all: the unit is left.
      {31, 30, nullptr, nullptr},   {31, 20, nullptr, nullptr},   {43, 28, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    f.FEffectTimers[4].reset();
    f.FSide1Units[1].PoisonTimer = f.FSide1Units[1].PoisonTimer2 = 0;
    const size_t before = Notices().size();
    Event(c.sub, Bytes().u32(kAlly).u8(c.kind).s);
    const Human& ally = f.FSide1Units[1];
    if (!c.timer) {
      EXPECT_EQ(ally.PoisonTimer, 0) << int{c.sub} << "/" << int{c.kind};
      EXPECT_EQ(f.FEffectTimers[4], nullptr);
      EXPECT_EQ(Notices().size(), before);
      continue;
    }
    EXPECT_EQ(ally.PoisonTimer, 200);
    EXPECT_EQ(ally.PoisonTimer2, 200);
    ASSERT_NE(f.FEffectTimers[4], nullptr);
    EXPECT_EQ(f.FEffectTimers[4]->FText, c.timer);
    ASSERT_EQ(Notices().size(), before + 1);
    EXPECT_EQ(Utf8(Notices()).back(), std::string("Ally") + c.notice);
  }

  // Kind 0 ends the countdown; a player not in the battle is skipped and
  // the next record read.
  Event(43, Bytes().u32(77).u8(0).u32(kAlly).u8(0).s);
  EXPECT_EQ(f.FSide1Units[1].PoisonTimer, 0);
  EXPECT_EQ(f.FSide1Units[1].PoisonTimer2, 0);
  EXPECT_EQ(f.FEffectTimers[4], nullptr);
  EXPECT_EQ(Utf8(Notices()).back(), "Ally中毒状态已解除");
}

TEST_F(EventBattles, TheServerSwitchesAUnitsEffectsOn) {
  TZarn_Fight& f = Battle();
  Human& ally = f.FSide1Units[1];
  ally.EffectBValue1 = ally.EffectBValue2 = 9;
  Event(45, Bytes().u32(kAlly).u8(1).s);
  EXPECT_EQ(ally.EffectAOn, 1);
  EXPECT_EQ(ally.EffectAValue, 21);
  EXPECT_EQ(ally.EffectBOn, 0);
  Event(45, Bytes().u32(kAlly).u8(2).s);
  EXPECT_EQ(ally.EffectBOn, 1);
  EXPECT_EQ(ally.EffectBValue1, 0);
  EXPECT_EQ(ally.EffectBValue2, 0);
  Event(45, Bytes().u32(kAlly).u8(3).s);
  Event(45, Bytes().u32(-2).u8(1).s);
  EXPECT_EQ(f.FSide1Units[0].EffectAOn, 0);
}

TEST_F(EventBattles, PlayerMarksFillEightyRecordsAndTheOwnMarkValueNeedsOne) {
  TZarn_Fight& f = Battle();
  f.FBattleType = 13;
  auto mark = [](int32_t id, uint8_t kind, uint8_t c, uint8_t d) {
    return Bytes().u32(static_cast<uint32_t>(id)).u8(kind).u8(c).u8(d).s;
  };
  // Without an own mark the own mark value stays.
  Event(38, Bytes().u16(5).s);
  EXPECT_EQ(qel_EventBattle.FOwnMarkValue, 0);
  // ")" and "*" become 22 and 23; a second record for an id replaces its
  // first.
  Event(37, mark(kAlly, 41, 1, 2) + mark(kOwnId, 42, 3, 4) + mark(kAlly, 9, 5, 6));
  const auto& marks = qel_EventBattle.FPlayerMarks;
  EXPECT_EQ(marks[0].Id, kAlly);
  EXPECT_EQ(marks[0].Kind, 9);
  EXPECT_EQ(marks[0].C, 5);
  EXPECT_EQ(marks[1].Id, kOwnId);
  EXPECT_EQ(marks[1].Kind, 23);
  EXPECT_EQ(marks[2].Id, 0);
  Event(38, Bytes().u16(5).s);
  EXPECT_EQ(qel_EventBattle.FOwnMarkValue, 5);
  // In a kind-13 battle the merged entry of a marked player takes it.
  Event(37, mark(kAlly, 41, 0, 0));
  EXPECT_EQ(f.FAllUnits[1].MarkValue, 5);
  // A full table drops further players.
  std::string many;
  for (int32_t id = 1000; id < 1080; ++id) many += mark(id, 1, 0, 0);
  Event(37, many);
  EXPECT_EQ(marks[79].Id, 1077);
  for (const auto& m : marks) EXPECT_NE(m.Id, 1078);
}

TEST_F(EventBattles, TheEventKindSetsTheSceneModeAndTheEventRecord) {
  TZarn_Fight& f = Battle();
  struct Case {
    uint8_t kind;
    uint8_t ownKind;
    int32_t modeByte;
    uint8_t record;  // event record's first byte, 0 untouched
  };
  const Case cases[] = {{8, 8, 7, 0}, {3, 3, 4, 0}, {10, 10, 4, 1}, {12, 12, 4, 3}, {13, 0, 4, 0}};
  for (const Case& c : cases) {
    f.FEventList[0] = {};
    qel_NowTime += 100;
    Event(70, Bytes().u8(c.kind).s);
    EXPECT_EQ(qel_EventBattle.FOwnEventKind, c.ownKind) << int{c.kind};
    EXPECT_EQ(qel_EventBattle.FOwnEventStart, c.ownKind ? qel_NowTime : 0u);
    EXPECT_EQ(f.FBattleValue, c.modeByte);
    EXPECT_GE(f.FBattleModeValue, c.modeByte);
    EXPECT_LT(f.FBattleModeValue, c.modeByte + 0.1);
    EXPECT_EQ(f.FEventList[0].A, c.record);
    EXPECT_EQ(f.FEventList[0].B, c.record ? 1 : 0);
  }
}

TEST_F(EventBattles, ANamedTimerThreeOfAKindThirteenBattleRaisesTheSceneMode) {
  TZarn_Fight& f = Battle();
  AddMan(kAlly, "Ally");
  f.FBattleValue = 4;
  f.FBattleType = 13;
  Event(28, Bytes().u32(kAlly).u8(3).s);
  EXPECT_EQ(f.FBattleValue, 4) << "sub-code 28 leaves it";
  Event(40, Bytes().u32(kAlly).u8(2).s);
  EXPECT_EQ(f.FBattleValue, 4) << "timer 2 leaves it";
  Event(40, Bytes().u32(kAlly).u8(3).s);
  EXPECT_EQ(f.FBattleValue, 8);
  EXPECT_GE(f.FBattleModeValue, 8.0);
  EXPECT_LT(f.FBattleModeValue, 8.1);
  f.FBattleType = 12;
  Event(40, Bytes().u32(kAlly).u8(3).s);
  EXPECT_EQ(f.FBattleValue, 8);
}

TEST_F(EventBattles, ABossGoesForTheUnitKindWithTheHighestScore) {
  TZarn_Fight& f = Battle();
  auto score = [](int32_t key, int32_t table, int32_t amount) {
    return Bytes().u32(static_cast<uint32_t>(key)).u32(static_cast<uint32_t>(table))
        .u32(static_cast<uint32_t>(amount)).s;
  };
  Event(132, score(501, 60721, 5));
  Event(132, score(502, 60721, 3));
  Event(132, score(503, 60721, 4));
  const BossTarget& b = f.FBossTargets[1];
  EXPECT_EQ(b.Keys[0], 501);
  EXPECT_EQ(b.Amounts[2], 4);
  EXPECT_EQ(b.TopKind, 501) << "the highest amount, not the last rise";
  Event(132, score(502, 60721, 10));
  EXPECT_EQ(b.Amounts[1], 13);
  EXPECT_EQ(b.TopKind, 502);
  // Tables outside the four bosses', negative fields: nothing.
  for (const std::string& body : {score(501, 60724, 50), score(501, 60719, 50),
                                  score(501, -1, 50), score(-501, 60721, 50)})
    Event(132, body);
  EXPECT_EQ(b.TopKind, 502);
  for (const BossTarget& t : {f.FBossTargets[0], f.FBossTargets[2], f.FBossTargets[3]})
    EXPECT_EQ(t.TopKind, 0);
  // Seven kinds fill a table; an eighth is dropped.
  for (int32_t k = 600; k < 608; ++k) Event(132, score(k, 60720, 1));
  EXPECT_EQ(f.FBossTargets[0].Keys[6], 606);
  EXPECT_EQ(f.FBossTargets[0].TopKind, 600);
}

TEST_F(EventBattles, TheCommandPanelsBattleModeReachesTheBattlesPeaceCaption) {
  // The game entered with the battle fields' data in place.
  sampledata::WriteElementScenes(dir_.str());
  sampledata::WriteBattleData(dir_.str());
  EnterGame();
  ASSERT_NE(qel_CommandForm, nullptr);
  Event(189, Bytes().u8(1).s);
  EXPECT_EQ(qel_CommandForm->FBattleMode, 1) << "kept without a battle";
  // A battle that starts later shows the panel's mode once it is built on
  // its first frame.
  Dispatch(209, BattleStartBody(1, sampledata::kSampleBattleMap));
  Zarn().TickBattle();
  ASSERT_TRUE(Zarn().FFieldLoaded);
  EXPECT_EQ(ZarnFight->FCommandPanelMode, 1);
  EXPECT_EQ(ZarnFight->FCommands[34].Caption.Text(), Gbk("服务(L)"));
  TZarn_Fight& f = Battle();
  Event(189, Bytes().u8(2).s);
  EXPECT_EQ(f.FCommandPanelMode, 2);
  EXPECT_EQ(f.FCommands[34].Caption.Text(), Gbk("全体(L)"));
}

TEST_F(EventBattles, TheTeamHeroBattlesHeroesMarksAndEffects) {
  TZarn_Fight& f = Battle();
  const int own = qel_Role1->FRoleId;
  auto listed = [](int32_t id, const char* name) {
    int at = qel_Players->IndexOfPlayer(id);
    if (at < 0) at = qel_Players->AddPlayer(id);
    qel_Players->GetPlayer(at)->SetName(name);
  };
  listed(kAlly, "Ally");
  listed(own, "Me");
  const std::string heroes = Bytes().u8(1).u32(kAlly).u16(30).u32(55).u16(40).s;
  // Outside a kind-28 battle kinds 1..6 do nothing.
  f.FBattleType = 27;
  Event(207, heroes);
  EXPECT_EQ(qel_EventBattle.FHeroes[1].Id, 0);
  f.FBattleType = 28;
  Event(207, heroes);
  EXPECT_EQ(qel_EventBattle.FHeroes[1].Id, kAlly);
  EXPECT_EQ(qel_EventBattle.FHeroes[1].Name, "Ally");
  EXPECT_EQ(qel_EventBattle.FHeroes[1].Value, 30);
  EXPECT_EQ(qel_EventBattle.FHeroes[2].Id, 0) << "an unlisted player is no hero";
  EXPECT_EQ(f.FSide1Units[1].HeroMarked, 1);
  Event(207, Bytes().u8(2).u16(77).s);
  EXPECT_EQ(qel_EventBattle.FHeroes[0].Id, own);
  EXPECT_EQ(qel_EventBattle.FHeroes[0].Name, "Me");
  EXPECT_EQ(qel_EventBattle.FHeroes[0].Value, 77);

  // Kind 3 lays marks of list 2 at (b, a); a nonzero first byte takes one
  // away. Kind 6 clears the list.
  Event(207, Bytes().u8(3).u8(0).u8(4).u8(9).u8(0).u8(5).u8(9).s);
  EXPECT_EQ(f.FMarkCount[1], 2);
  EXPECT_GE(f.FindCellMark(2, 9, 4), 0);
  EXPECT_EQ(f.FMarkLists[1][f.FindCellMark(2, 9, 4)].Value, 58987);
  Event(207, Bytes().u8(3).u8(1).u8(4).u8(9).s);
  EXPECT_EQ(f.FMarkCount[1], 1);
  Event(207, Bytes().u8(6).s);
  EXPECT_EQ(f.FMarkCount[1], 0);

  // Kind 4 names every effect and times six of them; kind 5 only 15..19.
  qel_NowTime += 50;
  Event(207, Bytes().u8(4).u8(11).s);
  EXPECT_EQ(Utf8(Notices()).back(), "效果:狂暴");
  EXPECT_EQ(Zarn().FEffectStarts[5], qel_NowTime);
  Event(207, Bytes().u8(4).u8(1).s);
  EXPECT_EQ(Utf8(Notices()).back(), "效果:陷阱-封穴");
  const size_t shown = Notices().size();
  Event(207, Bytes().u8(4).u8(20).s);
  Event(207, Bytes().u8(5).u8(14).s);
  EXPECT_EQ(Notices().size(), shown);
  Event(207, Bytes().u8(5).u8(19).s);
  EXPECT_EQ(Utf8(Notices()).back(), "大战神施展定身术");

  // Kind 7 moves the hero mark in any state, onto the man in view.
  FreeBattleState();
  Tqel_Man* allyMan = AddMan(kAlly, "Ally");
  Tqel_Man* otherMan = AddMan(56, "Other");
  Event(207, Bytes().u8(7).u32(kAlly).s);
  EXPECT_EQ(qel_EventBattle.FMarkedPlayer, kAlly);
  EXPECT_TRUE(allyMan->FHeroMark);
  Event(207, Bytes().u8(7).u32(kAlly).s);
  EXPECT_EQ(qel_EventBattle.FMarkedPlayer, kAlly);
  EXPECT_TRUE(allyMan->FHeroMark) << "the same id leaves the mark where it is";
  Event(207, Bytes().u8(7).u32(-3).s);
  EXPECT_EQ(qel_EventBattle.FMarkedPlayer, kAlly);
  EXPECT_TRUE(allyMan->FHeroMark);
  Event(207, Bytes().u8(7).u32(56).s);
  EXPECT_FALSE(allyMan->FHeroMark);
  EXPECT_TRUE(otherMan->FHeroMark);
  // An unlisted player holds the mark with no man to show it.
  Event(207, Bytes().u8(7).u32(9999).s);
  EXPECT_EQ(qel_EventBattle.FMarkedPlayer, 9999);
  EXPECT_FALSE(otherMan->FHeroMark);
}

}  // namespace
