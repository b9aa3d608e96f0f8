// Message 252's unit sub-codes through the stage's dispatcher on a laid-out
// field of the first map: moves and the walk they start, qi changes, casts,
// attacks, placing at once, removal, "Miss" and the shop cells.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "battle/battle_test_fixture.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "features/events/dota_store.h"
#include "features/herobattle/hero_battle_messages.h"
#include "features/herobattle/hero_battle_state.h"
#include "features/herobattle/warkind19_form.h"
#include "foundation/util/frame_clock.h"
#include "graphics/sound/sound_form.h"
#include "handlers/game_stage_fixture.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"
#include "platform/sound_device.h"
#include "sampledata/sound_writers.h"
#include "scene/scene_ctrl.h"
#include "scene/weather/b_weather.h"
#include "tests/support/gbk.h"
#include "windows/hud/control_form.h"

namespace {

using testsupport::Bytes;

constexpr int32_t kFieldIds = 100000000;
int32_t FieldId(int index, int32_t kind) {
  return kFieldIds + index * 100000 + kind;
}

// The own hero (hero 2, team 1) on (20, 30) and another player's hero
// (team 2) on (40, 41), both with 80 qi of 100, on a square field of 60
// cells of map 17001.
class HeroUnitMessages : public GameStageFixture {
 protected:
  static constexpr int32_t kOther = 21;
  void SetUp() override {
    GameStageFixture::SetUp();
    Enter(17001);
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 60);
    F().FBattleType = 19;
    Zarn().FBattleKind = 19;
    Send(Bytes().u8(3).u8(3).u8(1).u32(kOwnId).u8(2).u8(1).u32(kOther).u8(5));
    Bytes b;
    b.u8(4).u8(7);
    Entry(b, kOwnId, 1, 20, 30);
    Entry(b, kOther, 2, 40, 41);
    Send(b);
    F().RecountUnits();
  }
  void TearDown() override {
    if (qel_DotaStore) qel_DotaStore->CloseClick();
    FreeWeatherManager();
    FreeBattleState();
    Zarn().FBattleKind = 0;
    FreeWarkind19Panel();
    ClearDotaPlayers();
    GameStageFixture::TearDown();
  }
  void Enter(uint16_t map) { Dispatch(8, Bytes().u16(map).u16(320).u16(240).u8(2).s); }
  // A participant entry of the battle start: the 48-byte status block
  // (level, hero, team, radius, speed, ...), the vitals (qi 80 of 100) and
  // the position block.
  static void Entry(Bytes& b, int32_t id, uint8_t team, uint16_t major, uint16_t minor) {
    b.u32(static_cast<uint32_t>(id));
    b.u8(3).u8(2).u8(team).u8(1).u16(7).u16(0);
    for (int i = 0; i < 11; ++i) b.u16(0);
    b.u32(0).u32(0).u32(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    b.u32(80).u32(100).u32(0).u32(0);
    b.u16(major).u16(minor).u32(0);
  }
  // A second-list unit by sub-code 35: id, side, major, minor, direction,
  // a spare byte, radius, owner id, qi, qi maximum, 12 spare bytes.
  void Creature(int index, int32_t kind, uint8_t major, uint8_t minor, int32_t qi = 900) {
    Bytes b;
    b.u8(35).u32(static_cast<uint32_t>(FieldId(index, kind)));
    b.u8(2).u8(major).u8(minor).u8(0).u8(0).u8(1).u32(0);
    b.u32(static_cast<uint32_t>(qi)).u32(static_cast<uint32_t>(qi));
    for (int i = 0; i < 12; ++i) b.u8(0);
    Send(b);
  }
  static Bytes Move(int32_t id, uint16_t fm, uint16_t fn, uint16_t tm, uint16_t tn) {
    return Bytes().u8(22).u32(static_cast<uint32_t>(id)).u16(fm).u16(fn).u16(tm).u16(tn);
  }
  void Send(const Bytes& b) { Dispatch(252, b.s); }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& Hero(int n) { return F().FSide1Units[n]; }
  Human& Field(int n) { return F().FSide2Units[n]; }
  Tdosk_Warkind_19_Form& Hud() { return *dosk_Warkind_19_Form1; }
  // The figure point of a unit on a cell: the cell's screen point less
  // (81, 91) and the camera origin.
  int32_t PointX(int m, int n) { return F().Cell(m, n).ScreenX - 81 - F().FViewX; }
  int32_t PointY(int m, int n) { return F().Cell(m, n).ScreenY - 91 - F().FViewY; }
  // Battle steps until the unit stands again (at most 200).
  void WalkUntilItStands(const Human& u) {
    for (int i = 0; i < 200 && !u.ActionDone; ++i) F().Step();
  }
};

// A move of another hero and of a creature sets the target cell and its
// figure point as the walk's end; the unit then walks there from where it
// stood, facing from the old cell toward the new, and stands on arrival.
TEST_F(HeroUnitMessages, AMovedUnitWalksFromItsPlaceToTheTargetCellAndStands) {
  Creature(4, 50001, 30, 31);
  for (int i = 0; i < 3; ++i) F().Step();
  struct Case {
    const char* who;
    int table, index;
    int32_t id;
    int fromM, fromN, toM, toN;
  };
  for (const Case& c : {Case{"hero", 1, 1, kOther, 40, 41, 41, 41},
                        Case{"creature", 2, 4, FieldId(4, 50001), 30, 31, 30, 32}}) {
    SCOPED_TRACE(c.who);
    Human& u = c.table == 1 ? Hero(c.index) : Field(c.index);
    ASSERT_EQ(u.ActionDone, 1);
    const int32_t x0 = u.PixelX, y0 = u.PixelY;
    ASSERT_EQ(x0, PointX(c.fromM, c.fromN));
    Send(Move(c.id, static_cast<uint16_t>(c.fromM), static_cast<uint16_t>(c.fromN),
              static_cast<uint16_t>(c.toM), static_cast<uint16_t>(c.toN)));
    EXPECT_EQ(u.CellMajor, c.toM);
    EXPECT_EQ(u.CellMinor, c.toN);
    EXPECT_EQ(u.DrawX, PointX(c.toM, c.toN));
    EXPECT_EQ(u.DrawY, PointY(c.toM, c.toN));
    EXPECT_EQ(u.PixelX, x0) << "the unit sets out from where it stood";
    EXPECT_EQ(u.PixelY, y0);
    EXPECT_EQ(u.ActionState, 1);
    EXPECT_EQ(u.ActionPhase, 0);
    const BattleCell& from = F().Cell(c.fromM, c.fromN);
    const BattleCell& to = F().Cell(c.toM, c.toN);
    EXPECT_EQ(u.Direction,
              GetBattleDirection(to.ScreenX, to.ScreenY, 0, from.ScreenX, from.ScreenY));
    EXPECT_NE(u.Direction,
              GetBattleDirection(from.ScreenX, from.ScreenY, 0, to.ScreenX, to.ScreenY));
    WalkUntilItStands(u);
    EXPECT_EQ(u.ActionDone, 1);
    EXPECT_EQ(u.PixelX, PointX(c.toM, c.toN));
    EXPECT_EQ(u.PixelY, PointY(c.toM, c.toN));
    EXPECT_EQ(u.ActionState, 0);
  }
  EXPECT_EQ(Hero(1).SavedMajor, 40);
}

// A cell word of 256 or more ends the message: the entries before it stay
// applied, those after it are not read. A cell of 251..255 leaves only its
// own entry out.
TEST_F(HeroUnitMessages, ACellWordOf256EndsTheMovesAndCellsPastTheGridSkipTheirEntry) {
  Bytes b;
  b.u8(22);
  for (const std::string& entry : {Move(kOther, 40, 41, 41, 41).s, Move(kOther, 41, 41, 251, 41).s,
                                   Move(kOther, 41, 41, 42, 41).s, Move(kOther, 42, 41, 43, 256).s,
                                   Move(kOther, 42, 41, 44, 41).s})
    b.raw(entry.substr(1));
  Send(b);
  EXPECT_EQ(Hero(1).CellMajor, 42);
  EXPECT_EQ(Hero(1).CellMinor, 41);
  // The markers of the first maps follow the moves read.
  EXPECT_EQ(Hud().FTeamMarkers[0].FCellMajor, 42);
}

// Presence: a creature walking onto a cell that holds a unit of its side
// adds none of its own; the cell it leaves loses its presence.
TEST_F(HeroUnitMessages, ACreatureAddsNoPresenceWhereItsSideAlreadyStands) {
  Creature(4, 50001, 30, 31);
  Creature(5, 50001, 30, 31);
  EXPECT_EQ(F().Presence(30, 31, 2), 198);
  Send(Move(FieldId(5, 50001), 0, 0, 30, 40));
  EXPECT_EQ(F().Presence(30, 31, 2), 99);
  const uint16_t held = F().Presence(30, 40, 2);
  EXPECT_GE(held, 99);
  Send(Move(FieldId(4, 50001), 0, 0, 30, 40));
  EXPECT_EQ(F().Presence(30, 31, 2), 0);
  EXPECT_EQ(F().Presence(30, 40, 2), held);
  EXPECT_EQ(Field(4).CellMinor, 40);
  // A hero adds his presence wherever he goes.
  Send(Move(kOther, 40, 41, 30, 40));
  EXPECT_EQ(F().Presence(30, 40, 2), held + 99);
}

// Qi changes: a loss marks the unit damaged, a gain healed, for heroes
// and creatures; a hero already at 0 changes nothing but the qi-changed
// flag; an id without a unit is passed over without the flag.
TEST_F(HeroUnitMessages, QiChangesMarkDamageAndHealingAndTheFlagFollowsAHeroFound) {
  Creature(4, 50001, 30, 31, 900);
  const int32_t creature = FieldId(4, 50001);
  Send(Bytes().u8(8).u32(kOther).u32(95).u32(static_cast<uint32_t>(creature)).u32(700));
  EXPECT_EQ(Hero(1).Life, 95);
  EXPECT_EQ(Hero(1).MaxLife, 100);
  EXPECT_EQ(Hero(1).Healed, 1);
  EXPECT_EQ(Hero(1).Hurt, 0);
  EXPECT_EQ(Hero(1).LastDamage, -15);
  EXPECT_EQ(Field(4).Hurt, 1);
  EXPECT_EQ(Field(4).Healed, 0);
  EXPECT_EQ(Field(4).LastDamage, 200);
  Send(Bytes().u8(8).u32(static_cast<uint32_t>(creature)).u32(800).u32(kOther).u32(120));
  EXPECT_EQ(Field(4).Healed, 1);
  EXPECT_EQ(Hero(1).MaxLife, 120) << "a qi above the maximum raises it";
  EXPECT_EQ(DotaPlayer(8)->FQi, 120);

  F().FStatusChanged = 0;
  Send(Bytes().u8(8).u32(999).u32(5).u32(static_cast<uint32_t>(FieldId(9, 50001))).u32(5));
  EXPECT_EQ(F().FStatusChanged, 0) << "no unit carries these ids";
  Send(Bytes().u8(8).u32(kOther).u32(0));
  EXPECT_EQ(Hero(1).Dead, 1);
  F().FStatusChanged = 0;
  Send(Bytes().u8(8).u32(kOther).u32(50));
  EXPECT_EQ(Hero(1).Life, 0);
  EXPECT_EQ(DotaPlayer(8)->FQi, 0);
  EXPECT_EQ(F().FStatusChanged, 1);
}

// The hall's notice: only kind 60328 losing qi on the bases' maps, at most
// once in ten seconds by the time the control bar keeps.
TEST_F(HeroUnitMessages, TheHallsNoticeIsForTheHallLosingQiAtMostOnceInTenSeconds) {
  Creature(3, 60328, 30, 31, 9000);
  Creature(4, 60329, 33, 31, 9000);
  const uint32_t hall = static_cast<uint32_t>(FieldId(3, 60328));
  const uint32_t building = static_cast<uint32_t>(FieldId(4, 60329));
  const std::string notice = testsupport::Gbk("「总督府」遭受攻击！");
  auto told = [&] {
    size_t n = 0;
    for (const std::string& line : Notices()) n += line == notice;
    return n;
  };
  Send(Bytes().u8(8).u32(building).u32(8000));
  Send(Bytes().u8(8).u32(hall).u32(9500));
  EXPECT_EQ(told(), 0u) << "another structure's loss, the hall's gain";
  Send(Bytes().u8(8).u32(hall).u32(8000));
  EXPECT_EQ(told(), 1u);
  EXPECT_EQ(qel_ControlForm->FHallNoticeTime, qel_NowTime);
  qel_NowTime += 10000;
  Send(Bytes().u8(8).u32(hall).u32(7000));
  EXPECT_EQ(told(), 1u) << "ten seconds are not more than ten seconds";
  qel_NowTime += 1;
  Send(Bytes().u8(8).u32(hall).u32(6000));
  EXPECT_EQ(told(), 2u);
}

// Casts (sub-code 24) and plain attacks (33): the action's state, code,
// phase, target cells and direction, for a creature and another hero; the
// action's step starts over.
TEST_F(HeroUnitMessages, CastsAndAttacksStartTheirActionsWithTheirFigures) {
  Creature(4, 50001, 30, 31);
  struct Case {
    const char* what;
    Bytes body;
    int table;
    uint8_t state, phase;
    int32_t code;
    uint8_t am, an, tm, tn, dir;
  };
  const int32_t creature = FieldId(4, 50001);
  const Case cases[] = {
      {"creature casts", Bytes().u8(24).u32(creature).u16(4157).u16(11).u16(12).u16(13).u16(14), 2,
       3, 4, 415701, 11, 12, 13, 14, 0},
      {"hero casts", Bytes().u8(24).u32(kOther).u16(4079).u16(15).u16(16).u16(17).u16(18), 1, 3, 4,
       407901, 15, 16, 17, 18, 0},
      {"creature attacks", Bytes().u8(33).u32(creature).u16(21).u16(22).u8(5), 2, 2, 5, 801201, 21,
       22, 21, 22, 5},
      {"hero attacks", Bytes().u8(33).u32(kOther).u16(23).u16(24).u8(6), 1, 3, 8, 801201, 23, 24,
       23, 24, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Human& u = c.table == 1 ? Hero(1) : Field(4);
    u.Direction = 0;
    u.ActionCounter = 6;  // half-way through the frames of a phase
    u.ActionFrame = 6;
    Send(c.body);
    EXPECT_EQ(u.ActionState, c.state);
    EXPECT_EQ(u.ActionPhase, c.phase);
    EXPECT_EQ(u.ActionCode, c.code);
    EXPECT_EQ(u.ActionMajor, c.am);
    EXPECT_EQ(u.ActionMinor, c.an);
    EXPECT_EQ(u.TargetMajor, c.tm);
    EXPECT_EQ(u.TargetMinor, c.tn);
    EXPECT_EQ(u.Direction, c.dir);
    EXPECT_EQ(u.ActionCounter, 0);
    EXPECT_EQ(u.ActionFrame, 0);
  }
  // A cell word of 256 starts nothing; a cut body is an error.
  Send(Bytes().u8(33).u32(kOther).u16(256).u16(1).u8(1));
  EXPECT_EQ(Hero(1).ActionMajor, 23);
  EXPECT_THROW(Send(Bytes().u8(24).u32(kOther).u16(4079).u16(1).u16(1).u16(1)), ERangeError);
  // Sub-code 25 reads its ten bytes and nothing else.
  Send(Bytes().u8(25).u32(kOther).u16(1).u32(2));
  EXPECT_THROW(Send(Bytes().u8(25).u32(kOther).u16(1).u16(2)), ERangeError);
}

// The skills that change the screen, cast by another hero, with their
// weather and sound; skill 4157 of another hero changes nothing.
TEST_F(HeroUnitMessages, SkillEffectsSetTheirWeatherAndPlayTheirSound) {
  sampledata::WriteSoundArchives(qel_SharePath);
  plat::SetAudioPulledByHand(true);
  plat::SoundDevice device;
  CreateSoundForm(device);
  ASSERT_NE(qel_SoundForm, nullptr);
  if (!qel_SoundForm->EffectsOn()) qel_SoundForm->ToggleEffects();
  struct Case {
    uint16_t skill;
    uint8_t weather;
    const char* sound;
  };
  for (const Case& c :
       {Case{4157, 0, ""}, Case{4083, 8, "SOUND004"}, Case{4100, 8, "SOUND004"},
        Case{4117, 8, "SOUND004"}, Case{4093, 7, "LIGHTEN"}, Case{4109, 7, "LIGHTEN"},
        Case{4118, 9, "SOUND002"}, Case{4090, 0, "AMMU08"}, Case{4098, 0, ""}}) {
    SCOPED_TRACE(c.skill);
    FreeWeatherManager();
    LastEffectName.clear();
    qel_NowTime += 1000;  // past the sound's repeat guard
    Send(Bytes().u8(24).u32(kOther).u16(c.skill).u16(1).u16(2).u16(3).u16(4));
    EXPECT_EQ(LastEffectName, c.sound);
    if (c.weather == 0) {
      EXPECT_EQ(qel_Weather, nullptr);
      continue;
    }
    ASSERT_NE(qel_Weather, nullptr);
    EXPECT_EQ(qel_Weather->FKind, c.weather);
    EXPECT_EQ(Zarn().FFlashTime, qel_NowTime);
  }
  // The same sound again within its guard time is not played again.
  LastEffectName.clear();
  Send(Bytes().u8(24).u32(kOther).u16(4090).u16(1).u16(2).u16(3).u16(4));
  EXPECT_EQ(LastEffectName, "AMMU08");
  FreeSoundForm();
  plat::SetAudioPulledByHand(false);
}

// Placing at once (sub-code 34): the unit's cell, its pixel point and walk
// end on the cell's figure point; the own hero also clears every marked
// cell and brings the camera to itself.
TEST_F(HeroUnitMessages, PlacingAtOnceSetsTheUnitOnItsCellAndTheOwnHeroClearsTheMarks) {
  Creature(4, 50001, 30, 31);
  Send(Bytes().u8(34).u32(static_cast<uint32_t>(FieldId(4, 50001))).u16(35).u16(36));
  Send(Bytes().u8(34).u32(kOther).u16(44).u16(45));
  for (const auto& [u, m, n] : {std::tuple<Human*, int, int>{&Field(4), 35, 36},
                                std::tuple<Human*, int, int>{&Hero(1), 44, 45}}) {
    EXPECT_EQ(u->CellMajor, m);
    EXPECT_EQ(u->CellMinor, n);
    EXPECT_EQ(u->PixelX, PointX(m, n));
    EXPECT_EQ(u->PixelY, PointY(m, n));
    EXPECT_EQ(u->DrawX, PointX(m, n));
    EXPECT_EQ(u->DrawY, PointY(m, n));
  }
  EXPECT_EQ(F().Presence(30, 31, 2), 0);
  EXPECT_EQ(F().Presence(35, 36, 2), 99);
  EXPECT_EQ(F().Presence(44, 45, 2), 99);
  // Another hero's placing leaves the marks; the own hero's clears them.
  F().Cell(10, 10).AreaMark = 1;
  F().Cell(59, 2).AreaMark = 1;
  EXPECT_EQ(F().Cell(10, 10).AreaMark, 1);
  Send(Bytes().u8(34).u32(kOwnId).u16(25).u16(26));
  EXPECT_EQ(Hero(0).CellMajor, 25);
  EXPECT_EQ(F().Cell(10, 10).AreaMark, 0);
  EXPECT_EQ(F().Cell(59, 2).AreaMark, 0);
  EXPECT_EQ(F().FScrollShift[2], PointX(25, 26) + 81 - 400 + F().FViewX);
  // A cell word of 256 places nothing.
  Send(Bytes().u8(34).u32(kOther).u16(256).u16(1));
  EXPECT_EQ(Hero(1).CellMajor, 44);
}

// Removal (sub-code 30): the unit's presence and its team marker go, the
// slot is emptied and dead; an id without a unit changes nothing.
TEST_F(HeroUnitMessages, ARemovedUnitLeavesItsCellAndItsMarker) {
  Creature(4, 50001, 30, 31);
  Send(Move(kOther, 40, 41, 40, 42));
  ASSERT_EQ(Hud().FTeamMarkers[0].FPlayerId, kOther);
  Send(Bytes().u8(30).u32(12345));
  EXPECT_EQ(Hero(1).Active, 1);
  Send(Bytes().u8(30).u32(kOther));
  Send(Bytes().u8(30).u32(static_cast<uint32_t>(FieldId(4, 50001))));
  for (const Human* u : {&Hero(1), &Field(4)}) {
    EXPECT_EQ(u->Active, 0);
    EXPECT_EQ(u->ID, 0);
    EXPECT_EQ(u->Kind, 0);
    EXPECT_EQ(u->Life, 0);
    EXPECT_EQ(u->Dead, 1);
    EXPECT_EQ(u->ZoneObject, -1) << "no owner";
    EXPECT_EQ(u->CellMajor, 0);
  }
  EXPECT_EQ(F().Presence(40, 42, 2), 0);
  EXPECT_EQ(F().Presence(30, 31, 2), 0);
  EXPECT_EQ(Hud().FTeamMarkers[0].FPlayerId, 0);
}

// "Miss" floats over the unit, 110 right of and 12 above its pixel point.
TEST_F(HeroUnitMessages, MissFloatsOverTheUnitAtItsOffset) {
  Creature(4, 50001, 30, 31);
  for (const auto& [id, u] : {std::pair<int32_t, Human*>{FieldId(4, 50001), &Field(4)},
                              std::pair<int32_t, Human*>{kOther, &Hero(1)}}) {
    Send(Bytes().u8(45).u32(static_cast<uint32_t>(id)));
    EXPECT_EQ(u->FloatText1.Text(), "Miss");
    EXPECT_EQ(u->FloatText1Step, 1);
    EXPECT_EQ(u->FloatText1X, u->PixelX + 110);
    EXPECT_EQ(u->FloatText1Y, u->PixelY - 12);
  }
}

// The shop cells of each map, at the corners of their ranges and just
// outside them.
class HeroShopCells : public HeroUnitMessages {
 protected:
  void SetUp() override {
    HeroUnitMessages::SetUp();
    plat::CreateDir(dir_.str() + "dat");
    for (const char* name : {"dthing", "dthing2", "dthing3", "dthing4", "dthing5", "dthing6"})
      Goods(std::string("dat\\") + name + ".tbl", 0);
  }
  // A whole goods table whose first record is the item `code`.
  void Goods(const std::string& file, uint16_t code) {
    std::string t(kDotaGoodsFileBytes, '\0');
    std::string rec;
    lebytes::PutU16(rec, code);
    t.replace(0, rec.size(), rec);
    ASSERT_TRUE(plat::WriteWholeFile(plat::ResolvePath(dir_.str() + file), t));
  }
  bool Opens(uint16_t major, uint16_t minor) {
    Send(Move(kOwnId, 0, 0, major, minor));
    const bool open = qel_DotaStore != nullptr;
    if (qel_DotaStore) qel_DotaStore->CloseClick();
    return open;
  }
};

TEST_F(HeroShopCells, EachMapsShopCellsOpenTheShopAndNoOtherCellDoes) {
  struct Row {
    uint16_t map;
    int majorLo, majorHi, minorLo, minorHi;
  };
  for (const Row& r :
       {Row{17001, 73, 74, 43, 45}, Row{17129, 71, 74, 72, 72}, Row{17129, 71, 75, 52, 52},
        Row{17128, 37, 41, 51, 51}, Row{17128, 37, 41, 75, 75}, Row{17339, 78, 82, 43, 44},
        Row{17341, 80, 84, 42, 43}}) {
    SCOPED_TRACE(r.map);
    Enter(r.map);
    for (int m : {r.majorLo, r.majorHi})
      for (int n : {r.minorLo, r.minorHi})
        EXPECT_TRUE(Opens(static_cast<uint16_t>(m), static_cast<uint16_t>(n))) << m << "," << n;
    EXPECT_FALSE(Opens(static_cast<uint16_t>(r.majorLo - 1), static_cast<uint16_t>(r.minorLo)));
    EXPECT_FALSE(Opens(static_cast<uint16_t>(r.majorHi + 1), static_cast<uint16_t>(r.minorHi)));
    EXPECT_FALSE(Opens(static_cast<uint16_t>(r.majorLo), static_cast<uint16_t>(r.minorLo - 1)));
    EXPECT_FALSE(Opens(static_cast<uint16_t>(r.majorHi), static_cast<uint16_t>(r.minorHi + 1)));
  }
  // Another player on a shop cell opens nothing.
  Enter(17001);
  Send(Move(kOther, 0, 0, 73, 43));
  EXPECT_EQ(qel_DotaStore, nullptr);
}

// Map 17128: the cells of minor 51 open the shop of kind 3, those of minor
// 75 kind 4, each with its own goods. A second shop cell while the shop is
// up shows the same shop.
TEST_F(HeroShopCells, AShopAlreadyUpIsShownAgainWhateverTheCellsKind) {
  Goods(DotaGoodsFile(17128, 3), 1111);
  Goods(DotaGoodsFile(17128, 4), 2222);
  Enter(17128);
  ASSERT_NE(dosk_Warkind_19_Form1, nullptr);
  Hud().FCommandMode = 1;
  Send(Move(kOwnId, 37, 50, 37, 51));
  ASSERT_NE(qel_DotaStore, nullptr);
  EXPECT_EQ(qel_DotaStore->FGoods.at(0).Code, 1111);
  EXPECT_EQ(Hud().FCommandMode, 2);
  Send(Move(kOwnId, 37, 74, 37, 75));
  ASSERT_NE(qel_DotaStore, nullptr);
  EXPECT_EQ(qel_DotaStore->FGoods.at(0).Code, 1111);
  EXPECT_TRUE(qel_DotaStore->Visible);
  qel_DotaStore->CloseClick();
  Send(Move(kOwnId, 37, 74, 37, 75));
  ASSERT_NE(qel_DotaStore, nullptr);
  EXPECT_EQ(qel_DotaStore->FGoods.at(0).Code, 2222);
}

}  // namespace
