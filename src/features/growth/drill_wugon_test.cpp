#include "features/growth/drill_wugon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/resume_activity.h"
#include "features/growth/growth_test_support.h"
#include "features/growth/kf_manager.h"
#include "features/growth/use_force.h"
#include "features/social/headquarters/hq_talk_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_back_surface.h"
#include "gui/text/text_test_fixture.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/test_items.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/pixel_count.h"
#include "tests/support/ui_pic_cache.h"
#include "windows/command/command_fixture.h"
#include "world/growth_service.h"
#include "world/man/man.h"

namespace {

std::string DrillGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

struct TDrillArt {
  uint16_t id;
  std::array<uint8_t, 3> kinds;
  uint8_t drillKind;
  uint16_t level;
};

class DrillWindow : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    PlayAsPlayer();
    KFManager().Unload();
    Tqel_Role& r = *qel_Role1;
    r.FKongfu.fill(KongfuSlot{});
    std::fill(std::begin(r.FEquippedKongfu), std::end(r.FEquippedKongfu), 0);
    r.FSpecialSkills.fill(SkillRecord{});
    r.FWorn.fill(WornEntry{});
    r.FJing = 500;
    r.FJingMax = 600;
    r.FLearnPoints = 100;
    r.FCombatExp = 100000000;
    r.FCastrated = 0;
    std::fill(std::begin(r.FStatus), std::end(r.FStatus), 0);
  }
  void TearDown() override {
    if (Morv_DrillWugon1) Morv_DrillWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    DrillResume() = TDrillResume{};
    KFManager().Unload();
    CommandFixture::TearDown();
  }
  void Know(const std::vector<TDrillArt>& arts) {
    std::string table{static_cast<char>(arts.size()), 0};
    std::string names{static_cast<char>(arts.size()), 0};
    size_t slot = 0;
    for (const TDrillArt& a : arts) {
      table += DrillAtrRecord(a.id, a.kinds, a.drillKind);
      names += DrillNameRecord(a.id, "art" + std::to_string(a.id));
      qel_Role1->FKongfu[slot++] = KongfuSlot{0, a.level, 10 * a.level, a.id};
    }
    KFManager().ReadAttributes(table);
    KFManager().ReadNames(names);
  }
  // The command panel's training command opens the window.
  TMorv_DrillWugon& Open() {
    RunNumbered(3001);
    EXPECT_NE(Morv_DrillWugon1, nullptr);
    return *Morv_DrillWugon1;
  }
  // A click on drawn row r, a while after the last request.
  void ClickRow(int32_t r, uint32_t later = 6000) {
    qel_NowTime += later;
    TMorv_DrillWugon& w = *Morv_DrillWugon1;
    w.MouseDown(0, w.Left + 100, w.Top + 80 + 21 * r + 5);
  }
  std::vector<std::string> DrillRequests() {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == 99) out.push_back(b);
    return out;
  }

 public:
  void Basic(int kind, uint16_t level) { qel_Role1->FSpecialSkills[static_cast<size_t>(kind - 1)].Level = level; }
  // A role that meets every kind-1 requirement of sect 15's art 1522.
  void MeetKind1() {
    Tqel_Role& r = *qel_Role1;
    r.FJingMax = 900;
    r.FQiMax = 9000;
    r.FShenMax = 900;
    r.FCombatExp = 20000000;
    r.FSectSkillLevel = 100;
    for (int k : {6, 8, 13, 14}) Basic(k, 100);
    r.SetFactionId(15);
    r.AddItem(58187, 0, 0, 0);
  }
};

TEST_F(DrillWindow, CommandOpensTheWindowWithTheRoleArtsInSlotOrder) {
  Know({{1910, {6, 0, 0}, 0, 11}, {1912, {12, 0, 0}, 0, 30}});
  TMorv_DrillWugon& w = Open();
  EXPECT_EQ(w.FArts, (std::vector<uint16_t>{1910, 1912}));
  EXPECT_EQ(w.FLevels, (std::vector<uint16_t>{11, 30}));
  EXPECT_EQ(w.FNames[0], "art1910");
  EXPECT_EQ(w.FShownRows, 2);
  EXPECT_EQ(qel_GrowthService->TrainingWindow(), &w);
  EXPECT_EQ(w.FIdle, 1);
}

// Each refusal of the ordered checks, with its notice; nothing is sent.
TEST_F(DrillWindow, OrderedChecksRefuseWithTheirNotices) {
  struct TRow {
    const char* name;
    TDrillArt art;
    std::function<void(DrillWindow&)> setup;
    const char* notice;
  };
  const std::vector<TRow> rows = {
      {"battle scene", {1910, {6, 0, 0}, 0, 11},
       [](DrillWindow&) { qel_SceneCtrl->FSceneKind = kSceneKindBattle; }, "战斗中不得执行本指令"},
      {"coma", {1910, {6, 0, 0}, 0, 11}, [](DrillWindow&) { qel_Role1->FStatus[9] = 31; }, "昏迷中......"},
      {"castrated", {1001, {6, 0, 0}, 0, 11}, [](DrillWindow&) { qel_Role1->FCastrated = 1; },
       "自宫者不能再自修此武功"},
      {"jing", {1910, {6, 0, 0}, 0, 11}, [](DrillWindow&) { qel_Role1->FJing = 9; }, "精不足"},
      {"no learning points", {1910, {6, 0, 0}, 0, 11}, [](DrillWindow&) { qel_Role1->FLearnPoints = 0; },
       "学习点数不足"},
      {"no transcript", {1522, {6, 0, 0}, 1, 11}, [](DrillWindow& t) {
         t.MeetKind1();
         qel_Role1->SetFactionId(16);
       }, "缺少石壁抄本"},
      {"kind 1 jing maximum", {1522, {6, 0, 0}, 1, 11}, [](DrillWindow& t) {
         t.MeetKind1();
         qel_Role1->FJingMax = 887;
       }, "精最大值不够喔"},
      {"kind 1 dodging", {1522, {6, 0, 0}, 1, 11}, [](DrillWindow& t) {
         t.MeetKind1();
         t.Basic(13, 99);
       }, "闪躲纵跃等级不足"},
      {"kind 1 level cap", {1523, {6, 0, 0}, 1, 201}, [](DrillWindow& t) { t.MeetKind1(); },
       "武功等级过高，无法再练"},
      {"kind 2 composure", {3000, {6, 0, 0}, 2, 11}, [](DrillWindow&) { qel_Role1->FComposure = 19; },
       "定力不足"},
      {"kind 2 online time", {3972, {6, 0, 0}, 2, 11}, [](DrillWindow&) {}, "你在线时间还不够喔！"},
      {"no weapon, sabre art", {1900, {1, 0, 0}, 0, 11}, [](DrillWindow& t) { t.Basic(1, 50); },
       "练习武功必须搭配相对应的武器"},
      {"no basic skill", {1910, {6, 0, 0}, 0, 11}, [](DrillWindow&) {}, "无符合的基本武功"},
      {"not equipped", {1910, {6, 0, 0}, 0, 11}, [](DrillWindow& t) { t.Basic(6, 50); },
       "必须先装备该武功才可以练习"},
      {"basic level", {1910, {6, 0, 0}, 0, 31}, [](DrillWindow& t) {
         t.Basic(6, 20);  // 31 / 3 > 20 / 2
         qel_Role1->FEquippedKongfu[5] = 1910;
       }, "基本武功等级不足"},
      {"combat experience", {1910, {6, 0, 0}, 0, 30}, [](DrillWindow& t) {
         t.Basic(6, 20);
         qel_Role1->FEquippedKongfu[5] = 1910;
         qel_Role1->FCombatExp = 4499;  // below 5 x 30 x 30
       }, "实战经验不足"},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    Know({row.art});
    Open();
    row.setup(*this);
    TakeNotices();
    ClickRow(0);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{DrillGbk(row.notice)});
    EXPECT_TRUE(DrillRequests().empty());
    qel_SceneCtrl->FSceneKind = kSceneKindWorld;
    Morv_DrillWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    SetUp();
  }
}

// Request 99: code, art u16, basic-skill index u8, serial u32, check byte,
// training item u16.
TEST_F(DrillWindow, InnerArtIsSentWithItsBasicSkillIndexAndThrottledFiveSeconds) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  Basic(6, 20);
  qel_Role1->FEquippedKongfu[5] = 1910;
  Open();
  ClickRow(0);
  auto sent = DrillRequests();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 11u);
  EXPECT_EQ(sent[0].substr(0, 4), testsupport::Bytes().u8(99).u16(1910).u8(5).s);
  EXPECT_EQ(sent[0].substr(9), testsupport::Bytes().u16(0).s);
  EXPECT_EQ(Morv_DrillWugon1->FIdle, 0);
  EXPECT_TRUE(qel_GrowthService->TrainingUnderWay());
  ClickRow(0, 4999);
  EXPECT_TRUE(DrillRequests().empty());
  ClickRow(0, 1);
  EXPECT_EQ(DrillRequests().size(), 1u);
}

TEST_F(DrillWindow, FistArtIsSentWithoutWeaponAndRefusedWithABlade) {
  Know({{1912, {12, 0, 0}, 0, 11}});
  Basic(12, 20);
  qel_Role1->FEquippedKongfu[11] = 1912;
  Open();
  ClickRow(0);
  auto sent = DrillRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][3]), 11);
  qel_Role1->FWorn[6].ItemCode = 15902;  // a blade
  TakeNotices();
  ClickRow(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{DrillGbk("练习武功必须搭配相对应的武器")});
  EXPECT_TRUE(DrillRequests().empty());
}

TEST_F(DrillWindow, KindOneArtIsCheckedOnceThenSentAtOnce) {
  Know({{1522, {6, 0, 0}, 1, 11}});
  MeetKind1();
  Open();
  ClickRow(0);
  ASSERT_EQ(DrillRequests().size(), 1u);
  EXPECT_EQ(Morv_DrillWugon1->FLastVerified, 1522);
  qel_Role1->FJingMax = 100;  // no longer met, but the art was verified
  ClickRow(0);
  auto sent = DrillRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][3]), 5);
}

TEST_F(DrillWindow, LearningPointItemIsUsedAndTheRequestFollows) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  Basic(6, 20);
  qel_Role1->FEquippedKongfu[5] = 1910;
  qel_Role1->FLearnPoints = 0;
  testsupport::TestItems items;
  items.Add(58182).Kind = 20;  // a bag-3 kind
  ASSERT_TRUE(qel_Role1->AddItem(58182, 0, 0, 0));
  Open();
  ClickRow(0);
  const auto sent = Sent();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_NE(static_cast<uint8_t>(sent.front()[0]), 99);  // the item's use first
  EXPECT_EQ(static_cast<uint8_t>(sent.back()[0]), 99);
}

TEST_F(DrillWindow, ScrollingStopsAtTheLastPageAndTheThumbFollows) {
  std::vector<TDrillArt> arts;
  for (uint16_t i = 0; i < 12; ++i) arts.push_back({static_cast<uint16_t>(1900 + i), {6, 0, 0}, 0, 5});
  Know(arts);
  TMorv_DrillWugon& w = Open();
  for (int i = 0; i < 5; ++i) w.ScrollDown();
  EXPECT_EQ(w.FTopIndex, 3);
  EXPECT_EQ(w.FThumb->Top, w.ThumbMax());
  w.ScrollUp();
  EXPECT_EQ(w.FTopIndex, 2);
  EXPECT_EQ(w.FThumb->Top, 78 + (w.ThumbMax() - 78) * 2 / 3);
}

TEST_F(DrillWindow, ToggleAsksOnlyWhenSwitchingOn) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  TMorv_DrillWugon& w = Open();
  qel_NowTime += 6000;
  w.MouseDown(0, w.Left + 20, w.Top + 30);
  EXPECT_EQ(w.FAutoRefill, 1);
  EXPECT_EQ(qel_Role1->FAutoMode, 1);
  EXPECT_EQ(w.FToggleCaption, DrillGbk("取消补精"));
  EXPECT_TRUE(qel_MessageForm->FShowing);
  qel_MessageForm->CloseClick();
  EXPECT_EQ(TakeNotices().back(), DrillGbk("自动补精启动，若要停止请按「取消补精」"));
  qel_NowTime += 6000;
  w.MouseDown(0, w.Left + 20, w.Top + 30);
  EXPECT_EQ(w.FAutoRefill, 0);
  EXPECT_EQ(qel_Role1->FAutoMode, 0);
  EXPECT_FALSE(qel_MessageForm->FShowing);
}

// Message 112: learning points, jing, art, level, proficiency.
TEST_F(DrillWindow, ProgressMessageUpdatesTheRowAndTheRole) {
  Know({{1910, {6, 0, 0}, 0, 11}, {1911, {8, 0, 0}, 0, 4}});
  TMorv_DrillWugon& w = Open();
  Dispatch(112, testsupport::Bytes().u16(77).u16(321).u16(1910).u16(12).u32(4567).s);
  EXPECT_EQ(w.FLevels[0], 12);
  EXPECT_EQ(w.FProficiency[0], 4567);
  EXPECT_EQ(qel_Role1->FKongfu[0].Level, 12);
  EXPECT_EQ(qel_Role1->FLearnPoints, 77);
  EXPECT_EQ(qel_Role1->FJing, 321);
  EXPECT_EQ(qel_Cursor->Kind, 45);
  // Cut short: the handling ends and nothing changes.
  EXPECT_THROW(Dispatch(112, testsupport::Bytes().u16(1).u16(2).u16(1910).u16(13).s), ERangeError);
  EXPECT_EQ(w.FLevels[0], 12);
  EXPECT_EQ(qel_Role1->FLearnPoints, 77);
}

// A press while the training cursor runs (the window manager's armed
// action) stops the training: the progress no longer sets the cursor.
TEST_F(DrillWindow, PressWhileTrainingStopsIt) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  Basic(6, 20);
  qel_Role1->FEquippedKongfu[5] = 1910;
  TMorv_DrillWugon& w = Open();
  ClickRow(0);
  ASSERT_EQ(DrillRequests().size(), 1u);
  Dispatch(112, testsupport::Bytes().u16(77).u16(321).u16(1910).u16(12).u32(4567).s);
  ASSERT_EQ(qel_Cursor->Kind, 45);
  ASSERT_TRUE(qel_Cursor->ActionMode);
  qel_MenuHandler->MouseDown(0, ssLeft, w.Left + 100, w.Top + 85);
  EXPECT_EQ(w.FIdle, 1);
  EXPECT_EQ(w.FPaused, 1);
  EXPECT_NE(qel_Cursor->Kind, 45);
  EXPECT_TRUE(DrillRequests().empty());
  Dispatch(112, testsupport::Bytes().u16(76).u16(316).u16(1910).u16(13).u32(4600).s);
  EXPECT_NE(qel_Cursor->Kind, 45);
  EXPECT_EQ(w.FLevels[0], 13);
  ClickRow(0);
  EXPECT_EQ(DrillRequests().size(), 1u);
  EXPECT_EQ(w.FPaused, 0);
}

TEST_F(DrillWindow, ItemOpenedWindowIsFreedAfterItsRequest) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  Basic(6, 20);
  qel_Role1->FEquippedKongfu[5] = 1910;
  qel_GrowthService->OpenTraining(28203);
  ASSERT_NE(Morv_DrillWugon1, nullptr);
  TMorv_DrillWugon* w = Morv_DrillWugon1;
  ClickRow(0);
  auto sent = DrillRequests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(9), testsupport::Bytes().u16(28203).s);
  EXPECT_EQ(Morv_DrillWugon1, nullptr);
  EXPECT_FALSE(qel_MenuHandler->IsRegistered(w));
  qel_MenuHandler->ProcessQueues();
}

TEST_F(DrillWindow, CloseButtonEndsTrainingAndTheRefill) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  TMorv_DrillWugon& w = Open();
  qel_Role1->FAutoMode = 1;
  w.FClose->OnPress();
  EXPECT_EQ(Morv_DrillWugon1, nullptr);
  EXPECT_EQ(qel_Role1->FAutoMode, 0);
  EXPECT_EQ(qel_GrowthService->TrainingWindow(), nullptr);
  qel_MenuHandler->ProcessQueues();
}

TEST_F(DrillWindow, WhileItIsOpenRoadsideEncountersStayAway) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  Open();
  // Message 188 sub-code 61: encounter 1, outcome 2.
  Dispatch(188, std::string{char(61), char(1), char(2)});
  EXPECT_EQ(Morv_NpcTalk1, nullptr);
  Morv_DrillWugon1->CloseForm();
  qel_MenuHandler->ProcessQueues();
  Dispatch(188, std::string{char(61), char(1), char(2)});
  ASSERT_NE(Morv_NpcTalk1, nullptr) << "with the window closed the encounter opens its talk";
  FreeNpcTalk();
}

TEST_F(DrillWindow, WhileItIsOpenOtherPanelCommandsDoNothing) {
  Know({{1910, {6, 0, 0}, 0, 11}});
  TMorv_DrillWugon& w = Open();
  ASSERT_NE(qel_TextInputForm, nullptr);
  RunNumbered(8001);  // the nickname question
  EXPECT_FALSE(qel_TextInputForm->FAsking);
  w.FClose->OnPress();
  qel_MenuHandler->ProcessQueues();
  RunNumbered(8001);
  EXPECT_TRUE(qel_TextInputForm->FAsking);
  qel_TextInputForm->CancelClick();
}

TEST_F(DrillWindow, OnTheTrainingMapOnlyHighArtsAreListed) {
  Know({{1910, {6, 0, 0}, 0, 150}});
  qel_Mans->MyRole->NowMap = 10718;
  qel_CommandForm->RunActionCommand(3001);  // refused on that map by the panel
  EXPECT_EQ(Morv_DrillWugon1, nullptr);
  qel_GrowthService->OpenTraining(0);
  EXPECT_EQ(Morv_DrillWugon1, nullptr);
  EXPECT_EQ(Notices().back(), DrillGbk("『修练等级不符』！"));
  qel_MenuHandler->ProcessQueues();
}

// Drawn on a small frame: the title in cyan and the second row's level.
TEST_F(DrillWindow, PaintShowsTwoArtsWithLevelAndProficiency) {
  texttest::FixtureFonts fonts;
  testsupport::UiPicCache cache;
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  Know({{1910, {6, 0, 0}, 0, 11}, {1911, {8, 0, 0}, 0, 4}});
  TMorv_DrillWugon& w = Open();
  qel_MenuHandler->MouseX = 0;
  qel_MenuHandler->MouseY = 0;
  w.PaintAndHitTest(*qel_MenuHandler);
  auto count = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    return testsupport::CountColour(surface, x0, y0, x1, y1, colour);
  };
  EXPECT_GT(count(w.Left + 95, w.Top + 15, w.Left + 200, w.Top + 40, 0x07FF), 0);
  // Row 1's level "4" ends at 194; its proficiency "40" ends at 282.
  EXPECT_GT(count(w.Left + 186, w.Top + 101, w.Left + 194, w.Top + 117, 0xFFFF), 0);
  EXPECT_GT(count(w.Left + 266, w.Top + 101, w.Left + 282, w.Top + 117, 0xFFFF), 0);
  EXPECT_EQ(count(w.Left + 10, w.Top + 143, w.Left + 282, w.Top + 159, 0xFFFF), 0);  // no third row
  qel_BackSurface = saved;
}

}  // namespace

namespace {

// While the window is open the window manager lets presses reach only the
// window and its four controls: the scroll-down button scrolls.
TEST_F(DrillWindow, ScrollButtonTakesThePressThroughTheWindowManager) {
  testsupport::UiPicCache cache({sampledata::SolidPicture("scr008", 24, 12, 0x1234)});
  plat::Surface surface(800, 600);
  plat::Surface* saved = qel_BackSurface;
  qel_BackSurface = &surface;
  std::vector<TDrillArt> arts;
  for (uint16_t i = 0; i < 12; ++i) arts.push_back({static_cast<uint16_t>(1900 + i), {6, 0, 0}, 0, 5});
  Know(arts);
  TMorv_DrillWugon& w = Open();
  const TRect r = w.FDown->ScreenRect();
  qel_MenuHandler->MouseMove(0, r.Left + 6, r.Top + 6);
  qel_MenuHandler->Hovered = nullptr;
  w.PaintAndHitTest(*qel_MenuHandler);
  ASSERT_EQ(qel_MenuHandler->Hovered, w.FDown);
  qel_MenuHandler->MouseDown(0, ssLeft, r.Left + 6, r.Top + 6);
  qel_MenuHandler->MouseUp(0, 0, r.Left + 6, r.Top + 6);
  EXPECT_EQ(w.FTopIndex, 1);
  qel_BackSurface = saved;
}

}  // namespace

namespace {

// The inner-power command opens the menu; restoring jing sends action 2
// and closes it; the cure of art 1002 needs inner power by its level.
TEST_F(DrillWindow, InnerPowerMenuSendsItsActionAndCloses) {
  qel_Role1->FInnerPower = 50;
  qel_Role1->FInnerPowerMax = 100;
  qel_Role1->FEquippedKongfu[5] = 1910;
  RunNumbered(3003);
  ASSERT_NE(Morv_UseForce1, nullptr);
  EXPECT_EQ(Morv_UseForce1->FLastEntry, 7);
  EXPECT_TRUE(qel_MenuHandler->Modal);
  // The command again while the menu is open leaves that menu as it is.
  TMorv_UseForce* first = Morv_UseForce1;
  first->FLastEntry = 99;
  RunNumbered(3003);
  ASSERT_EQ(Morv_UseForce1, first);
  EXPECT_EQ(first->FLastEntry, 99);
  first->FLastEntry = 7;
  Sent();
  TMorv_UseForce& w = *Morv_UseForce1;
  w.MouseDown(0, w.Left + 130, w.Top + 85);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 98);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 2);
  EXPECT_EQ(Morv_UseForce1, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  qel_MenuHandler->ProcessQueues();
  EXPECT_EQ(TMorv_UseForce::CureNeed(100), 10);
  EXPECT_EQ(TMorv_UseForce::CureNeed(101), 0);
  EXPECT_EQ(TMorv_UseForce::CureNeed(55), 60);
  EXPECT_EQ(TMorv_UseForce::CureNeed(89), 30);
}

}  // namespace

namespace {

// A drill that a re-login interrupted goes on when the self-created arts
// list arrives: the window again, the role practising, the book boy hired
// again when the role can pay him; once the window is open, a later list
// leaves it alone.
TEST_F(DrillWindow, TheArtListResumesAnInterruptedDrillAndHiresTheBookBoyAgain) {
  const std::string hire = std::string("\x9E\x37\x01", 3);
  for (const uint32_t money : {999u, 1000u}) {
    SCOPED_TRACE(money);
    if (Morv_DrillWugon1) Morv_DrillWugon1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    stage_->ResumeActivity.Kind = kResumeDrill;
    stage_->ResumeActivity.Flags = kResumeBookBoyHired;
    qel_Role1->FMoney = money;
    qel_Role1->FActivityState = 0;
    qel_Role1->FBookBoyHired = 0;
    qel_NoteForm->FNotices.clear();
    Sent();
    Dispatch(182, std::string(1, 3));
    ASSERT_NE(Morv_DrillWugon1, nullptr);
    EXPECT_EQ(qel_Role1->FActivityState, 1);
    const std::vector<std::string> sent = Sent();
    const bool hired = std::find(sent.begin(), sent.end(), hire) != sent.end();
    EXPECT_EQ(hired, money >= 1000);
    EXPECT_EQ(qel_Role1->FBookBoyHired, money >= 1000 ? 1 : 0);
    EXPECT_EQ(Notices(), money >= 1000 ? std::vector<std::string>{}
                                       : std::vector<std::string>{DrillGbk("金钱不足 无法雇用书僮")});
  }
  qel_Role1->FActivityState = 0;
  Dispatch(182, std::string(1, 3));
  EXPECT_EQ(qel_Role1->FActivityState, 0);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace

// The game lobby (command 2024) ends what the player is busy with first:
// with the drill window open that is the drill, whatever the cursor shows,
// and the lobby's end takes it up again (stop code 1).
TEST_F(DrillWindow, TheGameLobbyEndsTheDrillBeforeAnyOtherActivity) {
  PlayAsPlayer();
  Know({{1910, {6, 0, 0}, 0, 11}});
  Open();
  ASSERT_NE(qel_GrowthService->TrainingWindow(), nullptr);
  qel_Cursor->SetKind(22);
  RunNumbered(2024);
  EXPECT_EQ(qel_Cursor->StopCode, 1);
  EXPECT_EQ(qel_Cursor->PendingActivity, 1);
  EXPECT_EQ(qel_Cursor->Kind, 0);
}
