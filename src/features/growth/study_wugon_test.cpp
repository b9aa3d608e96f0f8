#include "features/growth/study_wugon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/kf_manager.h"
#include "handlers/hosts/effect_host_answers.h"
#include "gui/widgets/qel_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/map_objects/pelk_event_obj.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "tests/support/test_items.h"
#include "windows/command/command_panel.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_form.h"
#include "windows/items/item_slots.h"
#include "windows/items/item_use.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kBookTeacher = 39032;

class StudyWindow : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    // The answers to the scene's effects, as the program installs them.
    InstallEffectHostAnswers();
    KFManager().Unload();
    KFManager().ReadNames(std::string(2, '\0'));
    Tqel_Role& r = *qel_Role1;
    r.FKongfu.fill(KongfuSlot{});
    r.FSpecialSkills.fill(SkillRecord{});
    r.FSpecialSkills[13] = {20, 2000};  // basic skill 14
    r.FReadingLevel = 0;
    r.FReadingExp = 0;
    r.FJing = 100;
    r.FComprehension = 10;
    r.FLearnPoints = 50;
    qel_StageCtrl->FServerKind = {};
    // A player's id: staff ids are sent away by the teacher.
    savedRoleId_ = r.FRoleId;
    r.FRoleId = 50007;
  }
  void TearDown() override {
    if (Morv_StudyWugon1) {
      Morv_StudyWugon1->FIdle = 1;
      Morv_StudyWugon1->CloseForm();
    }
    qel_MenuHandler->ProcessQueues();
    KFManager().Unload();
    qel_Role1->FRoleId = savedRoleId_;
    GameStageFixture::TearDown();
  }
  int32_t savedRoleId_ = 0;
  // The reading teacher's effect opens the window.
  TMorv_StudyWugon& OpenAtReadingTeacher() {
    TPelk_Object teacher;
    teacher.FId = kBookTeacher;
    qel_SceneCtrl->RunStudyEffect(&teacher);
    EXPECT_NE(Morv_StudyWugon1, nullptr);
    return *Morv_StudyWugon1;
  }
  void DoubleClickOfferRow(TMorv_StudyWugon& w, int32_t row) {
    const int32_t x = w.Left + 150, y = w.Top + 180 + 21 * row + 5;
    w.MouseDown(0, x, y);
    w.DblClick();
  }
  std::vector<std::string> Requests(uint8_t code) {
    std::vector<std::string> out;
    for (const std::string& b : Sent())
      if (!b.empty() && static_cast<uint8_t>(b[0]) == code) out.push_back(b);
    return out;
  }
};

TEST_F(StudyWindow, TeacherOpensTheWindowWithTheOfferAndTheLearnedSubjects) {
  TMorv_StudyWugon& w = OpenAtReadingTeacher();
  ASSERT_EQ(w.FOffer.size(), 1u);
  EXPECT_EQ(w.FOffer[0].Id, 55555);
  EXPECT_EQ(w.FOffer[0].Level, 100);
  EXPECT_EQ(w.FTeacherId, kBookTeacher);
  // Basic skill 14 is listed under the exchanged id.
  ASSERT_EQ(w.FLearned.size(), 1u);
  EXPECT_EQ(w.FLearned[0].Id, 8015);
  EXPECT_EQ(w.FLearned[0].Level, 20);
  EXPECT_TRUE(qel_MenuHandler->Modal);
}

// Request 94: teacher u16, subject u16, count u16, serial u32, check byte.
TEST_F(StudyWindow, DoubleClickStudiesOnePointAndWaitsHalfASecond) {
  TMorv_StudyWugon& w = OpenAtReadingTeacher();
  Sent();
  qel_NowTime += 1000;
  DoubleClickOfferRow(w, 0);
  auto sent = Requests(94);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(sent[0].substr(0, 7), testsupport::Bytes().u8(94).u16(kBookTeacher).u16(55555).u16(1).s);
  EXPECT_EQ(w.FIdle, 0);
  qel_NowTime += 499;
  DoubleClickOfferRow(w, 0);
  EXPECT_TRUE(Requests(94).empty());
  // Outstanding: the close button waits five seconds.
  w.FClose->OnPress();
  EXPECT_EQ(Morv_StudyWugon1, &w);
}

TEST_F(StudyWindow, RefusalsOfADoubleClick) {
  TMorv_StudyWugon& w = OpenAtReadingTeacher();
  qel_NowTime += 1000;
  qel_Role1->FLearnPoints = 0;
  DoubleClickOfferRow(w, 0);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("没有学习点数不能学"));
  qel_Role1->FLearnPoints = 5;
  qel_Role1->FJing = 14;  // below 20 - 10 / 2
  DoubleClickOfferRow(w, 0);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("精不足无法学习"));
  EXPECT_TRUE(Requests(94).empty());
  // On servers of the first kind a teacher's double click does nothing.
  qel_Role1->FJing = 100;
  qel_StageCtrl->FServerKind[0] = true;
  DoubleClickOfferRow(w, 0);
  EXPECT_TRUE(Requests(94).empty());
}

// Message 104 with id 8014 (basic skill 14) updates the list row 8015 and
// the role's basic skill 14; a subject never offered is named from the
// tables.
TEST_F(StudyWindow, ReplyUpdatesTheListAndTheRole) {
  TMorv_StudyWugon& w = OpenAtReadingTeacher();
  w.FIdle = 0;
  Dispatch(104, testsupport::Bytes().u16(8014).u16(21).u32(2100).u16(49).u16(85).s);
  EXPECT_EQ(w.FLearned[0].Id, 8015);
  EXPECT_EQ(w.FLearned[0].Level, 21);
  EXPECT_EQ(w.FSelectedLearned, 0);
  EXPECT_EQ(qel_Role1->FSpecialSkills[13].Level, 21);
  EXPECT_EQ(qel_Role1->FLearnPoints, 49);
  EXPECT_EQ(qel_Role1->FJing, 85);
  EXPECT_EQ(w.FIdle, 1);
  KFManager().ReadNames(std::string("\x01\x00", 2) + [] {
    std::string r(35, '\0');
    r[0] = static_cast<char>(1930 & 0xFF);
    r[1] = static_cast<char>(1930 >> 8);
    r[4] = 3;
    r.replace(5, 3, "abc");
    return r;
  }());
  Dispatch(104, testsupport::Bytes().u16(1930).u16(1).u32(10).u16(48).u16(80).s);
  ASSERT_EQ(w.FLearned.size(), 2u);
  EXPECT_EQ(w.FLearned[1].Name, "abc");
  EXPECT_EQ(qel_Role1->FKongfu[0].KongfuId, 1930);
  // Cut short: nothing changes.
  EXPECT_THROW(Dispatch(104, testsupport::Bytes().u16(1930).u16(2).u32(20).u16(47).s), ERangeError);
  EXPECT_EQ(w.FLearned[1].Level, 1);
  EXPECT_EQ(qel_Role1->FLearnPoints, 48);
}

TEST_F(StudyWindow, ReplyWithoutTheWindowGoesToTheRoleWithTheArtName) {
  Dispatch(104, testsupport::Bytes().u16(8003).u16(12).u32(340).u16(9).u16(55).s);
  EXPECT_EQ(qel_Role1->FSpecialSkills[2].Level, 12);
  EXPECT_EQ(qel_Role1->FJing, 55);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("研读后，目前的精：55"));
}

TEST_F(StudyWindow, UnitsThatTheJingPaysFor) {
  struct TRow {
    int32_t points, jing;
    uint8_t comprehension;
    int32_t units;
  };
  for (const TRow& r : {TRow{10, 47, 10, 3}, TRow{10, 5, 40, 2}, TRow{2, 100, 10, 2},
                        TRow{10, 14, 10, 1}, TRow{1, 0, 10, 1}}) {
    SCOPED_TRACE(std::to_string(r.jing) + " jing, comprehension " + std::to_string(r.comprehension));
    EXPECT_EQ(TMorv_StudyWugon::AffordableUnits(r.points, r.jing, r.comprehension), r.units);
  }
}

TEST_F(StudyWindow, CloseSendsTheOptionBackAndAMoveClosesTheWindow) {
  TMorv_StudyWugon& w = OpenAtReadingTeacher();
  Sent();
  w.FClose->OnPress();
  EXPECT_EQ(Morv_StudyWugon1, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  const auto sent = Sent();
  ASSERT_FALSE(sent.empty());
  qel_MenuHandler->ProcessQueues();
  TMorv_StudyWugon& again = OpenAtReadingTeacher();
  qel_Mans->MyRole->SetX(again.FOwnX + 32);
  again.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(Morv_StudyWugon1, nullptr);
}

}  // namespace

namespace {

TEST_F(StudyWindow, TheMastersStudyReplyComesAsTheServiceFamilysAndOnlyForTheOpenWindow) {
  const std::string reply = testsupport::Bytes().u16(8014).u16(21).u32(2100).u16(49).u16(85).s;
  // With no study window the reply changes nothing.
  Dispatch(185, std::string(1, '\x1e') + reply);
  EXPECT_EQ(qel_Role1->FSpecialSkills[13].Level, 20);
  EXPECT_EQ(qel_Role1->FLearnPoints, 50);
  TMorv_StudyWugon& w = OpenAtReadingTeacher();
  w.FIdle = 0;
  // Cut short: nothing changes either.
  Dispatch(185, std::string(1, '\x1e') + reply.substr(0, 11));
  EXPECT_EQ(qel_Role1->FLearnPoints, 50);
  EXPECT_EQ(w.FIdle, 0);
  Dispatch(185, std::string(1, '\x1e') + reply);
  ASSERT_FALSE(w.FLearned.empty());
  EXPECT_EQ(w.FLearned[0].Id, 8015);
  EXPECT_EQ(w.FLearned[0].Level, 21);
  EXPECT_EQ(qel_Role1->FSpecialSkills[13].Level, 21);
  EXPECT_EQ(qel_Role1->FLearnPoints, 49);
  EXPECT_EQ(qel_Role1->FJing, 85);
  EXPECT_EQ(w.FIdle, 1);
}

}  // namespace

namespace {

// The quick point-spend state as the player gets it: a pill used from its
// bag cell starts it (rate 250), the server's countdown (184 sub-code 171)
// lets the window's request go once requested / rate seconds have passed,
// and it ends after 8 minutes or by the server's 184 sub-code 170.
class StudyQuickMode : public StudyWindow {
 protected:
  void TearDown() override {
    items_.Clear();
    ItemUseState() = TItemUseState{};
    CommandPanel() = TCommandPanelState{};
    StudyWindow::TearDown();
  }
  void UsePill() {
    constexpr uint16_t kPill = 28165;
    ItemRecord& rec = items_.Add(kPill);
    rec.Kind = 18;
    rec.StandardGrade = 100;
    qel_ItemCount = qel_ItemCodeIndex[kPill];
    qel_Role1->ClearInventory();
    ASSERT_TRUE(qel_Role1->AddItem(kPill, 0, 100, 0));
    qel_ItemForm1->ClickTag = Tqel_Role::BagOfItem(kPill);
    qel_ItemForm1->TabClicked();
    for (Tqel_ItemImage* cell : qel_ItemForm1->FCells)
      if (GetItemSlotEntry(*cell).ItemCode == kPill) return cell->RightMouseDown(0, 0, 0);
    FAIL() << "no cell holds the pill";
  }
  void AskPoints(TMorv_StudyWugon& w, int32_t points) {
    w.RightMouseDown(0, w.Left + 150, w.Top + 185);
    ASSERT_NE(qel_TextInputForm, nullptr);
    qel_TextInputForm->FEditor->Text = std::to_string(points);
    qel_TextInputForm->OkClick();
  }
  testsupport::TestItems items_;
};

TEST_F(StudyQuickMode, QuickPointsWaitForTheServersCountdownAndTheStateEnds) {
  const std::string kRefusal = plat::Utf8ToGbk("在快速消点状态下 至少要1000点才能消");
  qel_Role1->FLearnPoints = 1500;
  const uint32_t pillAt = qel_NowTime;
  UsePill();
  ASSERT_EQ(Notices().back(), plat::Utf8ToGbk("你现在是快速消点状态 快去消点吧!"));
  TMorv_StudyWugon& w = OpenAtReadingTeacher();
  Sent();
  qel_NowTime += 1000;
  DoubleClickOfferRow(w, 0);
  EXPECT_EQ(Notices().back(), kRefusal);
  AskPoints(w, 999);
  EXPECT_EQ(Notices().back(), kRefusal);
  EXPECT_TRUE(Sent().empty());

  // 1200 points: request 152 sub 170 alone, the role's jing, shen and inner
  // power emptied; the study request waits for the countdown.
  qel_Role1->FShen = 30;
  qel_Role1->FInnerPower = 40;
  AskPoints(w, 1200);
  EXPECT_EQ(Sent(), std::vector<std::string>{testsupport::Bytes().u8(152).u8(170).s});
  EXPECT_EQ(qel_Role1->FJing, 0);
  EXPECT_EQ(qel_Role1->FShen, 0);
  EXPECT_EQ(qel_Role1->FInnerPower, 0);
  EXPECT_EQ(w.FQuickRequest, 1);
  qel_NowTime += 10000;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_TRUE(Sent().empty()) << "no countdown yet";

  // 1200 / 250 = 4 whole seconds after the countdown starts.
  Dispatch(184, testsupport::Bytes().u8(171).s);
  qel_NowTime += 4000;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_TRUE(Requests(94).empty());
  qel_NowTime += 1;
  w.PaintAndHitTest(*qel_MenuHandler);
  const auto sent = Requests(94);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 7),
            testsupport::Bytes().u8(94).u16(kBookTeacher).u16(55555).u16(1200).s);
  EXPECT_EQ(w.FQuickRequest, 0);
  EXPECT_EQ(w.FIdle, 0);
  EXPECT_EQ(w.FLastRequest, qel_NowTime);
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_TRUE(Sent().empty()) << "the countdown is spent";

  // Eight minutes after the pill the state ends.
  qel_NowTime = pillAt + 480000;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_NE(Notices().back(), plat::Utf8ToGbk("你的快速消点状态 已经结束了"));
  qel_NowTime += 1;
  w.PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("你的快速消点状态 已经结束了"));
  EXPECT_FALSE(ItemUseState().QuickResetActive);
  qel_Role1->FJing = 100;
  qel_Role1->FLearnPoints = 1500;
  DoubleClickOfferRow(w, 0);
  EXPECT_NE(Notices().back(), kRefusal);
  EXPECT_EQ(Requests(94).size(), 1u);

  // A second pill, ended by the server.
  UsePill();
  ASSERT_TRUE(ItemUseState().QuickResetActive);
  Dispatch(184, testsupport::Bytes().u8(170).s);
  EXPECT_FALSE(ItemUseState().QuickResetActive);
  EXPECT_EQ(Notices().back(), plat::Utf8ToGbk("你的快速消点状态 已经结束了"));
}

}  // namespace
