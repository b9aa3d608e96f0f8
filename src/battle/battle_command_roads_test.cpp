// Battle commands reached the way the running client reaches them: the
// server's messages through the stage's dispatcher, the player's buttons
// through the battle state's command runner, the mouse through the window
// manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_test_fixture.h"
#include "battle/zarn.h"
#include "battle/zarn_fight.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class BattleCommandRoads : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    Zarn().EnterBattle();
    ASSERT_NE(ZarnFight, nullptr);
    Zarn().FUnitsPending = false;
    battletest::LayOutSquareField(F(), 12);
    Human& own = Own();
    own.Active = 1;
    own.ID = own.Kind = qel_Role1->FRoleId;
    own.Side = 1;
    own.ActionDone = 1;
    F().PlaceUnitOnCell(own, 5, 5, false);
    F().FSide1Count = 1;
    Sent();
  }
  void TearDown() override {
    if (qel_SceneCtrl) qel_SceneCtrl->FSceneKind = kSceneKindWorld;
    FreeBattleState();
    GameStageFixture::TearDown();
  }
  TZarn_Fight& F() { return *ZarnFight; }
  Human& Own() { return F().FSide1Units[0]; }
  // A button run as the view runs it, with the action the server granted.
  void Run(int command) {
    Own().ActionGranted = 1;
    F().FSelectedCommand = static_cast<uint8_t>(command);
    F().RunCommand(true);
  }
  size_t CountNotice(const char* utf8) const {
    const std::vector<std::string> all = Notices();
    return static_cast<size_t>(std::count(all.begin(), all.end(), plat::Utf8ToGbk(utf8)));
  }
};

// The attribute weapon's moves: the server's mark of the own character
// (activity sub-code 79) says a move's effect runs; while it runs the move
// is refused and the weapon cannot be taken off; sub-code 85 ends it.
TEST_F(BattleCommandRoads, TheServersMarkHoldsTheWeaponMoveUntilItIsCleared) {
  const int32_t id = qel_Role1->FRoleId;
  qel_Role1->FWorn[6] = WornEntry{11180, 0, 0, 0};
  const std::string move1{'\x31', '\x73', '\x01'};
  const std::string move2{'\x31', '\x73', '\x02'};
  Run(31);
  EXPECT_EQ(Sent(), std::vector<std::string>{move2}) << "no effect runs yet";

  Dispatch(50, Bytes().u8(79).u32(static_cast<uint32_t>(id)).u8(2).u16(0).u32(0).u16(0).s);
  EXPECT_EQ(F().FEffectRunning[2], 1);
  Run(31);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(CountNotice("功效尚未结束无法使用"), 1u);
  Run(30);
  EXPECT_EQ(Sent(), std::vector<std::string>{move1}) << "only the marked move waits";
  qel_Role1->RequestUnequip(6);
  EXPECT_EQ(CountNotice("属性武器效果尚未结束,无法卸下此装备"), 1u);
  EXPECT_EQ(qel_Role1->FWorn[6].ItemCode, 11180);

  // Mode 0 clears only the unit's mark; mode 1 the own one too.
  Dispatch(50, Bytes().u8(85).u32(static_cast<uint32_t>(id)).u8(2).u8(0).s);
  EXPECT_EQ(F().FEffectRunning[2], 1);
  Dispatch(50, Bytes().u8(85).u32(static_cast<uint32_t>(id)).u8(2).u8(1).s);
  EXPECT_EQ(F().FEffectRunning[2], 0);
  Run(31);
  EXPECT_EQ(Sent(), std::vector<std::string>{move2});
  EXPECT_EQ(CountNotice("功效尚未结束无法使用"), 1u);
}

// A right click on the battle screen drops the armed move and its marks; a
// piece of the zone that the marks had made see-through is solid again.
TEST_F(BattleCommandRoads, ARightClickMakesTheZonesPiecesSolidAgain) {
  ASSERT_NE(qel_MenuHandler, nullptr);
  ASSERT_NE(qel_SceneCtrl, nullptr);
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  F().FBattleType = 5;
  Human& own = Own();
  own.Gauge = 35;
  own.MoveRange = 8;
  ZoneObject& wall = F().FZoneObjects[0];
  wall.PieceKind = 1;
  wall.Kind = 45001;
  wall.AnchorMajor = 7;
  wall.AnchorMinor = 6;
  F().FZoneObjectCount = 1;
  Run(1);
  ASSERT_EQ(F().FActiveCommand, 1);
  ASSERT_NE(F().Cell(7, 6).MoveMark, 0);
  F().UpdateTranslucentObjects();
  ASSERT_EQ(wall.Translucent, 1);

  qel_MenuHandler->MouseMove(0, 400, 300);
  qel_MenuHandler->MouseDown(1, 0, 400, 300);
  qel_MenuHandler->MouseUp(1, 0, 400, 300);
  EXPECT_EQ(F().FActiveCommand, 0);
  EXPECT_EQ(F().Cell(7, 6).MoveMark, 0);
  EXPECT_EQ(wall.Translucent, 0);
}

// The ram of battle type 15 strikes a zone piece next to the own unit; the
// blow shows at the piece's anchor.
TEST_F(BattleCommandRoads, TheRamStrikesTheZonePieceNextToTheOwnUnit) {
  ASSERT_NE(qel_MenuHandler, nullptr);
  ASSERT_NE(qel_SceneCtrl, nullptr);
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  F().FBattleType = 15;
  Own().Gauge = 35;
  ZoneObject& gate = F().FZoneObjects[0];
  gate.PieceKind = 1;
  gate.Kind = 45003;
  gate.AnchorMajor = 7;
  gate.AnchorMinor = 6;
  gate.Width = 2;
  gate.Depth = 2;  // cells (6..7, 5..6)
  F().FZoneObjectCount = 1;
  Run(2);
  ASSERT_EQ(F().FActiveCommand, 2);
  Sent();
  const BattleCell& c = F().Cell(6, 5);
  const int32_t x = c.ScreenX + 48, y = c.ScreenY + 16;
  qel_MenuHandler->MouseMove(0, x, y);
  qel_MenuHandler->MouseDown(0, 0, x, y);
  qel_MenuHandler->MouseUp(0, 0, x, y);
  EXPECT_EQ(Own().ActionCode, 800901);
  EXPECT_EQ(Own().TargetMajor, 6);
  EXPECT_EQ(Own().TargetMinor, 5);
  EXPECT_EQ(Own().ActionMajor, 7) << "the piece's anchor";
  EXPECT_EQ(Own().ActionMinor, 6);
  std::vector<int> codes;
  for (const std::string& b : Sent()) codes.push_back(static_cast<uint8_t>(b[0]));
  EXPECT_EQ(std::count(codes.begin(), codes.end(), 215), 1);
}

}  // namespace
