// Message 252 through the stage's dispatcher on a game stage: the
// participant list, the battle start, the status sub-codes and the unit
// moves, with bodies laid out by hand.
#include "features/herobattle/hero_battle_messages.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "battle/zarn.h"
#include "battle/battle_test_fixture.h"
#include "battle/zarn_fight.h"
#include "features/events/dota_store.h"
#include "features/events/war_roster.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/hero_test_files.h"
#include "features/herobattle/warkind19_form.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/hero_battle_field_writer.h"
#include "foundation/util/frame_clock.h"
#include "handlers/game_stage_fixture.h"
#include "tests/support/gbk.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"
#include "net/battle_wire.h"
#include "net/qel_commute.h"
#include "world/role/role.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"

namespace {

using testsupport::Bytes;

// The 48-byte status block: level, hero, team, radius, speed (u16), two
// spare bytes, damage min and max, armour, strength, agility, wisdom and
// their five bonuses (u16 each from byte 8), experience, next experience
// and gold (i32 at 30, 34, 38), skill levels 1..4 at 42, the all-ability
// points at 46 and the unspent points at 47.
struct TStatus {
  uint8_t level = 3, hero = 2, team = 1, radius = 1;
  uint16_t damageMin = 10, damageMax = 20, armour = 5;
  uint16_t strength = 30, agility = 31, wisdom = 32;
  int32_t exp = 50, expNext = 100, gold = 600;
  uint8_t skills[4] = {1, 0, 0, 0};
  uint8_t points = 2;
};
Bytes& Status(Bytes& b, const TStatus& s) {
  b.u8(s.level).u8(s.hero).u8(s.team).u8(s.radius).u16(7).u16(0);
  b.u16(s.damageMin).u16(s.damageMax).u16(s.armour).u16(s.strength).u16(s.agility).u16(s.wisdom);
  for (int i = 0; i < 5; ++i) b.u16(0);
  b.u32(static_cast<uint32_t>(s.exp)).u32(static_cast<uint32_t>(s.expNext));
  b.u32(static_cast<uint32_t>(s.gold));
  for (uint8_t l : s.skills) b.u8(l);
  return b.u8(0).u8(s.points);
}
// The vitals (qi, its maximum, inner power, its maximum) and the position
// (cell major, cell minor, four spare bytes).
Bytes& Vitals(Bytes& b, int32_t qi, int32_t qiMax, int32_t inner, int32_t innerMax) {
  return b.u32(static_cast<uint32_t>(qi))
      .u32(static_cast<uint32_t>(qiMax))
      .u32(static_cast<uint32_t>(inner))
      .u32(static_cast<uint32_t>(innerMax));
}
Bytes& Position(Bytes& b, uint16_t major, uint16_t minor) {
  return b.u16(major).u16(minor).u32(0);
}

class HeroBattleMessages : public GameStageFixture {
 protected:
  static constexpr int32_t kOther = 21;
  void TearDown() override {
    FreeBattleState();
    Zarn().FBattleKind = 0;
    FreeWarkind19Panel();
    ClearDotaPlayers();
    GameStageFixture::TearDown();
  }
  void Enter(uint16_t map) { Dispatch(8, Bytes().u16(map).u16(320).u16(240).u8(2).s); }
  void Send(const Bytes& b) { Dispatch(252, b.s); }
  // The list by teams: the own id in slot 1, another player in slot 8.
  void ListTeams() { Send(Bytes().u8(3).u8(3).u8(1).u32(kOwnId).u8(2).u8(1).u32(kOther).u8(5)); }
  // The first map's battle state with both players' units placed.
  TZarn_Fight& StartOnTheFirstMap() {
    Enter(17001);
    Zarn().EnterBattle();
    ListTeams();
    Start();
    ZarnFight->RecountUnits();
    return *ZarnFight;
  }
  // Start kind 7 reads and places every entry but enters no scene.
  void Start() {
    Bytes b;
    b.u8(4).u8(7);
    b.u32(kOwnId);
    Status(b, {});
    Vitals(b, 80, 100, 40, 50);
    Position(b, 20, 30);
    b.u32(kOther);
    TStatus other;
    other.team = 2;
    other.hero = 5;
    Status(b, other);
    Vitals(b, 90, 90, 10, 10);
    Position(b, 40, 41);
    Send(b);
  }
};

TEST_F(HeroBattleMessages, ParticipantListsFillTheSlots) {
  ListTeams();
  EXPECT_EQ(DotaPlayer(1)->FPlayerId, kOwnId);
  EXPECT_EQ(DotaPlayer(1)->FHero, 2);
  EXPECT_EQ(DotaPlayer(8)->FPlayerId, kOther);
  EXPECT_EQ(DotaPlayer(8)->FHero, 5);
  EXPECT_EQ(DotaPlayer(2)->FPlayerId, 0);
  // Kinds 1 and 4 take the free slots in order; a full table drops the
  // rest (sixteen entries, fourteen slots).
  Bytes b;
  b.u8(3).u8(4);
  for (uint32_t id = 100; id < 116; ++id) b.u32(id).u8(1);
  Send(b);
  EXPECT_EQ(DotaPlayer(2)->FPlayerId, 100);
  EXPECT_EQ(DotaPlayer(7)->FPlayerId, 105);
  EXPECT_EQ(DotaPlayer(9)->FPlayerId, 106);
  EXPECT_EQ(DotaPlayer(14)->FPlayerId, 111);
  // Sub-code 47 clears everything; a count above 7 stops the list.
  Send(Bytes().u8(47));
  EXPECT_EQ(DotaSlotOf(kOwnId), 0);
  Bytes big;
  big.u8(3).u8(3).u8(8);
  for (uint32_t id = 1; id <= 8; ++id) big.u32(id).u8(1);
  Send(big);
  EXPECT_EQ(DotaPlayer(1)->FPlayerId, 0);
}

// Sub-code 2: a player online chose a hero; the own choice marks the role
// (the statues then offer no hero) until a first-map battle starts.
TEST_F(HeroBattleMessages, AHeroChoiceIsToldAndTheOwnChoiceMarksTheRoleUntilTheBattle) {
  AddPlayer(kOther, "Other");
  AddPlayer(kOwnId, "Me");
  Send(Bytes().u8(2).u32(kOther).u8(0).u8(3));
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back(), "Other" + testsupport::Gbk(" 选择了  随机英雄"));
  EXPECT_EQ(qel_Role1->FMode19Flag, 0);
  const size_t told = Notices().size();
  Send(Bytes().u8(2).u32(999).u8(1).u8(1));  // not online: nothing
  EXPECT_EQ(Notices().size(), told);
  Send(Bytes().u8(2).u32(kOwnId).u8(1).u8(1));
  EXPECT_EQ(qel_Role1->FMode19Flag, 1);
  // A start of another kind keeps the mark; kind 1 clears it.
  Send(Bytes().u8(4).u8(7));
  EXPECT_EQ(qel_Role1->FMode19Flag, 1);
  Send(Bytes().u8(4).u8(1));
  EXPECT_EQ(qel_Role1->FMode19Flag, 0);
}

TEST_F(HeroBattleMessages, BattleStartCopiesTheBlocksPlacesUnitsAndShowsTheOwnHero) {
  Enter(17001);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  Zarn().EnterBattle();
  // The other player stands in view with his figure kind; his unit takes it
  // as its sub-figure.
  ASSERT_NE(qel_Mans, nullptr);
  const int man = qel_Mans->AddMan(kOther);
  ASSERT_NE(qel_Mans->GetMan(man), nullptr);
  qel_Mans->GetMan(man)->SetFigureKind(7);
  ListTeams();
  Start();
  const TDotaPlayerRec& own = *DotaPlayer(1);
  EXPECT_EQ(own.FLevel, 3);
  EXPECT_EQ(own.FTeam, 1);
  EXPECT_EQ(own.FDamageMax, 20);
  EXPECT_EQ(own.FWisdom, 32);
  EXPECT_EQ(own.FExpNext, 100);
  EXPECT_EQ(own.FGold, 600);
  EXPECT_EQ(own.FSkillLevels[0], 1);
  EXPECT_EQ(own.FSkillPoints, 2);
  EXPECT_EQ(own.FQi, 80);
  EXPECT_EQ(own.FInnerPowerMax, 50);
  EXPECT_EQ(own.FCellMajor, 20);
  EXPECT_EQ(own.FCellMinor, 30);
  TZarn_Fight& f = *ZarnFight;
  EXPECT_EQ(f.FSide1Units[0].ID, kOwnId);
  EXPECT_EQ(f.FSide1Units[0].CellMajor, 20);
  EXPECT_EQ(f.FSide1Units[0].Life, 80);
  EXPECT_EQ(f.FSide1Units[0].Figure1, DotaHeroFigure(2));
  EXPECT_EQ(f.FSide1Units[1].ID, kOther);
  EXPECT_EQ(f.FSide1Units[1].Side, 2);
  EXPECT_EQ(f.FSide1Units[1].CellMinor, 41);
  EXPECT_EQ(f.FSide1Units[1].ShortName.Text(), DotaHeroName(5));
  EXPECT_EQ(f.FSide1Units[1].Figure2, 7);
  Tdosk_Warkind_19_Form& hud = *dosk_Warkind_19_Form1;
  EXPECT_EQ(hud.FShownSlot, 1);
  EXPECT_EQ(hud.FHeroSlot, 1);
  EXPECT_EQ(hud.FCommandMode, 0);
  EXPECT_TRUE(hud.ShowsOwnHero());
  // Another map ends the participants with the panel.
  FreeBattleState();
  Enter(1000);
  EXPECT_EQ(dosk_Warkind_19_Form1, nullptr);
  EXPECT_EQ(DotaSlotOf(kOwnId), 0);
}

TEST_F(HeroBattleMessages, AnOwnItemSlotChangeIsFollowedByTheOpenShopsHeroGrid) {
  StartOnTheFirstMap();
  Send(Bytes().u8(26).u32(kOwnId).u8(1).u16(32201).u8(200));
  // An empty goods table is enough for the shop of the first map.
  ASSERT_TRUE(plat::CreateDir(dir_.str() + "dat"));
  ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/dthing.tbl",
                                   std::string(kDotaGoodsFileBytes, '\0')));
  ASSERT_TRUE(DotaShopOpener && DotaShopOpener(0));
  ASSERT_NE(qel_DotaStore, nullptr);
  TMorv_Grid& grid = *qel_DotaStore->FHeroGrid;
  ASSERT_NE(grid.Record(0, 0), nullptr);
  EXPECT_EQ(grid.Record(0, 0)->ItemCode, 32201);
  EXPECT_EQ(grid.Record(0, 0)->Grade, 199);
  // Emptying the slot clears the entry that showed its count of 200 as 199.
  Send(Bytes().u8(26).u32(kOwnId).u8(1).u16(0).u8(0));
  EXPECT_EQ(grid.Record(0, 0)->ItemCode, 0);
  EXPECT_EQ(grid.Record(0, 0)->Grade, 0);
  // A filled slot goes into the first free entry; another hero's slot
  // leaves the grid alone.
  Send(Bytes().u8(26).u32(kOther).u8(2).u16(32300).u8(1));
  EXPECT_EQ(grid.Record(0, 0)->ItemCode, 0);
  Send(Bytes().u8(26).u32(kOwnId).u8(2).u16(32206).u8(6));
  EXPECT_EQ(grid.Record(0, 0)->ItemCode, 32206);
  EXPECT_EQ(grid.Record(0, 0)->Grade, 6);
  qel_DotaStore->CloseClick();
}

TEST_F(HeroBattleMessages, SingleValuesSetTheirFieldAndAMalusIsStoredAbove60000) {
  ListTeams();
  const struct {
    uint8_t sub;
    uint32_t value;
    uint16_t TDotaPlayerRec::*word;
    int32_t TDotaPlayerRec::*dword;
    int32_t expected;
  } cases[] = {
      {10, 1234, nullptr, &TDotaPlayerRec::FGold, 1234},
      {12, 5, &TDotaPlayerRec::FDamageBonus, nullptr, 5},
      {13, 6, &TDotaPlayerRec::FArmourBonus, nullptr, 6},
      {14, 7, &TDotaPlayerRec::FStrengthBonus, nullptr, 7},
      {15, 8, &TDotaPlayerRec::FAgilityBonus, nullptr, 8},
      {16, 9, &TDotaPlayerRec::FWisdomBonus, nullptr, 9},
      {17, 777, nullptr, &TDotaPlayerRec::FExp, 777},
      {18, 888, nullptr, &TDotaPlayerRec::FExpNext, 888},
      {50, 5, &TDotaPlayerRec::FStrengthBonus, nullptr, 60005},
      {51, 1, &TDotaPlayerRec::FAgilityBonus, nullptr, 60001},
      {52, 2, &TDotaPlayerRec::FWisdomBonus, nullptr, 60002},
      {53, 3, &TDotaPlayerRec::FDamageBonus, nullptr, 60003},
      {54, 4, &TDotaPlayerRec::FArmourBonus, nullptr, 60004},
  };
  for (const auto& c : cases) {
    // The entry for a stranger goes first: it is consumed, not misread.
    Send(Bytes().u8(c.sub).u32(999).u32(4321).u32(kOwnId).u32(c.value));
    const TDotaPlayerRec& p = *DotaPlayer(1);
    const int32_t got = c.word ? int32_t{p.*c.word} : p.*c.dword;
    EXPECT_EQ(got, c.expected) << int{c.sub};
  }
}

TEST_F(HeroBattleMessages, BlocksSkillsLevelsAndItemSlots) {
  ListTeams();
  Bytes status;
  status.u8(5).u32(999);
  Status(status, {});
  status.u32(kOwnId);
  TStatus s;
  s.level = 9;
  s.armour = 44;
  Status(status, s);
  Send(status);
  EXPECT_EQ(DotaPlayer(1)->FLevel, 9);
  EXPECT_EQ(DotaPlayer(1)->FArmour, 44);
  // Items: code u16 and count u8 for each of the six slots.
  Bytes items;
  items.u8(11).u32(kOwnId);
  for (int k = 1; k <= 6; ++k) items.u16(32200 + k).u8(k);
  Send(items);
  EXPECT_EQ(DotaPlayer(1)->FItems[5].FItem, 32206);
  EXPECT_EQ(DotaPlayer(1)->FItems[5].FCount, 6);
  // One slot; an emptied slot keeps no count; slot 7 is ignored.
  Send(Bytes().u8(26).u32(kOwnId).u8(2).u16(0).u8(9));
  EXPECT_EQ(DotaPlayer(1)->FItems[1].FItem, 0);
  EXPECT_EQ(DotaPlayer(1)->FItems[1].FCount, 0);
  Send(Bytes().u8(26).u32(kOwnId).u8(7).u16(5).u8(9));
  EXPECT_EQ(DotaPlayer(1)->FItems[0].FItem, 32201);
  // Skill 5 is the all-ability point; a stranger's entry is consumed.
  Send(Bytes().u8(21).u32(999).u8(1).u8(1).u8(1).u32(kOwnId).u8(5).u8(3).u8(1));
  EXPECT_EQ(DotaPlayer(1)->FAllAbility, 3);
  EXPECT_EQ(DotaPlayer(1)->FSkillPoints, 1);
  Send(Bytes().u8(21).u32(kOwnId).u8(2).u8(4).u8(0));
  EXPECT_EQ(DotaPlayer(1)->FSkillLevels[1], 4);
  Send(Bytes().u8(41).u32(kOwnId).u8(10).u8(3));
  EXPECT_EQ(DotaPlayer(1)->FLevel, 10);
  EXPECT_EQ(DotaPlayer(1)->FSkillPoints, 3);
}

// The battle start loads the hero file first: a short one ends the message
// before any entry is read or any scene entered.
TEST_F(HeroBattleMessages, AShortHeroFileEndsTheBattleStart) {
  Enter(17001);
  ListTeams();
  ASSERT_TRUE(plat::CreateDir(dir_.str() + "dat"));
  ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/Dota.dat", std::string(75122, '\0')));
  EXPECT_THROW(Start(), EInOutError);
  EXPECT_EQ(DotaPlayer(1)->FLevel, 0);
  EXPECT_EQ(DotaPlayer(1)->FQi, 0);
  ASSERT_TRUE(plat::WriteWholeFile(dir_.str() + "dat/Dota.dat", std::string(75123, '\0')));
  Start();
  EXPECT_EQ(DotaPlayer(1)->FLevel, 3);
  DotaHeroTable = {};
}

// A cell above 255 or a hero above 51 in an entry ends the battle start:
// the entry's blocks stay copied, the next entry is never read.
TEST_F(HeroBattleMessages, AnEntryOutsideTheTablesEndsTheBattleStart) {
  struct TCase {
    const char* what;
    uint8_t hero;
    uint16_t major;
  } cases[] = {{"cell 256", 2, 256}, {"hero 52", 52, 20}};
  for (const TCase& c : cases) {
    Enter(17001);
    Zarn().EnterBattle();
    ListTeams();
    Bytes b;
    b.u8(4).u8(7).u32(kOwnId);
    TStatus own;
    own.hero = c.hero;
    Status(b, own);
    Vitals(b, 80, 100, 40, 50);
    Position(b, c.major, 30);
    b.u32(kOther);
    Status(b, {});
    Vitals(b, 90, 90, 10, 10);
    Position(b, 40, 41);
    EXPECT_THROW(Send(b), ERangeError) << c.what;
    EXPECT_EQ(DotaPlayer(1)->FCellMajor, c.major) << c.what;
    EXPECT_EQ(DotaPlayer(8)->FQi, 0) << c.what << ": the next entry is not read";
    EXPECT_EQ(ZarnFight->FSide1Units[0].ID, 0) << c.what;
    FreeBattleState();
    ClearDotaPlayers();
  }
}

TEST_F(HeroBattleMessages, CutAndStrangeBodiesKeepWhatWasApplied) {
  ListTeams();
  // The second entry is cut: the first stays applied and the message ends.
  EXPECT_THROW(Send(Bytes().u8(10).u32(kOwnId).u32(500).u32(kOwnId).u16(1)), ERangeError);
  EXPECT_EQ(DotaPlayer(1)->FGold, 500);
  // Radius and speed without a unit consume their fixed size: the own
  // entry after a stranger's is still read.
  Zarn().EnterBattle();
  ZarnFight->FSide1Units[0].ID = kOwnId;
  Send(Bytes().u8(19).u32(999).u8(4).u32(kOwnId).u8(6));
  EXPECT_EQ(DotaPlayer(1)->FRadius, 6);
  EXPECT_EQ(ZarnFight->FSide1Units[0].AreaRadius, 6);
  Send(Bytes().u8(20).u32(999).u16(4).u32(kOwnId).u16(321));
  EXPECT_EQ(DotaPlayer(1)->FSpeedValue, 321);
  // Empty bodies, sub-codes 0, 1 and above 54 change nothing.
  for (const std::string& body : {std::string(), Bytes().u8(0).s, Bytes().u8(1).u32(1).s,
                                  Bytes().u8(55).u32(1).s, Bytes().u8(5).s})
    Dispatch(252, body);
  EXPECT_EQ(DotaPlayer(1)->FGold, 500);
}

TEST_F(HeroBattleMessages, MovesStepOtherHeroesAndMoveTheMarkersButNeverTheOwnUnit) {
  TZarn_Fight& f = StartOnTheFirstMap();
  Send(Bytes()
           .u8(22)
           .u32(kOther)
           .u16(40)
           .u16(41)
           .u16(40)
           .u16(42)
           .u32(kOwnId)
           .u16(20)
           .u16(30)
           .u16(21)
           .u16(30)
           .u32(kOther)
           .u16(40)
           .u16(42)
           .u16(300)
           .u16(1));
  EXPECT_EQ(f.FSide1Units[1].CellMajor, 40);
  EXPECT_EQ(f.FSide1Units[1].CellMinor, 42);
  EXPECT_EQ(f.FSide1Units[1].ActionState, 1);
  EXPECT_EQ(f.FSide1Units[0].CellMajor, 20);
  const Tdosk_Warkind_19_Form& hud = *dosk_Warkind_19_Form1;
  EXPECT_EQ(hud.FTeamMarkers[0].FPlayerId, kOther);
  EXPECT_EQ(hud.FTeamMarkers[1].FPlayerId, kOwnId);
  EXPECT_EQ(hud.FTeamMarkers[1].FCellMajor, 21);
  // Map 17001: x = (minor x 60 - 2580) div 40 + 719, y = (major x 40 -
  // 760) div 68 + 119.
  EXPECT_EQ(hud.FTeamMarkers[1].FMarkerX, (30 * 60 - 2580) / 40 + 719);
  EXPECT_EQ(hud.FTeamMarkers[1].FMarkerY, (21 * 40 - 760) / 68 + 119);
  // Markers by sub-code 44: offset 1 is map 17001.
  Send(Bytes().u8(44).u32(kOwnId).u16(30).u16(50).u8(1));
  EXPECT_EQ(hud.FTeamMarkers[1].FMap, 17001);
  EXPECT_EQ(hud.FTeamMarkers[1].FMarkerY, (30 * 40 - 760) / 68 + 119);
}

// Sub-codes 29 and 42 carry the host flag into the battle state.
TEST_F(HeroBattleMessages, TheHostFlagIsKeptFromBothItsMessages) {
  TZarn_Fight& f = StartOnTheFirstMap();
  EXPECT_EQ(f.FHostFlag, 0);
  Send(Bytes().u8(29).u8(1));
  EXPECT_EQ(ZarnFight->FHostFlag, 1);
  Send(Bytes().u8(29).u8(0));
  EXPECT_EQ(ZarnFight->FHostFlag, 0);
  Send(Bytes().u8(42).u16(20).u16(30).u8(1));
  ASSERT_NE(ZarnFight, nullptr);
  EXPECT_EQ(ZarnFight->FHostFlag, 1);
}

TEST_F(HeroBattleMessages, QiChangesAndRemovalOfHeroes) {
  TZarn_Fight& f = StartOnTheFirstMap();
  Send(Bytes().u8(8).u32(kOther).u32(60).u32(12345).u32(1));
  EXPECT_EQ(f.FSide1Units[1].Life, 60);
  EXPECT_EQ(f.FSide1Units[1].LastDamage, 30);
  EXPECT_EQ(DotaPlayer(8)->FQi, 60);
  Send(Bytes().u8(30).u32(kOther));
  EXPECT_EQ(f.FSide1Units[1].ID, 0);
  EXPECT_EQ(f.FSide1Units[1].Active, 0);
}

// A player joining twice holds two units of one id: each entry of a move,
// a qi change or a removal goes to the first present one, and after a
// removal the next join takes the freed slot in front of the other unit.
TEST_F(HeroBattleMessages, EntriesGoToTheFirstUnitOfAnIdAsUnitsJoinAndLeave) {
  TZarn_Fight& f = StartOnTheFirstMap();
  auto join = [&](uint16_t major, uint16_t minor) {
    Bytes b;
    b.u8(37).u32(kOther);
    TStatus other;
    other.team = 2;
    Status(b, other);
    Vitals(b, 90, 90, 10, 10);
    Position(b, major, minor);
    for (size_t i = 0; i < kDotaItemsBlock; ++i) b.u8(0);
    Send(b);
  };
  auto move = [&](int32_t id, uint16_t major, uint16_t minor) {
    Send(Bytes().u8(22).u32(static_cast<uint32_t>(id)).u16(1).u16(1).u16(major).u16(minor));
  };
  move(kOther, 50, 50);
  EXPECT_EQ(f.FSide1Units[1].CellMajor, 50);
  join(60, 61);
  ASSERT_EQ(f.FSide1Units[2].ID, kOther);
  move(kOther, 51, 51);
  EXPECT_EQ(f.FSide1Units[1].CellMajor, 51);
  EXPECT_EQ(f.FSide1Units[2].CellMajor, 60);
  // An id no unit carries moves none.
  move(kOther + 1, 70, 70);
  for (int n = 0; n < 3; ++n) EXPECT_NE(f.FSide1Units[n].CellMajor, 70) << n;

  Send(Bytes().u8(30).u32(kOther));
  ASSERT_EQ(f.FSide1Units[1].ID, 0);
  move(kOther, 52, 52);
  EXPECT_EQ(f.FSide1Units[2].CellMajor, 52);
  Send(Bytes().u8(8).u32(kOther).u32(70));
  EXPECT_EQ(f.FSide1Units[2].Life, 70);

  join(62, 63);
  ASSERT_EQ(f.FSide1Units[1].ID, kOther);
  move(kOther, 53, 53);
  EXPECT_EQ(f.FSide1Units[1].CellMajor, 53);
  EXPECT_EQ(f.FSide1Units[2].CellMajor, 52);
  Send(Bytes().u8(30).u32(kOther));
  EXPECT_EQ(f.FSide1Units[1].ID, 0);
  EXPECT_EQ(f.FSide1Units[2].ID, kOther);
}

// A second-list unit's entry of sub-code 35: id, side, major, minor,
// direction, a spare byte, radius, owner id, qi, qi maximum, 12 spare bytes.
Bytes FieldUnit(int index, int32_t kind, int32_t qi) {
  Bytes b;
  b.u8(35).u32(static_cast<uint32_t>(100000000 + index * 100000 + kind));
  b.u8(2)
      .u8(30)
      .u8(31)
      .u8(0)
      .u8(0)
      .u8(1)
      .u32(0)
      .u32(static_cast<uint32_t>(qi))
      .u32(static_cast<uint32_t>(qi));
  for (int i = 0; i < 12; ++i) b.u8(0);
  return b;
}

// A qi far below the life (the lowest 32-bit value) holds the loss at the
// top of the range, for a hero and for a second-list unit; both fall.
TEST_F(HeroBattleMessages, AQiAtTheBottomOfTheRangeHoldsTheLossToTheRange) {
  TZarn_Fight& f = StartOnTheFirstMap();
  Send(Bytes().u8(8).u32(kOwnId).u32(0x80000000u));
  EXPECT_EQ(f.FSide1Units[0].LastDamage, INT32_MAX);
  EXPECT_EQ(f.FSide1Units[0].Dead, 1);
  // A plain creature, not a structure: no notice, no mark.
  const int32_t kind = 50001;
  Send(FieldUnit(4, kind, 9000));
  Send(Bytes().u8(8).u32(static_cast<uint32_t>(100000000 + 4 * 100000 + kind)).u32(0x80000000u));
  EXPECT_EQ(f.FSide2Units[4].LastDamage, INT32_MAX);
  EXPECT_EQ(f.FSide2Units[4].Dead, 1);
}

TEST_F(HeroBattleMessages, StructuresAreCreatedHitAndRemovedWithTheHallsNotice) {
  Enter(17001);
  Zarn().EnterBattle();
  const int32_t hall = 100000000 + 3 * 100000 + 60328;
  Send(FieldUnit(3, 60328, 9000));
  TZarn_Fight& f = *ZarnFight;
  const Human& u = f.FSide2Units[3];
  EXPECT_EQ(u.ID, hall);
  EXPECT_EQ(u.Kind, 60328);
  EXPECT_EQ(u.Side, 2);
  EXPECT_EQ(u.CellMajor, 30);
  EXPECT_EQ(u.MaxLife, 9000);
  // A blow to the hall: the notice once in ten seconds.
  const size_t before = Notices().size();
  Send(Bytes().u8(8).u32(hall).u32(8000));
  Send(Bytes().u8(8).u32(hall).u32(7000));
  EXPECT_EQ(u.Life, 7000);
  EXPECT_EQ(u.LastDamage, 1000);
  ASSERT_EQ(Notices().size(), before + 1);
  EXPECT_EQ(Notices().back(), testsupport::Gbk("「总督府」遭受攻击！"));
  qel_NowTime += 10001;
  Send(Bytes().u8(8).u32(hall).u32(6000));
  EXPECT_EQ(Notices().size(), before + 2);
  // Qi of second-list units by sub-code 38, then the hall is removed.
  Send(Bytes().u8(38).u32(hall).u32(500).u32(9000).u32(0).u32(0).u32(0));
  EXPECT_EQ(u.Life, 500);
  Send(Bytes().u8(30).u32(hall));
  EXPECT_EQ(u.ID, 0);
  EXPECT_EQ(u.Active, 0);
  // An index past the 250 units is ignored.
  Send(Bytes().u8(8).u32(100000000 + 260 * 100000 + 60328).u32(1));
}

TEST_F(HeroBattleMessages, SkillCastsStartTheActionAndSomeDarkenTheField) {
  TZarn_Fight& f = StartOnTheFirstMap();
  auto cast = [&](int32_t id, uint16_t skill) {
    Send(Bytes().u8(24).u32(static_cast<uint32_t>(id)).u16(skill).u16(41).u16(42).u16(43).u16(44));
  };
  // Another hero's skill 4157 starts his action and changes nothing else.
  cast(kOther, 4157);
  EXPECT_EQ(f.FSide1Units[1].ActionCode, 415701);
  EXPECT_EQ(f.FSide1Units[1].ActionState, 3);
  EXPECT_EQ(f.FSide1Units[1].TargetMinor, 44);
  EXPECT_EQ(qel_Weather, nullptr);
  // Skill 4083: weather 8 over the field, the scene's weather on.
  cast(kOther, 4083);
  ASSERT_NE(qel_Weather, nullptr);
  EXPECT_EQ(qel_Weather->FKind, 8);
  EXPECT_TRUE(qel_SceneCtrl->FWeatherOn);
  // The own hero's skill 4089 cancels the pending command: move mode.
  dosk_Warkind_19_Form1->FCommandMode = 1;
  cast(kOwnId, 4089);
  EXPECT_EQ(dosk_Warkind_19_Form1->FCommandMode, 0);
  FreeWeatherManager();
}

TEST_F(HeroBattleMessages, StructureMarksGroundEffectsAndEffectFlagsOfTheView) {
  Enter(17001);
  Zarn().EnterBattle();
  TZarn& view = Zarn();
  // The hall (unit 3) and building 2 (unit 4) mark their structures; a
  // creature marks nothing.
  Send(FieldUnit(3, 60328, 9000));
  Send(FieldUnit(4, 60329, 6000));
  Send(FieldUnit(5, 60400, 900));
  EXPECT_EQ(view.FStructureMarks[1], 3);
  EXPECT_EQ(view.FStructureMarks[2], 4);
  EXPECT_EQ(view.FStructureMarks[3], -1);
  // A blow that leaves the building qi stands; one that fells it unmarks
  // it; the hall removed unmarks it too.
  const int32_t building = 100000000 + 4 * 100000 + 60329;
  Send(Bytes().u8(8).u32(building).u32(100));
  EXPECT_EQ(view.FStructureMarks[2], 4);
  Send(Bytes().u8(8).u32(building).u32(0));
  EXPECT_EQ(view.FStructureMarks[2], -1);
  Send(Bytes().u8(30).u32(100000000 + 3 * 100000 + 60328));
  EXPECT_EQ(view.FStructureMarks[1], -1);
  // The creature's effects: flags 3 and 74 of the twelve bytes, 0 and 75
  // ignored; a second entry replaces them; a fallen creature loses them.
  const int32_t creature = 100000000 + 5 * 100000 + 60400;
  Human& c = ZarnFight->FSide2Units[5];
  Send(Bytes().u8(43).u32(creature).u8(3).u8(0).u8(74).u8(75).u32(0).u32(0));
  EXPECT_EQ(c.EffectFlags[3], 1);
  EXPECT_EQ(c.EffectFlags[74], 1);
  EXPECT_EQ(std::count(std::begin(c.EffectFlags), std::end(c.EffectFlags), 1), 2);
  Send(Bytes().u8(43).u32(creature).u8(9).u8(0).u16(0).u32(0).u32(0));
  EXPECT_EQ(c.EffectFlags[3], 0);
  EXPECT_EQ(c.EffectFlags[9], 1);
  Send(Bytes().u8(8).u32(creature).u32(0));
  EXPECT_EQ(c.EffectFlags[9], 0);
  // Ground effects: 4086 in slot 1 with a phase below 30, 4254 in slot 5 as
  // 4158; 32 clears one slot, 39 sets them anew, 38 clears them all.
  Send(Bytes().u8(31).u16(12).u16(13).u16(4086).u8(2));
  Send(Bytes().u8(31).u16(14).u16(15).u16(4254).u8(3));
  EXPECT_EQ(view.FGroundEffects[1].Kind, 60267);
  EXPECT_EQ(view.FGroundEffects[1].First, 12);
  EXPECT_EQ(view.FGroundEffects[1].Second, 13);
  EXPECT_EQ(view.FGroundEffects[1].Value, 2);
  EXPECT_LT(view.FGroundEffects[1].Phase, 30);
  EXPECT_EQ(view.FGroundEffects[5].Kind, 60269);
  EXPECT_EQ(view.FGroundEffects[5].Value, 3);
  Send(Bytes().u8(32).u16(0).u16(0).u16(4086));
  EXPECT_EQ(view.FGroundEffects[1].Kind, 0);
  EXPECT_EQ(view.FGroundEffects[5].Kind, 60269);
  Send(Bytes().u8(39).u16(1).u16(2).u16(4102).u8(1).u16(3).u16(4).u16(4116).u8(1));
  EXPECT_EQ(view.FGroundEffects[5].Kind, 0);
  EXPECT_EQ(view.FGroundEffects[2].Kind, 60269);
  EXPECT_EQ(view.FGroundEffects[4].Kind, 60271);
  Send(Bytes().u8(38).u32(creature).u32(1).u32(1).u32(0).u32(0).u32(0));
  EXPECT_EQ(view.FGroundEffects[2].Kind, 0);
  EXPECT_EQ(view.FGroundEffects[4].Kind, 0);
  // On a map without the bases' structures a new unit clears every mark.
  Send(FieldUnit(3, 60328, 9000));
  EXPECT_EQ(view.FStructureMarks[1], 3);
  Enter(17128);
  Send(FieldUnit(6, 60400, 900));
  EXPECT_EQ(view.FStructureMarks[1], -1);
}

TEST_F(HeroBattleMessages, SkillsLightTheFieldAndTheOwnLevelAndItemEffectsShow) {
  TZarn_Fight& f = StartOnTheFirstMap();
  TZarn& view = Zarn();
  qel_NowTime = 4242;
  auto cast = [&](uint16_t skill) {
    Send(Bytes().u8(24).u32(static_cast<uint32_t>(kOther)).u16(skill).u16(1).u16(2).u16(3).u16(4));
  };
  cast(4157);
  EXPECT_EQ(view.FFlashTime, 0u);
  cast(4093);
  EXPECT_EQ(view.FFlashTime, 4242u);
  EXPECT_EQ(view.FSecondFlash, 0);
  cast(4118);
  EXPECT_EQ(view.FSecondFlash, 1);
  EXPECT_EQ(view.FSecondFlashTime, 4242u);
  cast(4090);
  EXPECT_EQ(view.FShotCounter, 1);
  cast(4098);
  EXPECT_EQ(view.FBurstFlag, 1);
  EXPECT_EQ(view.FBurstCounter, 1);
  EXPECT_EQ(view.FBurstTime, 4242u);
  FreeWeatherManager();
  // A higher own level plays the level-up show once; the same level or
  // another hero's does not.
  Send(Bytes().u8(41).u32(kOwnId).u8(4).u8(1));
  Send(Bytes().u8(41).u32(kOwnId).u8(4).u8(0));
  Send(Bytes().u8(41).u32(kOther).u8(9).u8(0));
  EXPECT_EQ(view.FLevelUpCounter, 1);
  // The own effects block: an item effect with index 5 sets the battle's
  // flag 5; codes 32300, 32301, 32308 and 32309 set none; the next block
  // replaces the flags.
  auto effects = [&](uint16_t code, uint8_t index) {
    Bytes b;
    b.u8(6).u32(kOwnId);
    for (int j = 0; j < 12; ++j)
      b.u8(j == 0 ? 2 : 0).u16(j == 0 ? code : 0).u8(j == 0 ? index : 0).u16(0);
    Send(b);
  };
  effects(32205, 5);
  EXPECT_EQ(f.FEffectFlags[5], 1);
  effects(32300, 6);
  EXPECT_EQ(f.FEffectFlags[5], 0);
  EXPECT_EQ(f.FEffectFlags[6], 0);
  effects(32210, 75);
  EXPECT_EQ(std::count(f.FEffectFlags.begin(), f.FEffectFlags.end(), 1), 0);
  // A new battle starts without the marks and effects of the last.
  view.FStructureMarks[1] = 2;
  Zarn().EnterBattle();
  EXPECT_EQ(view.FStructureMarks[1], -1);
  EXPECT_EQ(view.FFlashTime, 0u);
  EXPECT_EQ(view.FLevelUpCounter, 0);
}

// The bar's commands carried out by the battle: a hero battle on a field of
// 60 cells, the own hero 2 (a plain attack of 4 cells, skill 4079 of range 3
// striking an area of 2) on (20, 30), the other player's hero on (40, 41).
class HeroBattleCommands : public HeroBattleMessages {
 protected:
  void SetUp() override {
    HeroBattleMessages::SetUp();
    plat::CreateDir(dir_.str() + "dat");
    plat::WriteWholeFile(dir_.str() + "dat/Dota.dat", herotest::SkillHeroFile(4, 2));
    savedBack_ = qel_BackSurface;
    qel_BackSurface = &back_;
    Enter(17001);
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 60);
    F().FBattleType = 19;
    Zarn().FBattleKind = 19;
    qel_SceneCtrl->FSceneKind = kSceneKindBattle;
    qel_Role1->FInBattle = 1;
    ListTeams();
    Start();
    F().RecountUnits();
    F().MergeUnitLists();
    Human& own = Own();
    own.ActionGranted = own.ActionDone = 1;
    own.Gauge = 35;
    Sent();
  }
  void TearDown() override {
    qel_Role1->FInBattle = 0;
    DotaHeroTable = {};
    qel_BackSurface = savedBack_;
    HeroBattleMessages::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& Own() { return F().FSide1Units[0]; }
  Tdosk_Warkind_19_Form& Hud() { return *dosk_Warkind_19_Form1; }
  // A frame of the bar: it hands its command to the battle.
  void Frame() { Hud().PaintAndHitTest(*qel_MenuHandler); }
  void ClickCell(int major, int minor, int button) {
    const BattleCell& c = F().Cell(major, minor);
    const int32_t x = c.ScreenX + 48, y = c.ScreenY + 16;
    F().MouseMove(x, y);
    ASSERT_EQ(F().FHoverMajor, major);
    ASSERT_EQ(F().FHoverMinor, minor);
    F().MouseClick(x, y, button);
    F().MouseUp();
  }
  std::vector<int> SentCodes() {
    std::vector<int> out;
    for (const std::string& b : Sent()) out.push_back(static_cast<uint8_t>(b[0]));
    return out;
  }
  plat::Surface back_{800, 600};
  plat::Surface* savedBack_ = nullptr;
};

TEST_F(HeroBattleCommands, TheAttackKeyArmsTheHerosReachAndAClickStrikesTheCell) {
  Zarn().BattleKeyDown('A', false);
  ASSERT_EQ(Hud().FCommandMode, 1);
  Frame();
  const Human& own = Own();
  EXPECT_EQ(F().FActiveCommand, 3);
  EXPECT_EQ(own.ActionCode, 801201);
  EXPECT_EQ(own.RangeShape, 8);
  EXPECT_EQ(own.AttackRange, 4) << "the hero's reach, not the character's";
  EXPECT_EQ(own.AreaRadius, 1);
  EXPECT_EQ(own.ArtLevel, 200);
  EXPECT_EQ(F().Cell(22, 30).AttackMark, 1);
  EXPECT_EQ(F().Cell(30, 30).AttackMark, 0);
  ClickCell(22, 30, 0);
  EXPECT_EQ(SentCodes(), std::vector<int>{battlewire::kOrderAction});
  EXPECT_EQ(own.ActionState, 3);
  EXPECT_EQ(own.TargetMajor, 22);
  EXPECT_EQ(own.TargetMinor, 30);
}

TEST_F(HeroBattleCommands, ASkillKeyArmsTheSkillsRangeAreaAndLevel) {
  Zarn().BattleKeyDown('S', false);
  ASSERT_EQ(Hud().FCommandMode, 3);
  Frame();
  const Human& own = Own();
  EXPECT_EQ(own.ActionCode, 407901);
  EXPECT_EQ(own.RangeShape, 4) << "target kind 0";
  EXPECT_EQ(own.AttackRange, 3);
  EXPECT_EQ(own.AreaRadius, 2);
  EXPECT_EQ(own.ArtLevel, 1);
  // A right click stops the command: the marks go and the bar watches.
  ClickCell(22, 30, 1);
  EXPECT_EQ(Hud().FCommandMode, 2);
  EXPECT_EQ(F().Cell(21, 30).AttackMark, 0);
  EXPECT_EQ(F().Cell(21, 30).MoveMark, 0);
}

// The clock counts from the program's start: in its first seconds a skill
// never used is not cooling, and strikes; once used it cools for 5 s.
TEST_F(HeroBattleCommands, ASkillNeverUsedStrikesInTheProgramsFirstSecondsThenCools) {
  qel_NowTime = 3000;
  Zarn().BattleKeyDown('S', false);
  ASSERT_EQ(Hud().FCommandMode, 3);
  Frame();
  ClickCell(21, 30, 0);
  EXPECT_EQ(SentCodes(), std::vector<int>{battlewire::kOrderAction});
  // The server reports the use; the same skill may not be armed again
  // until its cooling time has passed.
  Hud().SkillUsed(4079);
  EXPECT_EQ(Hud().FSkillSlots[0].FLastUse, 3000u);
  Zarn().BattleKeyDown('B', false);
  qel_NowTime = 8000;
  Zarn().BattleKeyDown('S', false);
  EXPECT_NE(Hud().FCommandMode, 3);
  qel_NowTime = 8001;
  Zarn().BattleKeyDown('S', false);
  EXPECT_EQ(Hud().FCommandMode, 3);
}

TEST_F(HeroBattleCommands, WhileStoppedAClickOnAHeroWatchesItAndARightClickComesBack) {
  Zarn().BattleKeyDown('B', false);
  ASSERT_EQ(Hud().FCommandMode, 2);
  ClickCell(40, 41, 0);
  EXPECT_EQ(Hud().FShownSlot, 8);
  EXPECT_FALSE(Hud().ShowsOwnHero());
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().back().substr(0, 8), testsupport::Gbk("锁定观看"));
  // The own cell's click keeps the watched hero; the right click returns.
  ClickCell(22, 30, 1);
  EXPECT_EQ(Hud().FShownSlot, 1);
  EXPECT_TRUE(Hud().ShowsOwnHero());
  EXPECT_EQ(Hud().FSkillSlots[0].FSkillId, 4079);
}

TEST_F(HeroBattleCommands, ArrivingOnAGroundItemAsksForItWhileASlotIsFree) {
  BattleCell& c = F().Cell(20, 30);
  c.GroundItem = 32201;
  c.GroundItemPicture = 3;
  Human& own = Own();
  own.ActionDone = 0;
  own.DrawX = own.PixelX;
  own.DrawY = own.PixelY;
  F().UpdateOwnUnit();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes().u8(0xD1).u8(0x0C).u16(20).u16(30).s);
  EXPECT_EQ(sent[1], Bytes().u8(0xD1).u8(0x04).u16(32201).u16(20).u16(30).u8(3).s);
  // Six items carried: nothing is asked.
  for (TDotaItemSlot& i : DotaPlayer(1)->FItems) i.FItem = 32202;
  own.ActionDone = 0;
  F().UpdateOwnUnit();
  EXPECT_EQ(Sent().size(), 1u);
}

// The bases refuse fighting input: the mouse by one table of cells, the
// keys by another (wider on map 17339); the maps 17011-17090 never arm a
// plain attack.
TEST_F(HeroBattleCommands, TheBasesAndTheFirstMapsOfTheSecondGroupRefuseTheAttack) {
  const std::string safeNotice = testsupport::Gbk("安全区域范围攻击无效");
  const struct {
    uint16_t map;
    uint8_t major, minor;
    bool mouseArms, keyArms, notice;
  } cases[] = {
      {17128, 27, 59, false, false, false}, {17128, 27, 63, false, false, false},
      {17128, 27, 64, true, true, false},   {17128, 26, 60, true, true, false},
      {17129, 88, 54, false, false, false}, {17129, 88, 59, true, true, false},
      {17339, 98, 10, false, true, true},   {17339, 97, 60, true, true, false},
      {17339, 112, 63, false, false, true}, {17339, 112, 75, false, false, true},
      {17339, 106, 57, false, false, true}, {17339, 105, 60, false, true, true},
      {17050, 20, 30, false, false, false}, {17001, 27, 60, true, true, false},
  };
  for (const auto& c : cases) {
    qel_Mans->MyRole->NowMap = c.map;
    Own().CellMajor = c.major;
    Own().CellMinor = c.minor;
    const auto tried = [&](bool byMouse) {
      Zarn().BattleKeyDown('B', false);
      qel_NoteForm->FNotices.clear();
      if (byMouse) {
        Hud().MouseDown({}, 650, 490);  // the attack button
      } else {
        Zarn().BattleKeyDown('A', false);
      }
      return Hud().FCommandMode == 1;
    };
    EXPECT_EQ(tried(true), c.mouseArms) << c.map << " " << int{c.major} << "," << int{c.minor};
    EXPECT_EQ(!Notices().empty() && Notices().back() == safeNotice, c.notice && !c.mouseArms)
        << c.map << " " << int{c.major} << "," << int{c.minor};
    EXPECT_EQ(tried(false), c.keyArms) << c.map << " " << int{c.major} << "," << int{c.minor};
    EXPECT_TRUE(Notices().empty() || Notices().back() != safeNotice) << "keys say nothing";
  }
}

}  // namespace

TEST_F(HeroBattleCommands, AHigherOwnLevelPlaysTheLevelUpStripOverTheOwnHero) {
  // The mode's pictures come with the battle's start once they exist.
  sampledata::WriteHeroBattleFieldPictures(dir_.str());
  Start();
  Zarn().FFieldLoaded = true;
  const Human& own = Own();
  F().FViewX = 400 - (own.PixelX + TZarn_Fight::kFigureOffsetX + 48);
  F().FViewY = 300 - (own.PixelY + TZarn_Fight::kFigureOffsetY + 16);
  F().RefreshScreenPoints();
  Tqel_PlainPic frame;
  frame.SetSize(800, 600);
  const uint16_t kStripGold = 0xFEA0;
  // The strip's first picture rises from the hero's feet at (400, 300).
  qel_NowTime = 70000;
  Zarn().DrawView(frame);
  EXPECT_NE(frame.Pixel(400, 298), kStripGold);
  Send(Bytes().u8(41).u32(kOwnId).u8(5).u8(1));
  Zarn().DrawView(frame);
  EXPECT_EQ(frame.Pixel(400, 298), kStripGold);
  // Its ninth picture stands taller; after nine the strip is over.
  qel_NowTime += 850;
  Zarn().DrawView(frame);
  EXPECT_EQ(frame.Pixel(400, 300 - 50), kStripGold);
  qel_NowTime += 100;
  Zarn().DrawView(frame);
  EXPECT_NE(frame.Pixel(400, 298), kStripGold);
  Zarn().FFieldLoaded = false;
}
