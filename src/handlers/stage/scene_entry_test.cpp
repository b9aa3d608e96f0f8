// The own character entering a map, and the game clock's day value, on a
// game stage.
#include "handlers/stage/scene_entry.h"

#include <algorithm>
#include <utility>

#include "features/economy/mall/shark_race.h"
#include "features/events/war_roster.h"
#include "gui/qel_menu_handler.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/house_floor_host.h"
#include "scene/scene_ctrl.h"
#include "world/map_view/map_ctrl.h"
#include "windows/chat/chat_channels.h"
#include "windows/command/command_form.h"
#include "windows/hud/control_form.h"
#include "windows/hud/info_form.h"
#include "windows/hud/info_form2.h"
#include "windows/items/item_form.h"
#include "windows/chat/note_form2.h"
#include "windows/hud/sys_form.h"
#include "world/role/effect_manager.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"

namespace {

using testsupport::Bytes;
using testsupport::Hex;

class MapEntryMessageTest : public GameStageFixture {
 protected:
  void Enter(uint16_t map, uint16_t x, uint16_t y, uint8_t dir) {
    Dispatch(8, Bytes().u16(map).u16(x).u16(y).u8(dir).s);
  }
};

TEST_F(MapEntryMessageTest, TheHeroBattleTakesTheControlBarsPlaceUntilAnotherMap) {
  ASSERT_NE(qel_ControlForm, nullptr);
  ASSERT_NE(qel_ChannelPop, nullptr);
  ASSERT_NE(qel_NoteForm2, nullptr);
  // The sect-war grounds close the player's own windows as well.
  const std::vector<Tqel_GrBasic*> own = {qel_InfoForm1, qel_InfoForm21, qel_CommandForm,
                                          qel_SysForm1, qel_ItemForm1};
  for (Tqel_GrBasic* w : own) {
    ASSERT_NE(w, nullptr);
    w->SetVisible(true);
  }
  Enter(17050, 320, 240, 2);
  EXPECT_FALSE(qel_ControlForm->Visible);
  EXPECT_FALSE(qel_NoteForm2->Visible);
  EXPECT_EQ(qel_ChannelPop->Left, 510);
  for (Tqel_GrBasic* w : own) {
    EXPECT_FALSE(w->Visible);
    w->SetVisible(true);
  }
  SectWarRoster[3].RoleId = 99;
  Enter(17339, 320, 240, 2);
  EXPECT_EQ(SectWarIndex(99), 3);  // kept inside the mode
  for (Tqel_GrBasic* w : own) EXPECT_TRUE(w->Visible) << "only the sect-war grounds close them";
  Enter(1000, 400, 300, 5);
  EXPECT_TRUE(qel_ControlForm->Visible);
  EXPECT_TRUE(qel_NoteForm2->Visible);
  EXPECT_EQ(qel_ChannelPop->Left, 160);
  EXPECT_EQ(SectWarIndex(99), -1);
  // The box folded away by the bar's box button stays folded.
  qel_ControlForm->FBoxState = 1;
  Enter(1000, 400, 300, 5);
  EXPECT_FALSE(qel_NoteForm2->Visible);
  qel_ControlForm->FBoxState = 0;
  for (uint16_t map : {17001, 17005, 17011, 17090, 17128, 17164, 17175, 17316, 17341})
    EXPECT_TRUE(IsWarkind19Map(map)) << map;
  for (uint16_t map : {17000, 17006, 17010, 17091, 17173, 17334, 17342})
    EXPECT_FALSE(IsWarkind19Map(map)) << map;
}

TEST_F(MapEntryMessageTest, TheOwnManStandsOnTheNewMapAndTheHoverIsForgotten) {
  Tqel_Man* other = AddMan(5000, "Wu");
  ASSERT_NE(other, nullptr);
  qel_MenuHandler->PrevHovered = other;
  qel_NowTime += 1234;
  Enter(1000, 400, 300, 5);
  const Tqel_Man& own = *qel_Mans->MyRole;
  EXPECT_EQ(own.GetX(), 400);
  EXPECT_EQ(own.GetY(), 300);
  EXPECT_EQ(own.NowMap, 1000);
  EXPECT_EQ(own.FDir, 5);
  EXPECT_EQ(qel_Mans->IndexOfMan(5000), -1);
  EXPECT_EQ(qel_MenuHandler->PrevHovered, nullptr);
  EXPECT_EQ(qel_MenuHandler->SceneEnterTick, qel_NowTime);
  EXPECT_TRUE(stage_->FSceneEntered);
  // A body cut short changes nothing.
  EXPECT_THROW(Dispatch(8, Bytes().u16(2000).u16(1).u16(1).s), ERangeError);
  EXPECT_EQ(qel_Mans->MyRole->NowMap, 1000);
}

// Message 30 too short for its fields (or with more items than the bags
// hold) raises before the stage is left: the game goes on as it was. The
// whole body leaves the game stage, as a second entry does.
TEST_F(MapEntryMessageTest, AnEnterMessageTooShortForItsFieldsKeepsTheGameStage) {
  const size_t whole = 4 + 2 + 45 + kEnterRecordSize + kAttributeBlockSize + kEnterWorldTailSize;
  std::string threeItems = Bytes().u32(1).u16(3).s + std::string(5 * 3 + whole - 6, '\0');
  const std::string cuts[] = {
      std::string(),
      std::string(5, '\0'),
      std::string(whole - 1, '\0'),
      threeItems.substr(0, threeItems.size() - 1),
      Bytes().u32(1).u16(516).s + std::string(5 * 516 + whole, '\0'),
  };
  for (const std::string& body : cuts) {
    EXPECT_THROW(Dispatch(30, body), ERangeError) << body.size();
    EXPECT_EQ(stage_->Stage(), kStageGame) << body.size();
    ASSERT_NE(qel_Mans, nullptr);
  }
  Dispatch(30, std::string(whole, '\0'));
  EXPECT_EQ(stage_->Stage(), kStageExit);
}

TEST_F(MapEntryMessageTest, TheAlchemyMapTellsTheServerAndABattleIsLeft) {
  qel_SceneCtrl->FSceneKind = kSceneKindBattle;
  Enter(66, 100, 100, 0);
  EXPECT_NE(qel_SceneCtrl->FSceneKind, kSceneKindBattle);
  std::vector<std::string> alchemy;
  for (const std::string& b : Sent())
    if (static_cast<uint8_t>(b[0]) == 160) alchemy.push_back(Hex(b));
  EXPECT_EQ(alchemy, std::vector<std::string>{"A0 19"});
}

// Entering the race map lines the role up at the start: the race place
// takes ground clicks (a walk there goes as the race's own move request),
// the race is not yet run and its markers start at the first checkpoint.
// Any other map ends the race state, a sprint included.
TEST_F(MapEntryMessageTest, TheRaceMapLinesTheRoleUpAndAnyOtherMapEndsTheRace) {
  const auto raceMoves = [this] {
    size_t n = 0;
    for (const std::string& b : Sent())
      if (b.size() > 1 && static_cast<uint8_t>(b[0]) == 155 && b[1] == 45) ++n;
    return n;
  };
  qel_Role1->FRaceStarted = 1;  // a race run before, never ended
  qel_Role1->FRaceCheckpoint = 9;
  Enter(6457, 400, 400, 0);
  EXPECT_EQ(qel_Role1->FRaceJoined, 1);
  EXPECT_EQ(qel_Role1->FRaceStarted, 0);
  EXPECT_EQ(qel_Role1->FRaceCheckpoint, 1);
  Sent();
  stage_->WalkTo(480, 400);
  EXPECT_EQ(raceMoves(), 1u);
  qel_Role1->FRaceStarted = qel_Role1->FRaceSprint = 1;
  Enter(1000, 400, 300, 0);
  EXPECT_EQ(qel_Role1->FRaceJoined, 0);
  EXPECT_EQ(qel_Role1->FRaceStarted, 0);
  EXPECT_EQ(qel_Role1->FRaceSprint, 0);
  Sent();
  stage_->WalkTo(480, 400);
  EXPECT_EQ(raceMoves(), 0u) << "no race move off the race map";
}

TEST_F(MapEntryMessageTest, TheGameClockBringsTheOnlineTimeTheConditionsRead) {
  // 48 units an hour: 25 hours are 1200 units.
  const struct {
    uint32_t units;
    bool has25Hours;
  } cases[] = {{1199, false}, {1200, true}, {0xFFFFFFFE, false}};
  for (const auto& c : cases) {
    Dispatch(51, Bytes().u32(3000).u32(c.units).s);
    EXPECT_EQ(stage_->OnlineTime(), static_cast<int32_t>(c.units));
    EXPECT_EQ(HasOnlineHours(25), c.has25Hours) << c.units;
  }
  EXPECT_THROW(Dispatch(51, Bytes().u32(3000).u16(1).s), ERangeError);
  EXPECT_EQ(stage_->OnlineTime(), -2);
}

}  // namespace

// A man the server puts on a walled cell of a house floor is moved off it
// and the server told, as on every other map: motion state 3, then the
// stand report of the new point. The same holds when a battle fought there
// ends and the floor is set up again.
class HouseFloorEntryTest : public MapEntryMessageTest {
 protected:
  // The motion-state and stand reports among what was sent, as hex; the
  // stand report without its check byte.
  std::vector<std::string> PlacementReports() {
    std::vector<std::string> out;
    for (const std::string& b : Sent()) {
      if (b.empty()) continue;
      if (static_cast<uint8_t>(b[0]) == 0x12) out.push_back(Hex(b));
      if (static_cast<uint8_t>(b[0]) == 0x07) out.push_back(Hex(b.substr(0, 7)));
    }
    return out;
  }
  std::string StandAt(const Tqel_Man& man) {
    return Hex(Bytes()
                   .u8(0x07)
                   .u8(0x01)
                   .u16(static_cast<uint16_t>(man.GetX()))
                   .u16(static_cast<uint16_t>(man.GetY()))
                   .u8(man.FDir)
                   .s);
  }
};

TEST_F(HouseFloorEntryTest, AManOnAWalledHouseCellIsMovedAndReported) {
  // The floor of the house is set up by the first entry; a walled point
  // beside its free cells is where the server puts the man next.
  Enter(23001, 100, 100, 0);
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  int32_t w = 0, h = 0;
  ASSERT_TRUE(qel_HouseFloorHost && qel_HouseFloorHost->FloorPlanSize(w, h));
  int32_t wallX = -1, wallY = -1, freeX = 0, freeY = 0;
  for (int32_t y = 8; y < h && wallX < 0; y += 8)
    for (int32_t x = 8; x < w && wallX < 0; x += 8) {
      if (!qel_HouseFloorHost->FloorPlanBlocked(x, y)) continue;
      int32_t fx = x, fy = y;
      qel_MapCtrl->NearestFreeDiamondCell(fx, fy);
      if (fx == x && fy == y) continue;
      wallX = x, wallY = y, freeX = fx, freeY = fy;
    }
  ASSERT_GE(wallX, 0) << "the floor has no free cell beside a wall";
  Sent();
  Enter(23001, static_cast<uint16_t>(wallX), static_cast<uint16_t>(wallY), 0);
  const Tqel_Man& own = *qel_Mans->MyRole;
  EXPECT_EQ(own.GetX(), freeX);
  EXPECT_EQ(own.GetY(), freeY);
  EXPECT_EQ(PlacementReports(), (std::vector<std::string>{"12 03", StandAt(own)}));

  // The battle ends on the house floor: the floor is set up again and the
  // man, put back on the wall meanwhile, moved off it once more.
  Dispatch(49, std::string());  // the scene is ready
  StartBattle(1);
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindBattle);
  stage_->Tick();  // the battle is built on its first frame
  qel_Mans->MyRole->SetX(wallX);
  qel_Mans->MyRole->SetY(wallY);
  Sent();
  Dispatch(253, Bytes().u8(2).s);
  stage_->Tick();
  EXPECT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindHouse);
  EXPECT_EQ(own.GetX(), freeX);
  EXPECT_EQ(own.GetY(), freeY);
  // The man stands still where the battle left him, then is placed.
  const std::vector<std::string> reports = PlacementReports();
  ASSERT_GE(reports.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(reports.end() - 2, reports.end()),
            (std::vector<std::string>{"12 03", StandAt(own)}));
}

namespace {

// A battle ends: the horse the man rode into it is toggled, which for a
// ridden horse is the dismount request (159/2 with 2).
TEST_F(MapEntryMessageTest, TheBattlesEndTogglesTheRiddenHorse) {
  Enter(3300, 400, 300, 0);
  Dispatch(49, std::string());                                  // the scene is ready
  Dispatch(172, Bytes().u8(6).u32(kOwnId).u8(2).raw("nag").s);  // the own horse
  Dispatch(172, Bytes().u8(3).u32(kOwnId).u8(1).s);             // ridden
  ASSERT_NE(qel_Mans->MyRole->FHorse, nullptr);
  ASSERT_TRUE(qel_Mans->MyRole->FRiding);
  StartBattle(1);
  stage_->Tick();  // the battle is built on its first frame
  Sent();
  Dispatch(253, Bytes().u8(1).s);
  stage_->Tick();
  ASSERT_NE(qel_SceneCtrl->FSceneKind, kSceneKindBattle);
  std::vector<std::string> rides;
  for (const std::string& b : Sent())
    if (static_cast<uint8_t>(b[0]) == 159) rides.push_back(Hex(b));
  EXPECT_EQ(rides, std::vector<std::string>{"9F 02 02"});
}


// The click that ends a battle (on the result bar) and its rest come while
// the map returns: the battle's end counts as entering the map, so the
// window manager's ground clicks wait their quarter of a second from it, as
// after any other entry.
TEST_F(MapEntryMessageTest, TheBattlesEndStartsTheMapsClickPause) {
  Enter(7, 400, 300, 0);
  Dispatch(49, std::string());  // the scene is ready
  StartBattle(1);
  stage_->Tick();  // the battle is built on its first frame
  qel_NowTime += 5000;
  const uint32_t end = qel_NowTime;
  ASSERT_NE(qel_MenuHandler, nullptr);
  ASSERT_LT(qel_MenuHandler->SceneEnterTick, end);
  Dispatch(253, Bytes().u8(2).s);
  stage_->Tick();
  ASSERT_EQ(qel_SceneCtrl->FSceneKind, kSceneKindWorld);
  EXPECT_EQ(qel_MenuHandler->SceneEnterTick, end);
}

// The own man is made again on every entry: his horse comes along to and
// from the stable map 8119, and stays behind elsewhere.
TEST_F(MapEntryMessageTest, TheHorseComesAlongOnlyToAndFromTheStableMap) {
  Enter(3300, 400, 300, 0);
  Dispatch(49, std::string());
  Dispatch(172, Bytes().u8(6).u32(kOwnId).u8(2).raw("nag").s);  // the own horse
  Dispatch(172, Bytes().u8(3).u32(kOwnId).u8(1).s);             // ridden
  ASSERT_NE(qel_Mans->MyRole->FHorse, nullptr);
  Enter(8119, 200, 200, 0);
  ASSERT_NE(qel_Mans->MyRole->FHorse, nullptr) << "into the stable map";
  EXPECT_EQ(qel_Mans->MyRole->FHorse->GetName(), "nag");
  EXPECT_TRUE(qel_Mans->MyRole->FRiding);
  Enter(3300, 400, 300, 0);
  ASSERT_NE(qel_Mans->MyRole->FHorse, nullptr) << "out of the stable map";
  EXPECT_TRUE(qel_Mans->MyRole->FRiding);
  Enter(1000, 400, 300, 0);
  EXPECT_EQ(qel_Mans->MyRole->FHorse, nullptr) << "between two other maps";
}

// Leaving the race course 8208 for the pool 8206 leaves the race lobby
// (and tells the server); from another map the lobby stays.
TEST_F(MapEntryMessageTest, OnlyTheWayFromTheRaceCourseToThePoolLeavesTheRaceLobby) {
  for (uint16_t from : {uint16_t{8207}, uint16_t{8208}}) {
    SCOPED_TRACE(from);
    Enter(from, 400, 300, 0);
    EnterSharkRaceLobby();
    ASSERT_NE(qel_SharkRaceMenu, nullptr);
    ASSERT_TRUE(qel_SharkRaceMenu->Visible);
    Sent();
    Enter(8206, 400, 300, 0);
    EXPECT_EQ(qel_SharkRaceMenu->Visible, from != 8208);
    std::vector<std::string> leaves;  // the race lobby's leave request, 159/0x14
    for (const std::string& b : Sent())
      if (Hex(b) == "9F 14") leaves.push_back(Hex(b));
    EXPECT_EQ(leaves.size(), from == 8208 ? 1u : 0u);
    FreeSharkRace();
  }
}

// Resource work running on the old map ends with the entry; the hero
// battle's mark of a chosen hero is gone on the hero-choice map 17347 and on
// the battle-mode-19 maps, and kept elsewhere.
TEST_F(MapEntryMessageTest, TheEntryEndsResourceWorkAndTheHeroChoiceMark) {
  ASSERT_NE(qel_RoleSkillService, nullptr);
  qel_RoleSkillService->SetState(0);  // as a tool's click on a resource starts it
  Enter(1000, 400, 300, 0);
  EXPECT_EQ(qel_RoleSkillService->WorkState(), 1);
  const std::vector<std::string> notices = Notices();
  EXPECT_NE(std::find(notices.begin(), notices.end(), plat::Utf8ToGbk("工作结束")), notices.end());
  Enter(1000, 400, 300, 0);
  EXPECT_EQ(Notices().size(), notices.size()) << "no work, nothing to end";

  for (const auto& [map, cleared] :
       {std::pair<uint16_t, bool>{17347, true}, {17050, true}, {1000, false}}) {
    qel_Role1->FMode19Flag = 1;
    Enter(map, 400, 300, 0);
    EXPECT_EQ(qel_Role1->FMode19Flag, cleared ? 0 : 1) << map;
  }
}


// Message 113 puts a man where the server says, facing its way, on the map
// it names; for the own man it is a map entry of its own. The point is the
// server's: the client does not move him off it nor report a stand.
TEST_F(MapEntryMessageTest, APlacedManStandsOnTheServersPointAndTheOwnManEntersItsMap) {
  Enter(1000, 400, 300, 0);
  Dispatch(49, std::string());
  Tqel_Man* other = AddMan(5000, "Wu");
  ASSERT_NE(other, nullptr);
  Dispatch(113, Bytes().u32(5000).u16(1000).u16(420).u16(310).u8(6).s);
  EXPECT_EQ(other->GetX(), 420);
  EXPECT_EQ(other->GetY(), 310);
  EXPECT_EQ(other->FDir, 6);
  EXPECT_EQ(other->NowMap, 1000);

  Sent();
  qel_MenuHandler->PrevHovered = other;
  qel_NowTime += 500;
  Dispatch(113, Bytes().u32(kOwnId).u16(2000).u16(640).u16(480).u8(3).s);
  const Tqel_Man& own = *qel_Mans->MyRole;
  EXPECT_EQ(own.GetX(), 640);
  EXPECT_EQ(own.GetY(), 480);
  EXPECT_EQ(own.FDir, 3);
  EXPECT_EQ(own.NowMap, 2000);
  EXPECT_EQ(qel_SceneCtrl->FMapNo, 2000);
  EXPECT_EQ(qel_Mans->FPathStep, -1);
  EXPECT_EQ(qel_MenuHandler->PrevHovered, nullptr);
  EXPECT_EQ(qel_MenuHandler->SceneEnterTick, qel_NowTime);
  for (const std::string& b : Sent()) EXPECT_NE(static_cast<uint8_t>(b[0]), 7) << Hex(b);
}

}  // namespace
