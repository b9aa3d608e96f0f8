// The special-skill point exchange as the player reaches it: the NPC's
// service opens it while points are left to spend, and each skill's button
// checks the learning points and the skill's cap before the confirm dialog.
#include "features/growth/exchange_point.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "features/events/ok_cancel_form.h"
#include "gui/widgets/qel_add_button.h"
#include "handlers/game_stage_fixture.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

class ExchangePoint : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    savedRoleId_ = qel_Role1->FRoleId;
    qel_Role1->FRoleId = 50007;  // a player: staff get no services
  }
  void TearDown() override {
    if (dosk_ExchangePoint1) dosk_ExchangePoint1->CloseForm();
    // The confirm dialog a button opened goes too, not left to a later test.
    if (dosk_OkCancelForm1) dosk_OkCancelForm1->CloseDialog();
    qel_MenuHandler->ProcessQueues();
    qel_Role1->FRoleId = savedRoleId_;
    GameStageFixture::TearDown();
  }
  // The NPC's exchange service, as the scene's effect queue runs it.
  void RunExchangeService() {
    TPelk_Effect e;
    e.FType = 19;
    e.FValueA = 130;
    qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  }
  // The special-skill points as message 50 sub-code 43 sets them.
  void SkillPoints(std::array<uint8_t, 5> points) {
    std::string body(1, char(43));
    for (uint8_t p : points) body += static_cast<char>(p);
    Dispatch(50, body);
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    qel_NoteForm->FNotices.clear();
    return out;
  }
  static std::string G(const char* utf8) { return plat::Utf8ToGbk(utf8); }

  int32_t savedRoleId_ = 0;
};

TEST_F(ExchangePoint, TheServiceOpensWhilePointsAreLeftByTheRebirth) {
  struct Case {
    uint8_t thirdRebirth;
    std::array<uint8_t, 5> points;
    bool opens;
  };
  const Case cases[] = {
      {1, {80, 80, 80, 9, 0}, true},    // 249 of 250
      {1, {80, 80, 80, 10, 0}, false},  // 250
      {0, {80, 80, 49, 0, 0}, true},    // 209 of 210
      {0, {80, 80, 50, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points[3] + c.points[2]);
    qel_Role1->FThirdTurnDone = c.thirdRebirth;
    SkillPoints(c.points);
    TakeNotices();
    RunExchangeService();
    ASSERT_EQ(dosk_ExchangePoint1 != nullptr, c.opens);
    if (c.opens) {
      EXPECT_EQ(qel_MenuHandler->ModalWindow, dosk_ExchangePoint1);
      EXPECT_TRUE(TakeNotices().empty());
      dosk_ExchangePoint1->CloseForm();
      qel_MenuHandler->ProcessQueues();
    } else {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("无剩余绝技点数")});
    }
  }
}

TEST_F(ExchangePoint, AButtonChecksTheLearningPointsAndTheCapFirst) {
  struct Case {
    uint16_t learning;
    uint8_t points;
    const char* notice;  // null: the confirm dialog is asked for
  };
  const Case cases[] = {
      {16299, 0, "学点不足"},
      {16300, 80, "此绝技点数已达上限！"},
      {16300, 79, nullptr},
  };
  RunExchangeService();
  ASSERT_NE(dosk_ExchangePoint1, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.learning);
    qel_Role1->FLearnPoints = c.learning;
    SkillPoints({0, 0, c.points, 0, 0});
    TakeNotices();
    dosk_ExchangePoint1->FAdd[2]->FOnTagClick(3);
    const std::vector<std::string> notices = TakeNotices();
    if (c.notice) {
      EXPECT_EQ(notices, std::vector<std::string>{G(c.notice)});
    } else {
      EXPECT_TRUE(notices.empty());
    }
    EXPECT_TRUE(Sent().empty()) << "the confirm dialog sends, never the window";
  }
  // The dialog asked for by the last case sends request 49 sub-code 30 with
  // the skill on OK; while it is open the window lets it keep the focus.
  ASSERT_NE(dosk_OkCancelForm1, nullptr);
  dosk_ExchangePoint1->PaintAndHitTest(*qel_MenuHandler);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, dosk_OkCancelForm1);
  dosk_ExchangePoint1->FAdd[0]->FOnTagClick(1);
  EXPECT_TRUE(Sent().empty()) << "a second button while the dialog is open asks nothing";
  dosk_OkCancelForm1->ConfirmOK();
  const std::vector<std::string> points{std::string{49, 30, 3}};
  EXPECT_EQ(Sent(), points);
}

}  // namespace
