// The battle as it is played: gauges and action playback on a stepped
// clock, the mouse on the buttons and the field, the orders a click sends,
// and the own unit's pick-up on arrival.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "battle/battle_rules_fixture.h"
#include "battle/battle_test_fixture.h"
#include "handlers/game_stage_fixture.h"
#include "net/battle_wire.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "tests/support/test_items.h"
#include "scene/scene_ctrl.h"
#include "gui/qel_menu_handler.h"
#include "world/man/man_manager.h"
#include "windows/items/item_form.h"
#include "windows/items/item_slots.h"
#include "windows/items/item_use.h"
#include "world/role/role.h"

namespace {

using battletest::LayOutSquareField;
using battletest::SteppedTick;

class BattlePlayTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_Commute->FConnected = true;
    EnterOnField(12, 1536, 1200, 5, 5);
    Sent();
  }
  // A battle entered on a square field of side n cells, the own unit
  // standing on (major, minor) with its action granted.
  void EnterOnField(int n, int32_t width, int32_t height, int major, int minor) {
    Zarn().EnterBattle();
    Zarn().FUnitsPending = false;
    LayOutSquareField(F(), n, width, height);
    Human& own = Own();
    own.Active = 1;
    own.Side = 1;
    own.ActionDone = 1;
    own.ActionGranted = 1;
    F().PlaceUnitOnCell(own, major, minor, false);
    F().FSide1Count = 1;
    F().FBattleType = 1;
  }
  void TearDown() override {
    qel_Commute->FConnected = false;
    Zarn().LeaveBattle();
    GameStageFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& Own() { return F().FSide1Units[0]; }
  // The codes of the orders sent since the last call.
  std::vector<int> SentCodes() {
    std::vector<int> out;
    for (const std::string& b : Sent()) out.push_back(static_cast<uint8_t>(b[0]));
    return out;
  }
  // The screen point of a cell's centre.
  std::pair<int32_t, int32_t> At(int major, int minor) {
    const BattleCell& c = F().Cell(major, minor);
    return {c.ScreenX + 48, c.ScreenY + 16};
  }
  SteppedTick tick_;
};

TEST_F(BattlePlayTest, GaugesFillByTimeAndState) {
  struct Case {
    const char* what;
    bool own;
    int32_t speed;
    int status;  // index set to 1, 0 none
    uint8_t actionState;
    uint32_t ms;
    int gauge;
    int32_t carry;
  } cases[] = {
      {"own, speed 50, 160 ms", true, 50, 0, 0, 160, 3, 10},
      {"side 2 loses the rest", false, 50, 0, 0, 160, 3, 0},
      {"sealed own: 1460 ms are not enough", true, 60, 6, 0, 1460, 0, 0},
      {"sealed own: 1461 ms give a point", true, 60, 6, 0, 1461, 1, 21},
      {"acting units stop at 34", true, 10, 0, 3, 2000, 34, 0},
      {"speed 0 never fills", true, 0, 0, 0, 5000, 0, 0},
      {"a negative speed never fills", false, -5, 0, 0, 5000, 0, 0},
  };
  for (const Case& c : cases) {
    Human& u = c.own ? Own() : F().FSide2Units[0];
    u.Active = 1;
    u.Gauge = 0;
    u.GaugeCarry = 0;
    u.Speed = c.speed;
    u.ActionState = c.actionState;
    for (int16_t& s : u.Status) s = 0;
    if (c.status) u.Status[c.status] = 1;
    F().FSide2Count = 1;
    u.Timer->Reset();
    tick_.Step(c.ms);
    F().FillGauges();
    EXPECT_EQ(u.Gauge, c.gauge) << c.what;
    EXPECT_EQ(u.GaugeCarry, c.carry) << c.what;
    u.Active = 0;
    Own().Active = 1;
  }
}

// Automatic qi gathering makes the slowdown 1 whatever the states, but only
// while the own unit is the own character.
TEST_F(BattlePlayTest, AutomaticQiGatheringSpeedsOnlyTheOwnCharacter) {
  ASSERT_NE(qel_Role1, nullptr);
  const int32_t ownId = qel_Role1->FRoleId;
  F().FAutoQiGathering = 1;
  for (const bool ownCharacter : {true, false}) {
    Human& u = Own();
    u.Kind = ownCharacter ? ownId : ownId + 1;
    u.Active = 1;
    u.Gauge = 0;
    u.GaugeCarry = 0;
    u.Speed = 60;
    for (int16_t& st : u.Status) st = 0;
    u.Status[6] = 1;  // sealed: 1400 otherwise
    u.Timer->Reset();
    tick_.Step(610);
    F().FillGauges();
    EXPECT_EQ(u.Gauge, ownCharacter ? 10 : 0) << ownCharacter;
  }
  Own().Kind = ownId;
}

// On the cross-server link the own unit's name is his home server's short
// name (six bytes, never half a character), a blank and his name, cut to
// 20 bytes; on the home link it is his name alone.
TEST_F(BattlePlayTest, TheOwnUnitCarriesItsHomeServerOnTheCrossServerLink) {
  Tqel_Man* man = OwnMan();
  ASSERT_NE(man, nullptr);
  ASSERT_NE(qel_Role1, nullptr);
  const std::string name = qel_Role1->GetName();
  man->FServerName = plat::Utf8ToGbk("长安一区");
  F().InitOwnUnit();
  EXPECT_EQ(Own().ShortName.Text(), name);
  qel_Commute->FCrossServer = true;
  F().InitOwnUnit();
  qel_Commute->FCrossServer = false;
  EXPECT_EQ(Own().ShortName.Text(), (plat::Utf8ToGbk("长安一") + " " + name).substr(0, 20));
}

TEST_F(BattlePlayTest, PlaybackRunsPhasesAndReportsTheArtsHit) {
  Human& own = Own();
  own.ActionState = 3;
  own.ActionPhase = 1;
  own.ActionCode = 100001;
  F().FTimers[2].Reset();
  tick_.Step(400);
  F().PlayActions(false);
  EXPECT_EQ(own.ActionCounter, 5);
  EXPECT_EQ(F().FMaxFrameSkip, 5);
  EXPECT_TRUE(SentCodes().empty());
  tick_.Step(300);  // 4 frames more: past 8
  F().PlayActions(false);
  EXPECT_EQ(own.ActionPhase, 2);
  EXPECT_EQ(own.ActionCounter, 0);
  EXPECT_EQ(own.ArtNameStep, 1);
  EXPECT_EQ(SentCodes(), std::vector<int>{battlewire::kOrderHit});
  // The server's hit moment plays the second half, then the action ends.
  own.ActionPhase = 3;
  for (int k = 0; k < 2; ++k) {
    tick_.Step(600);
    F().PlayActions(false);
  }
  EXPECT_EQ(own.ActionPhase, 0);
  EXPECT_EQ(own.ActionState, 0);
  EXPECT_EQ(own.ActionCode, 0);
  EXPECT_TRUE(SentCodes().empty()) << "one report per action";
  // Under 75 ms nothing plays unless forced.
  tick_.Step(50);
  own.ActionPhase = 1;
  F().PlayActions(false);
  EXPECT_EQ(own.ActionCounter, 0);
}

TEST_F(BattlePlayTest, ButtonsAreCirclesAndTheHoverIsReReadPast15Pixels) {
  TableStructure& b = F().FCommands[9];
  b.Enabled = 1;
  b.X = 100;
  b.Y = 100;
  F().MouseMove(124 + 24, 124);
  EXPECT_FALSE(F().IsMouseOnButton(9)) << "exactly 24 pixels off";
  F().MouseMove(124 + 23, 124);
  EXPECT_TRUE(F().IsMouseOnButton(9));
  F().FCurrentCommand.MenuLevel = 1;
  F().MouseMove(124, 124);
  EXPECT_EQ(F().FSelectedCommand, 9);

  F().FCurrentCommand.MenuLevel = 0;
  const auto [x, y] = At(5, 5);
  F().MouseMove(x, y);
  ASSERT_EQ(F().FHoverMajor, 5);
  ASSERT_EQ(F().FHoverMinor, 5);
  F().MouseMove(x + 15, y + 15);
  F().FHoverMajor = 1;  // a re-read would put it back
  F().MouseMove(x + 15, y - 15);
  EXPECT_EQ(F().FHoverMajor, 1) << "within 15 pixels nothing is re-read";
  F().MouseMove(x + 16, y);
  EXPECT_EQ(F().FHoverMajor, 5);
}

TEST_F(BattlePlayTest, ADraggedButtonStaysAboveTheFloorAndReleasesCheckTheOutcome) {
  TableStructure& b = F().FCommands[2];
  b.Enabled = 1;
  b.X = 200;
  b.Y = 200;
  F().FCurrentCommand.Enabled = 1;
  F().FCurrentCommand.MenuLevel = 1;
  F().MouseMove(224, 224);
  F().MouseClick(224, 224, 1);
  ASSERT_EQ(F().FDragging, 1);
  F().MouseMove(300, 400);
  EXPECT_EQ(b.X, 276);
  EXPECT_EQ(b.Y, 376);
  F().MouseMove(320, 520);
  EXPECT_EQ(b.Y, 376) << "not below y 500";
  F().FBattleType = 7;
  F().FCheckOutcome = 0;
  F().MouseUp();
  EXPECT_EQ(F().FDragging, 0);
  EXPECT_EQ(F().FCheckOutcome, 0) << "battle type 7 does not check";
  F().FBattleType = 1;
  F().MouseUp();
  EXPECT_EQ(F().FCheckOutcome, 1);
}

TEST_F(BattlePlayTest, AClickOnAMoveCellWalksThereAndOrdersTheMove) {
  Human& own = Own();
  own.MoveRange = 3;
  own.Gauge = 35;
  F().FActiveCommand = 1;
  F().RemarkCommandArea();
  ASSERT_EQ(F().Cell(5, 7).MoveMark, 1);
  ASSERT_EQ(F().Cell(5, 5).MoveMark, 0) << "the own cell";
  // A click while the gauge is not full does nothing.
  own.Gauge = 10;
  auto [x, y] = At(5, 7);
  F().MouseMove(x, y);
  F().MouseClick(x, y, 0);
  F().MouseUp();
  EXPECT_TRUE(SentCodes().empty());
  own.Gauge = 35;
  F().MouseClick(x, y, 0);
  F().MouseUp();
  EXPECT_EQ(own.CellMinor, 7) << "the cell changes at once";
  EXPECT_EQ(own.ActionState, 1);
  EXPECT_EQ(own.Gauge, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), battlewire::kOrderOwnMove);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][7]), 5);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][8]), 7);
  // The picture walks there over the steps and arrives.
  for (int i = 0; i < 30 && !own.ActionDone; ++i) F().Step();
  EXPECT_EQ(own.ActionDone, 1);
  EXPECT_EQ(own.ActionState, 0);
  EXPECT_EQ(own.PixelX, F().Cell(5, 7).ScreenX - 81 - F().FViewX);
}

// The wolf has fallen and the result bar stands at the top: a press on it,
// as the window manager routes it on the battle screen, ends the battle
// quickly and orders no move, though the own gauge is full. Pressed before
// the outcome is a second old, the report waits for that second.
TEST_F(BattlePlayTest, APressOnTheResultBarReportsTheOutcomeAndMovesNoOne) {
  ASSERT_NE(qel_MenuHandler, nullptr);
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  Human& own = Own();
  own.Gauge = 35;
  Human& wolf = F().FSide2Units[0];
  wolf.Active = 1;
  wolf.Side = 2;
  F().PlaceUnitOnCell(wolf, 11, 5, false);
  F().FSide2Count = 1;
  F().MergeUnitLists();
  F().CountSides();
  tick_.Step(6000);  // the fight's first seconds are over
  wolf.Life = 0;
  F().MarkUnitDead(0, 2);
  F().MergeUnitLists();
  F().EvaluateOutcome();
  ASSERT_EQ(F().FResultCode, 22);
  Sent();
  const auto press = [] {
    qel_MenuHandler->MouseMove(0, 400, 12);
    qel_MenuHandler->MouseDown(0, 0, 400, 12);
    qel_MenuHandler->MouseUp(0, 0, 400, 12);
  };
  press();
  EXPECT_EQ(F().FQuickEnd, 1);
  EXPECT_EQ(F().FResultCode, 222) << "a quick end, not reported within its first second";
  EXPECT_TRUE(SentCodes().empty());
  tick_.Step(1001);
  press();
  EXPECT_EQ(F().FResultCode, 1222);
  EXPECT_EQ(SentCodes(), std::vector<int>{229});
  EXPECT_EQ(std::make_pair(int{own.CellMajor}, int{own.CellMinor}), std::make_pair(5, 5));
  qel_SceneCtrl->FSceneKind = kSceneKindWorld;
}

// The view origin while the own unit walks on a move command and then at
// the attack command, which centres the view on the own unit as far as the
// field lets it: on every frame the view stands where that centring puts
// it. Beside the field's edge, where no view centres the unit, it stands
// still; in the middle of a wide field it follows the unit. The buttons
// are clicked from the menu the frame opens once the gauge is full.
TEST_F(BattlePlayTest, TheViewStaysWhereCentringTheWalkingUnitPutsIt) {
  struct Case {
    const char* where;
    int32_t width, height;
    int major, minor;
    bool still;
  } cases[] = {
      {"beside the field's left edge", 1100, 700, 22, 14, true},
      {"in the middle of a wide field", 4000, 700, 20, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Zarn().LeaveBattle();
    EnterOnField(30, c.width, c.height, c.major, c.minor);
    Zarn().FFieldLoaded = true;
    Own().MoveRange = 3;
    // The set-up's buttons; move and attack as the player placed them.
    F().InitCommandTable();
    for (int b : {1, 2}) {
      F().FCommands[b].X = 520;
      F().FCommands[b].Y = 30 + 48 * (b - 1);
    }
    // Where centring the own unit puts the view, within the field.
    const auto centred = [this, &c] {
      return std::make_pair(
          std::clamp(400 - TZarn_Fight::kFigureOffsetX - Own().PixelX, 800 - c.width, 0),
          std::clamp(300 - TZarn_Fight::kFigureOffsetY - Own().PixelY, 565 - c.height, 0));
    };
    const auto frame = [this] {
      tick_.Step(20);
      Zarn().TickBattle();
    };
    const auto button = [this, &frame](int b) {
      Own().Gauge = 35;
      frame();
      ASSERT_EQ(F().FCurrentCommand.MenuLevel, 1) << "the menu is open";
      const int32_t x = F().FCommands[b].X + 24, y = F().FCommands[b].Y + 24;
      F().MouseMove(x, y);
      F().MouseClick(x, y, 0);
      F().MouseUp();
    };
    frame();  // the first step centres the view on the own unit
    const auto start = std::make_pair(F().FViewX, F().FViewY);
    ASSERT_EQ(start, centred());
    button(1);
    ASSERT_EQ(F().FActiveCommand, 1) << "move";
    const auto [x, y] = At(c.major, c.minor + 2);
    F().MouseMove(x, y);
    F().MouseClick(x, y, 0);
    F().MouseUp();
    ASSERT_EQ(Own().CellMinor, c.minor + 2);
    int frames = 0;
    for (; frames < 40 && !Own().ActionDone; ++frames) {
      frame();
      ASSERT_EQ(std::make_pair(F().FViewX, F().FViewY), centred()) << "frame " << frames;
      if (c.still) {
        ASSERT_EQ(std::make_pair(F().FViewX, F().FViewY), start) << "frame " << frames;
      }
    }
    ASSERT_EQ(Own().ActionDone, 1) << "arrived";
    ASSERT_GT(frames, 5) << "over several frames";
    if (!c.still) {
      EXPECT_EQ(F().FViewX, start.first - 96) << "followed two cells";
    }
    const auto walked = std::make_pair(F().FViewX, F().FViewY);
    button(2);
    EXPECT_EQ(F().FActiveCommand, 2) << "attack";
    frame();
    EXPECT_EQ(std::make_pair(F().FViewX, F().FViewY), walked) << "the attack's centring";
  }
}

TEST_F(BattlePlayTest, AClickOnAnAttackCellActsAndSendsTheAction) {
  Human& own = Own();
  own.Gauge = 35;
  F().FActiveCommand = 17;
  F().FCurrentCommand.Chosen[2] = 2;
  F().Cell(5, 6).AttackMark = 1;
  auto [x, y] = At(5, 6);
  F().MouseMove(x, y);
  // A walking own unit starts no action.
  own.ActionState = 1;
  F().MouseClick(x, y, 0);
  EXPECT_TRUE(SentCodes().empty());
  own.ActionState = 0;
  F().MouseClick(x, y, 0);
  EXPECT_EQ(own.ActionState, 172) << "inner power, mode 2";
  EXPECT_EQ(own.TargetMajor, 5);
  EXPECT_EQ(own.TargetMinor, 6);
  EXPECT_EQ(own.ActionPhase, 1);
  EXPECT_EQ(SentCodes(), std::vector<int>{battlewire::kOrderAction});
  EXPECT_EQ(F().FActiveCommand, 0);
  EXPECT_EQ(own.Gauge, 0);
}

// The ice talisman (58179) right-clicked in the inventory during a battle:
// with the own gauge full it arms the spirit placing only for a member of
// sect type 36 who knows one of its arts at level 50 or more; anyone else
// is told he does not qualify and no command is armed.
TEST_F(BattlePlayTest, TheIceTalismanArmsItsPlacingOnlyForAQualifiedRole) {
  testsupport::TestItems items;
  ItemRecord& talisman = items.Add(58179);
  talisman.Kind = 30;
  talisman.StandardGrade = 100;
  qel_ItemCount = qel_ItemCodeIndex[58179];
  const struct {
    const char* what;
    uint16_t sect, art, level;
    bool armed;
  } cases[] = {
      {"sect 36 with 3607 at 50", 36, 3607, 50, true},
      {"sect 36 with 3616 at 80", 36, 3616, 80, true},
      {"sect 36 with 3607 at 49", 36, 3607, 49, false},
      {"another sect", 35, 3607, 50, false},
  };
  for (const auto& c : cases) {
    qel_Role1->ClearInventory();
    ASSERT_TRUE(qel_Role1->AddItem(58179, 0, 100, 0));
    qel_Role1->SetFactionId(c.sect);
    qel_Role1->FKongfu[4] = KongfuSlot{};
    qel_Role1->FKongfu[4].KongfuId = c.art;
    qel_Role1->FKongfu[4].Level = c.level;
    Own().Gauge = 35;
    F().FActiveCommand = 0;
    F().FPlacingItem = 0;
    qel_NoteForm->FNotices.clear();
    qel_ItemForm1->ClickTag = Tqel_Role::BagOfItem(58179);
    qel_ItemForm1->TabClicked();
    qel_ItemForm1->FCells[0]->RightMouseDown(0, 0, 0);
    EXPECT_EQ(F().FPlacingItem, c.armed ? 58179 : 0) << c.what;
    EXPECT_EQ(F().FActiveCommand, c.armed ? 5 : 0) << c.what;
    const std::vector<std::string> refused{plat::Utf8ToGbk("资格不符,无法使用")};
    EXPECT_EQ(Notices() == refused, !c.armed) << c.what;
  }
  qel_Role1->FKongfu[4] = KongfuSlot{};
  qel_Role1->SetFactionId(0);
  qel_Role1->ClearInventory();
}

TEST_F(BattlePlayTest, SpiritsArePlacedByRequestMinorFirst) {
  Human& own = Own();
  own.Gauge = 35;
  own.AmmoItem = 58027;
  own.AmmoValue = 12;
  own.AmmoGrade = 'A';
  F().FActiveCommand = 4;
  F().FPlacingItem = 58027;
  F().Cell(4, 6).AttackMark = 1;
  auto [x, y] = At(4, 6);
  F().MouseMove(x, y);
  F().MouseClick(x, y, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  const std::string expected = std::string("\x97\x2d") + "5802712A" + "\x06\x04";
  EXPECT_EQ(sent[0], expected) << "151 45, the text, then minor 6 and major 4";
  EXPECT_EQ(F().FPlacingItem, 0);
  EXPECT_EQ(F().FItemPlaced, 1);
  EXPECT_EQ(own.LastAmmo, 58027);
  EXPECT_EQ(own.AmmoItem, 0);
}

// The running shoes (the third named timer of the event family, 169/40)
// end after 120 s in a kind-13 battle off the arena maps, 30 s elsewhere,
// with their notice; a kind-13 hero then walks its record's range again,
// while a unit that is no hero keeps the range it had.
TEST_F(BattlePlayTest, TheRunningShoesEndAndAHeroWalksItsRangeAgain) {
  constexpr int32_t kWearer = 4242;
  AddMan(kWearer, "Ally");
  const struct {
    const char* what;
    uint8_t battleType;
    int32_t map;
    int32_t kind;
    uint32_t ms;
    uint8_t rangeAfter;
  } cases[] = {
      {"hero 2 of kind 13", 13, 9700, 58102, 120000, 4},
      {"no hero's kind", 13, 9700, 40001, 120000, 6},
      {"kind 13 on an arena map", 13, 9602, 58102, 30000, 4},
      {"kind 11 has no such heroes", 11, 9700, 58102, 30000, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    F().FBattleType = c.battleType;
    F().FBattleMap = c.map;
    std::string unit = testsupport::Bytes()
                           .u8(1)
                           .u8(0)
                           .u32(static_cast<uint32_t>(qel_Role1->FRoleId))
                           .u32(static_cast<uint32_t>(c.kind))
                           .u8(1)
                           .u32(800)
                           .u32(1000)
                           .u32(30)
                           .u8(5)
                           .u8(5)
                           .u8(1)
                           .u8(0)
                           .s;
    std::string name(1, '\x04');
    name += "Hero";
    name.resize(21, '\0');
    unit += name;
    unit += testsupport::Bytes().u8(6).u32(0).s;
    Dispatch(battlewire::kUnitData, unit);
    ASSERT_EQ(Own().MoveRange, 6);
    Dispatch(169, testsupport::Bytes().u8(40).u32(kWearer).u8(3).s);
    ASSERT_NE(F().FEffectTimers[3], nullptr);
    tick_.Step(c.ms - 1);
    F().Tick();
    EXPECT_EQ(Own().MoveRange, 6) << "the shoes still on";
    tick_.Step(1);
    F().Tick();
    EXPECT_EQ(F().FEffectTimers[3], nullptr);
    EXPECT_EQ(Own().MoveRange, c.rangeAfter);
    const std::vector<std::string> notices = Notices();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), plat::Utf8ToGbk("Ally使用不平衡慢跑鞋结束"));
  }
}

class BattlePickUpTest : public battletest::BattleRulesFixture {
 protected:
  void Arrive(uint16_t item) {
    Human& own = OwnUnit();
    F().PlaceUnitOnCell(own, 5, 5, false);
    F().Cell(5, 5).GroundItem = item;
    own.ActionDone = 0;
    F().UpdateOwnUnit();
  }
};

TEST_F(BattlePickUpTest, RefusalsGiveOneNoticeEach) {
  F().FBattleType = 5;
  F().FStructureLost = 1;
  Arrive(40421);
  EXPECT_EQ(Shown(), std::vector<std::string>{"胜败已定,无法捡拾虎符"});
  notices.Lines.clear();
  F().FBattleType = 12;
  F().FBattleMap = 9602;
  Arrive(58028);
  EXPECT_EQ(Shown(), std::vector<std::string>{"负重不足,无法捡拾"});
  notices.Lines.clear();
  F().FBattleMap = 9700;
  Arrive(58028);
  EXPECT_TRUE(Shown().empty()) << "spirits are ignored silently elsewhere";
}

class BattleItemTest : public battletest::BattleRulesFixture {};

TEST_F(BattleItemTest, ItemsArmTheirCommandOnlyWithAFullGauge) {
  Item(16001, 6).BattleValue = 1;  // a hidden weapon with an area of radius 1
  Item(20001, 18);                 // a medicine
  Human& own = OwnUnit();
  own.Gauge = 20;
  F().ArmShortcutItem(20001, 0, 0);
  EXPECT_EQ(F().FActiveCommand, 0) << "not while the gauge fills";
  EXPECT_EQ(own.AmmoItem, 0);
  own.Gauge = 35;
  F().ArmShortcutItem(20001, 3, 4);
  EXPECT_EQ(F().FActiveCommand, 6);
  EXPECT_EQ(own.ActionCode, 801001);
  EXPECT_EQ(own.AmmoValue, 3);
  EXPECT_GE(own.AttackRange, 2);
  F().ArmShortcutItem(16001, 0, 0);
  EXPECT_EQ(F().FActiveCommand, 4);
  EXPECT_EQ(own.ActionCode, 801401);
  EXPECT_GE(own.AttackRange, 3) << "a thrown item reaches at least 3 cells";
  EXPECT_EQ(own.AreaRadius, 1) << "the item's area byte";
  // An item of another kind keeps the armed command.
  Item(31001, 40);
  F().ArmShortcutItem(31001, 0, 0);
  EXPECT_EQ(F().FActiveCommand, 4);
}

// The item use in a battle arms its command with the role's skill of the
// kind as the art level: hidden weapons (basic skill 15), poison (9) and
// medicine (10).
TEST_F(BattleItemTest, AnArmedItemTakesTheRolesSkillOfItsKindAsItsArtLevel) {
  Item(16001, 6);   // a hidden weapon
  Item(20001, 18);  // a medicine
  Item(21001, 32);  // a poison
  role->FSpecialSkills[14].Level = 57;
  role->FSpecialSkills[8].Level = 23;
  role->FSpecialSkills[9].Level = 41;
  OwnUnit().Gauge = 35;
  const auto& use = ItemUseWorld().UseItemOrder;
  ASSERT_TRUE(use) << "the battle answers the item use";
  struct TCase {
    uint16_t item;
    int32_t code;
    uint16_t level;
  };
  for (const TCase& c : {TCase{16001, 801401, 57}, TCase{20001, 801001, 41},
                         TCase{21001, 800901, 23}}) {
    use(c.item, 0, 0);
    EXPECT_EQ(OwnUnit().ActionCode, c.code) << c.item;
    EXPECT_EQ(OwnUnit().ArtLevel, c.level) << c.item;
  }
}

TEST_F(BattleItemTest, TheGuardOnceTheExitEffectEndsAndTheUnitFollowsTheRole) {
  F().NoteBattleItemUse(48005);
  EXPECT_TRUE(Shown().empty());
  F().NoteBattleItemUse(48005);
  EXPECT_EQ(Shown(), std::vector<std::string>{"贴身护卫己经被召唤"});
  // An enemy still stands: the exit effect's code 6 is reported at once.
  Human& foe = F().FSide2Units[0];
  foe.Active = 1;
  foe.Side = 2;
  foe.Life = 10;
  F().FSide2Count = 1;
  F().MergeUnitLists();
  F().NoteBattleItemUse(48007);
  EXPECT_EQ(F().FExitEffectFrame, 1);
  F().FExitEffectFrame = 8;
  F().CheckExitEffect();
  EXPECT_EQ(F().FExitEffectFrame, 0);
  EXPECT_EQ(F().FResultCode, 1006);

  Human& own = OwnUnit();
  own.InnerPower = 100;
  role->FInnerPower = 150;
  F().SyncOwnLife();
  EXPECT_EQ(own.InnerPower, 150);
  EXPECT_EQ(own.BlinkB, 1);
  role->FInnerPower = 200;
  F().SyncOwnLife();
  EXPECT_EQ(own.InnerPower, 150) << "the second rise waits for the blink";

  role->FStatus[10] = 5;  // confusion
  own.Gauge = 10;
  F().SyncOwnStatus();
  EXPECT_EQ(F().FAutoMode, 0);
  EXPECT_EQ(F().FStatusChanged, 1) << "tried again at the next step";
  own.Gauge = 35;
  F().SyncOwnStatus();
  EXPECT_EQ(F().FAutoMode, 1);
  EXPECT_EQ(own.Side, 3);
  EXPECT_EQ(own.OwnSideSaved, 1);
  EXPECT_EQ(own.OrderKind, 0) << "the auto order's kind is cleared behind it";
}

}  // namespace
