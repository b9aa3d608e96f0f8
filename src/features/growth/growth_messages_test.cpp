// The energy maxima (99), inner force (111), the drill's progress for the
// joint training (112) and the healing art's result (143), from bodies laid
// out by hand, through the stage's dispatcher.
#include "features/growth/growth_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/cursor/qel_cursor.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

using testsupport::Bytes;

std::string G(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

class GrowthReplies : public GameStageFixture {
 protected:
  void ClearNotices() { qel_NoteForm->FNotices.clear(); }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    ClearNotices();
    return out;
  }
};

TEST_F(GrowthReplies, TheEnergyMaximaAndTheRecommendationFlagAreStored) {
  Dispatch(99, Bytes().u16(640).u32(70000).u16(310).u8(1).s);
  EXPECT_EQ(qel_Role1->FJingMax, 640);
  EXPECT_EQ(qel_Role1->FQiMax, 70000);
  EXPECT_EQ(qel_Role1->FShenMax, 310);
  EXPECT_EQ(qel_Role1->FRecommendDone, 1);
  // Cut before the flag: nothing of it is stored.
  EXPECT_THROW(Dispatch(99, Bytes().u16(1).u32(2).u16(3).s), ERangeError);
  EXPECT_EQ(qel_Role1->FJingMax, 640);
  EXPECT_EQ(qel_Role1->FRecommendDone, 1);
}

TEST_F(GrowthReplies, InnerForceStoresItsFiguresAndTheCounterOnlyWhenItFollows) {
  qel_Role1->FStatus[4] = 9;
  ClearNotices();
  // Exactly 12 bytes: the status counter stays.
  Dispatch(111, Bytes().u32(1200).u32(450).u32(900).s);
  EXPECT_EQ(qel_Role1->FQi, 1200);
  EXPECT_EQ(qel_Role1->FInnerPower, 450);
  EXPECT_EQ(qel_Role1->FInnerPowerMax, 900);
  EXPECT_EQ(qel_Role1->FStatus[4], 9);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("内力:") + "450"});
  // The inner force's cursor in slot 15, and the scene's action stamped.
  ASSERT_NE(qel_Cursor, nullptr);
  EXPECT_EQ(qel_Cursor->SlotFile(15), "cursor\\cur33_02.ani");
  EXPECT_EQ(qel_Cursor->Kind, 15);
  EXPECT_TRUE(qel_Cursor->ActionMode);
  EXPECT_EQ(qel_SceneCtrl->FActionStart, qel_NowTime);
  EXPECT_TRUE(qel_SceneCtrl->FActionRunning);
  // Longer: the 16-bit value after the three figures is the counter.
  Dispatch(111, Bytes().u32(1100).u32(460).u32(900).u16(3).s);
  EXPECT_EQ(qel_Role1->FStatus[4], 3);
}

TEST_F(GrowthReplies, TheJointTrainingsProgressIsToldWithoutTheTrainingWindow) {
  KongfuSlot& slot = qel_Role1->FKongfu[2];
  slot.KongfuId = 2501;
  ClearNotices();
  Dispatch(112, Bytes().u16(40).u16(300).u16(2501).u16(6).u32(1234).s);
  EXPECT_EQ(qel_Role1->FLearnPoints, 40);
  EXPECT_EQ(qel_Role1->FJing, 300);
  EXPECT_EQ(slot.Level, 6);
  EXPECT_EQ(slot.Proficiency, 1234);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("修练玉女心经等级：") + "6" +
                                                    G("，熟练度：") + "1234"});
  // Another art in no slot and without the window: only the two figures.
  Dispatch(112, Bytes().u16(39).u16(290).u16(1977).u16(8).u32(55).s);
  EXPECT_EQ(qel_Role1->FLearnPoints, 39);
  EXPECT_EQ(qel_Role1->FJing, 290);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GrowthReplies, TheHealingResultTellsWhatChangedAndRaisesTheEquippedInnerArt) {
  Tqel_Role& r = *qel_Role1;
  r.FJing = 100;
  r.FQi = 2000;
  r.FShen = 50;
  r.FEquippedKongfu[5] = 1203;
  r.FKongfu[4].KongfuId = 1203;
  ClearNotices();
  // The same three values: no recovery notices, only the art's.
  Dispatch(143, Bytes().u16(100).u32(2000).u16(50).u32(77).u32(250).u16(3).s);
  EXPECT_EQ(r.FInnerPower, 77);
  EXPECT_EQ(r.FKongfu[4].Proficiency, 250);
  EXPECT_EQ(r.FKongfu[4].Level, 3);
  std::vector<std::string> told = TakeNotices();
  ASSERT_EQ(told.size(), 1u);
  const std::string tail = G("等级") + "3" + G("熟练度") + "250";
  EXPECT_EQ(told[0].substr(told[0].size() - tail.size()), tail);
  // Each changed value is told, then stored; no inner art equipped: no
  // art notice.
  r.FEquippedKongfu[5] = 0;
  Dispatch(143, Bytes().u16(120).u32(2500).u16(60).u32(70).u32(260).u16(4).s);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{G("施展结果  精回复到") + "120",
                                                     G("施展结果  气回复到") + "2500",
                                                     G("施展结果  神回复到") + "60"}));
  EXPECT_EQ(r.FJing, 120);
  EXPECT_EQ(r.FQi, 2500);
  EXPECT_EQ(r.FShen, 60);
  EXPECT_EQ(r.FKongfu[4].Level, 3);
}

}  // namespace
