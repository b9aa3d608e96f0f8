#include "features/crafting/radar_permits.h"

#include <gtest/gtest.h>

#include "features/lifeskills/item_npc_manager.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "tests/support/bytes.h"
#include "testserver/devices.h"
#include "world/lists/group_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

class RadarPermitsTest : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    qel_NowTime = 50000;
    qel_NoteForm->FNotices.clear();
  }
  void TearDown() override {
    if (qel_Cursor) qel_Cursor->Reset();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  void Report(uint8_t level, uint8_t direction, uint16_t area) {
    Dispatch(189, Bytes().u8(1).u8(1).u8(level).u8(direction).u16(area).s);
  }
  // A frame some milliseconds later.
  void Frame(uint32_t ms) {
    qel_NowTime += ms;
    qel_Radar->PaintAndHitTest(*qel_MenuHandler);
  }
  // An own (or another's) resource area placed by the server.
  void PlaceArea(uint16_t area, int32_t owner) {
    Dispatch(189, Bytes()
                      .u8(2)
                      .u16(59040)
                      .u32(static_cast<uint32_t>(owner))
                      .u16(area)
                      .u16(1600)
                      .u16(1600)
                      .u8(1)
                      .s);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }
};

// Level 3, direction 7: twelve blips at (4, 29) about 400 ms apart, then
// the yellow pulse every 200 ms with its sound every second; no button
// until five minutes have passed, then only the cancel button.
TEST_F(RadarPermitsTest, AReportSweepsTwelveTimesThenPulsesByItsLevel) {
  Report(3, 7, 12);
  ASSERT_NE(qel_Radar, nullptr);
  Tquov_Radar& r = *qel_Radar;
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(&r));
  EXPECT_NE(qel_MenuHandler->ModalWindow, &r);
  EXPECT_EQ(r.FArea, 12);
  EXPECT_EQ(r.FBlipX, 4);
  EXPECT_EQ(r.FBlipY, 29);
  EXPECT_EQ(r.FBlipLeft, 7 * 41);
  const uint32_t start = qel_NowTime;
  Frame(0);
  EXPECT_FALSE(r.FApply->Visible);
  EXPECT_FALSE(r.FCancel->Visible);
  Frame(400);
  EXPECT_EQ(r.FSweeps, 0) << "a sweep takes more than 400 ms";
  Frame(1);
  EXPECT_EQ(r.FSweeps, 1);
  EXPECT_EQ(r.FSoundTime, start + 401);
  for (int k = 0; k < 11; ++k) Frame(401);
  EXPECT_EQ(r.FSweeps, 12);
  const uint32_t pulseStart = r.FFrameTime;
  Frame(200);
  EXPECT_EQ(r.FPulseFrame, 0) << "the yellow pulse steps after 200 ms";
  Frame(1);
  EXPECT_EQ(r.FPulseFrame, 1);
  EXPECT_EQ(r.FSoundTime, pulseStart) << "no sound within the second";
  for (int k = 0; k < 4; ++k) Frame(201);
  EXPECT_EQ(r.FPulseFrame, 5);
  EXPECT_EQ(r.FSoundTime, qel_NowTime) << "the sound again after a second";
  Frame(201);
  EXPECT_EQ(r.FPulseFrame, 0) << "six frames round";
  EXPECT_EQ(r.FSweeps, 12);
  EXPECT_FALSE(r.FApply->Visible);
  EXPECT_FALSE(r.FCancel->Visible);
  qel_NowTime = start + Tquov_Radar::kCancelAfterMs;
  Frame(0);
  EXPECT_FALSE(r.FCancel->Visible);
  Frame(1);
  EXPECT_TRUE(r.FCancel->Visible);
  EXPECT_FALSE(r.FApply->Visible);
  // A new report restarts the clocks but not the sweeps.
  Report(4, 2, 12);
  EXPECT_EQ(qel_Radar, &r);
  EXPECT_EQ(r.FSweeps, 12);
  Frame(1);
  EXPECT_FALSE(r.FCancel->Visible);
  EXPECT_EQ(r.FBlipX, 55);
  EXPECT_EQ(r.FBlipY, 5);
}

TEST_F(RadarPermitsTest, OnTheResourceBothButtonsShowAndOnlySendTheirRequest) {
  Report(0, 1, 300);
  Tquov_Radar& r = *qel_Radar;
  Frame(0);
  EXPECT_TRUE(r.FApply->Visible);
  EXPECT_TRUE(r.FCancel->Visible);
  Sent();
  r.FApply->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(2).u16(300).u8(1).s});
  r.FCancel->MouseDown(0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(2).u16(300).u8(2).s});
  EXPECT_EQ(qel_Radar, &r) << "the buttons leave the radar open";
  // A new level (sub-code 5) takes the buttons away again.
  Dispatch(189, Bytes().u8(5).u8(2).s);
  EXPECT_EQ(r.FLevel, 2);
  Frame(0);
  EXPECT_FALSE(r.FApply->Visible);
}

TEST_F(RadarPermitsTest, ThePulseTableByLevel) {
  struct Case {
    uint8_t level;
    const char* strip;
    uint32_t frameMs;
    const char* sound;
    uint32_t soundMs;
    bool skip;
  } cases[] = {
      {0, "radarR", 50, "radars1", 80, false},   {1, "radarR", 80, "radars1", 400, true},
      {2, "radarY", 160, "radars2", 800, true},  {3, "radarY", 200, "radars3", 1000, true},
      {4, "radarG", 280, "radars4", 1500, true}, {5, "radarG", 330, "radars5", 2000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    const TRadarPulse* p = RadarPulseOf(c.level);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Strip, c.strip);
    EXPECT_EQ(p->FrameMs, c.frameMs);
    EXPECT_STREQ(p->Sound, c.sound);
    EXPECT_EQ(p->SoundMs, c.soundMs);
    EXPECT_EQ(p->SkipRepeat, c.skip);
  }
  EXPECT_EQ(RadarPulseOf(6), nullptr);
  // A level past the table draws and plays nothing, and does not stall.
  Report(9, 3, 1);
  for (int k = 0; k < 14; ++k) Frame(401);
  EXPECT_EQ(qel_Radar->FPulseFrame, 0);
}

TEST_F(RadarPermitsTest, NoReportOnlyTellsWhyAndBadDirectionsKeepTheBlip) {
  Dispatch(189, Bytes().u8(1).u8(2).s);
  Dispatch(189, Bytes().u8(1).u8(3).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("已经没有资源可探勘了"),
                                                     G("你目前的资源区已经有3个了 不能在探勘了")}));
  EXPECT_EQ(qel_Radar, nullptr);
  Dispatch(189, Bytes().u8(5).u8(0).s);  // no radar: nothing
  EXPECT_EQ(qel_Radar, nullptr);
  Report(2, 4, 7);
  Report(2, 0, 7);
  Report(2, 9, 7);
  EXPECT_EQ(qel_Radar->FBlipX, 55);
  EXPECT_EQ(qel_Radar->FBlipY, 56);
}

// The area the radar led to, placed for the own role, closes it; another
// player's area or another area does not.
TEST_F(RadarPermitsTest, TheOwnPlacedAreaClosesItsRadar) {
  Report(0, 1, 31);
  Tquov_Radar* r = qel_Radar;
  PlaceArea(31, qel_Role1->FRoleId + 1);
  PlaceArea(32, qel_Role1->FRoleId);
  EXPECT_EQ(qel_Radar, r);
  PlaceArea(31, qel_Role1->FRoleId);
  EXPECT_EQ(qel_Radar, nullptr);
  qel_MenuHandler->ProcessQueues();
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(r));
}

// The test server's side of the search: its report, the signal on the
// resource, and the application answered by placing the area for the role.
TEST_F(RadarPermitsTest, ApplyingOnTheResourcePlacesTheAreaAndTheRadarCloses) {
  Dispatch(189, testserver::RadarReportBody(3, 3));
  ASSERT_NE(qel_Radar, nullptr);
  Dispatch(189, testserver::RadarLevelBody(0));
  Frame(0);
  Sent();
  qel_Radar->FApply->MouseDown(0, 0, 0);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  testserver::TDeviceState server;
  server.Owner = qel_Role1->FRoleId;
  for (const auto& [code, body] : testserver::DeviceAnswer(sent[0], server)) Dispatch(code, body);
  EXPECT_EQ(qel_Radar, nullptr);
  const TMorv_ItemNpc* area = ItemNpcOf(testserver::kRadarArea, kItemNpcResourceArea);
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->FOwnerId, qel_Role1->FRoleId);
}

TEST_F(RadarPermitsTest, AuthorisationAnswers) {
  AddPlayer(7001, G("阿朱"));
  const int32_t own = qel_Role1->FRoleId;
  Dispatch(189, Bytes().u8(3).u32(7001).u8(1).u16(31).s);
  EXPECT_EQ(qel_Role1->FResourceZoneId, 0);
  Dispatch(189, Bytes().u8(3).u32(static_cast<uint32_t>(own)).u8(1).u16(31).s);
  EXPECT_EQ(qel_Role1->FResourceZoneId, 31);
  for (uint8_t result : {2, 3, 4, 5}) Dispatch(189, Bytes().u8(3).u32(7001).u8(result).u16(31).s);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{G("阿朱已被授权使用此资源区"), G("你已被授权在此资源区工作"),
                                      G("人数已满 授权失败"), G("被授权人技能不足 授权失败"),
                                      G("对方在别的资源区已被授权 一个人只能被授权一个工作区")}));
}

// The workers' list fills the area's four permit slots; every one of its
// ids online is named in the window, past the fourth too.
TEST_F(RadarPermitsTest, TheWorkersListFillsThePermitSlotsAndNamesThoseOnline) {
  PlaceArea(31, qel_Role1->FRoleId);
  AddPlayer(7001, G("阿朱"));
  AddPlayer(7003, G("阿紫"));
  AddPlayer(7005, G("阿碧"));
  Dispatch(189, Bytes().u8(9).u16(31).u32(7001).u32(7002).u32(7003).u32(7004).u32(7005).s);
  const TMorv_ItemNpc* npc = ItemNpcOf(31, kItemNpcResourceArea);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->FWorkers, (std::array<int32_t, 4>{7001, 7002, 7003, 7004}));
  ASSERT_NE(qel_PermitWorkerForm, nullptr);
  Tquov_PermitWorkerForm& w = *qel_PermitWorkerForm;
  EXPECT_EQ(w.FNames, (std::vector<std::string>{G("阿朱"), G("阿紫"), G("阿碧")}));
  EXPECT_TRUE(qel_MenuHandler->IsRegistered(&w));
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  w.PaintAndHitTest(*qel_MenuHandler);
  // A second list while the window is open adds its names to the first's.
  Dispatch(189, Bytes().u8(9).u16(31).u32(7003).s);
  EXPECT_EQ(qel_PermitWorkerForm, &w);
  EXPECT_EQ(w.FNames, (std::vector<std::string>{G("阿朱"), G("阿紫"), G("阿碧"), G("阿紫")}));
  EXPECT_EQ(npc->FWorkers, (std::array<int32_t, 4>{7003, 0, 0, 0}));
  // An area of no known item NPC still opens the list.
  w.FClose->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_PermitWorkerForm, nullptr);
  EXPECT_NE(qel_MenuHandler->ModalWindow, &w);
  Dispatch(189, Bytes().u8(9).u16(99).s);
  ASSERT_NE(qel_PermitWorkerForm, nullptr);
  EXPECT_TRUE(qel_PermitWorkerForm->FNames.empty());
}

TEST_F(RadarPermitsTest, AuthoriseArmsThePickOutsideATeamAndClosesEitherWay) {
  Dispatch(189, Bytes().u8(9).u16(31).s);
  qel_PermitWorkerForm->FAuthorise->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_PermitWorkerForm, nullptr);
  EXPECT_EQ(qel_Cursor->Kind, 6);
  EXPECT_TRUE(static_cast<bool>(qel_Cursor->PickCallback));
  qel_Cursor->Reset();
  qel_MenuHandler->ProcessQueues();

  Tqel_Group team(OwnMan()->FRoleID, "t");
  OwnMan()->FGroup = &team;
  Dispatch(189, Bytes().u8(9).u16(31).s);
  qel_PermitWorkerForm->FAuthorise->MouseDown(0, 0, 0);
  EXPECT_EQ(qel_PermitWorkerForm, nullptr);
  EXPECT_NE(qel_Cursor->Kind, 6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("组队中 无法授权")});
  OwnMan()->FGroup = nullptr;
}

// The permit road: a click on the own wood area asks for its workers (160
// sub 7) and remembers the area; the window's authorise arms the pick, and
// the man picked next is refused while listed or with four listed, or
// authorised for the clicked area (160 sub 3). The own man is no pick.
TEST_F(RadarPermitsTest, ThePickAfterAuthoriseRefusesListedWorkersAndAFifth) {
  constexpr uint16_t kWood = 59301, kArea = 41;
  Dispatch(189, Bytes()
                    .u8(2)
                    .u16(kWood)
                    .u32(static_cast<uint32_t>(qel_Role1->FRoleId))
                    .u16(kArea)
                    .u16(1600)
                    .u16(1600)
                    .u8(1)
                    .s);
  qel_Role1->FToolCode = 0;
  qel_Role1->FJing = 100;
  Tqel_Man* listed = AddMan(7001, G("阿朱"));
  Tqel_Man* fresh = AddMan(7009, G("阿碧"));
  struct Case {
    std::vector<int32_t> workers;
    Tqel_Man* picked;
    std::vector<std::string> notices;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {{7001, 7002}, listed, {G("此人已被授权在此资源区工作")}, {}},
      {{7001, 7002, 7003, 7004}, fresh, {G("授权人数已满")}, {}},
      {{7001, 7002, 7003}, OwnMan(), {}, {}},
      {{7001, 7002, 7003}, fresh, {}, {Bytes().u8(160).u8(3).u16(kArea).u32(7009).s}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.workers.size());
    Sent();
    ItemNpcOf(kArea, kItemNpcResourceArea)->Click();
    ASSERT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(7).u16(kArea).s});
    Bytes list;
    list.u8(9).u16(kArea);
    for (int32_t id : c.workers) list.u32(static_cast<uint32_t>(id));
    Dispatch(189, list.s);
    ASSERT_NE(qel_PermitWorkerForm, nullptr);
    qel_PermitWorkerForm->FAuthorise->MouseDown(0, 0, 0);
    qel_MenuHandler->ProcessQueues();
    ASSERT_TRUE(static_cast<bool>(qel_Cursor->PickCallback));
    TakeNotices();
    qel_MenuHandler->Hovered = c.picked;
    qel_Cursor->PickCallback();
    qel_MenuHandler->Hovered = nullptr;
    EXPECT_EQ(TakeNotices(), c.notices);
    EXPECT_EQ(Sent(), c.sent);
    qel_Cursor->Reset();
  }
}

TEST_F(RadarPermitsTest, ShortBodiesRaiseAndChangeNothing) {
  EXPECT_ANY_THROW(Dispatch(189, Bytes().u8(1).u8(1).u8(3).s));
  EXPECT_ANY_THROW(Dispatch(189, Bytes().u8(3).u32(1).s));
  EXPECT_ANY_THROW(Dispatch(189, Bytes().u8(9).u8(1).s));
  EXPECT_EQ(qel_PermitWorkerForm, nullptr);
  // A trailing partial id is dropped with the rest.
  Dispatch(189, Bytes().u8(9).u16(31).u32(5).u16(1).s);
  ASSERT_NE(qel_PermitWorkerForm, nullptr);
}

// A resource-area record of an own area closes the radar tracking that
// area, whether it opens or closes the area; another area leaves it.
TEST_F(RadarPermitsTest, AnOwnAreasRecordClosesTheRadarThatTracksIt) {
  const auto area = [this](uint16_t id, uint8_t op) {
    Dispatch(189, Bytes()
                      .u8(2)
                      .u16(59040)
                      .u32(static_cast<uint32_t>(qel_Role1->FRoleId))
                      .u16(id)
                      .u16(1600)
                      .u16(1600)
                      .u8(op)
                      .s);
  };
  for (uint8_t op : {1, 2}) {
    Report(0, 1, 300);
    ASSERT_NE(qel_Radar, nullptr);
    area(301, op);
    EXPECT_NE(qel_Radar, nullptr) << "another area, op " << int(op);
    area(300, op);
    EXPECT_EQ(qel_Radar, nullptr) << "op " << int(op);
    qel_MenuHandler->ProcessQueues();
  }
}

// The permit pick on a man: the owner's click on the own mine asks for its
// workers; with four of them the list is full unless the man picked is one
// of them already; the own character is no one to permit.
TEST_F(RadarPermitsTest, ThePermitPickRefusesAFullAreaAndAManAlreadyPermitted) {
  PlaceArea(31, qel_Role1->FRoleId);
  TMorv_ItemNpc* mine = ItemNpcOf(31, kItemNpcResourceArea);
  ASSERT_NE(mine, nullptr);
  qel_Role1->FToolCode = 0;
  qel_Role1->FJing = 100;
  // A click in the mine's footprint.
  qel_MenuHandler->MouseX = mine->FX + 30 - qel_MapCtrl->FViewX;
  qel_MenuHandler->MouseY = mine->FY + 40 - qel_MapCtrl->FViewY;
  Sent();
  mine->Click();
  ASSERT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(7).u16(31).s});
  Tqel_Man* worker = AddMan(7002, G("阿朱"));
  Tqel_Man* stranger = AddMan(7009, G("阿紫"));
  ASSERT_TRUE(worker && stranger);
  const auto pick = [this](Tqel_Man* man, const std::vector<int32_t>& workers) {
    Bytes list;
    list.u8(9).u16(31);
    for (int32_t id : workers) list.u32(static_cast<uint32_t>(id));
    Dispatch(189, list.s);
    EXPECT_NE(qel_PermitWorkerForm, nullptr);
    if (!qel_PermitWorkerForm) return;
    qel_PermitWorkerForm->FAuthorise->MouseDown(0, 0, 0);
    qel_MenuHandler->ProcessQueues();
    qel_MenuHandler->Hovered = man;
    qel_MenuHandler->MouseDown(qel_input::kButtonLeft, 0, 400, 300);
    qel_MenuHandler->ProcessQueues();
  };
  TakeNotices();
  pick(stranger, {7001, 7002, 7003, 7004});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("授权人数已满")});
  pick(worker, {7001, 7002, 7003, 7004});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("此人已被授权在此资源区工作")});
  EXPECT_TRUE(Sent().empty());
  pick(OwnMan(), {7001});
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Sent().empty());
  pick(stranger, {7001, 7002, 7003});
  EXPECT_EQ(Sent(), std::vector<std::string>{Bytes().u8(160).u8(3).u16(31).u32(7009).s});
}

}  // namespace
