// The event services whose windows and records the client's own host
// answers: the midwife's menu, the voucher's tool groups with their
// exchange, and the express kiosk's listing kept for the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/economy/services/service_kiosks.h"
#include "handlers/game_stage_fixture.h"
#include "handlers/hosts/effect_host_answers.h"
#include "platform/codepage.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"

namespace {

using testsupport::Bytes;

class EventServiceAnswers : public GameStageFixture {
 protected:
  void SetUp() override {
    GameStageFixture::SetUp();
    InstallEffectHostAnswers();
    // The fixture's own id is a staff one, which these services turn away.
    PlayAnOrdinaryRole();
  }
  void TearDown() override {
    if (qel_MorvForm && qel_MorvForm->FShown) qel_MorvForm->CloseForm();
    qel_MenuHandler->ProcessQueues();
    GameStageFixture::TearDown();
  }
  static void Run(int32_t service, int32_t p) {
    TPelk_Effect e;
    e.FType = 27;
    e.FValueA = service;
    e.FValueB = p;
    qel_SceneCtrl->RunEventServiceEffect(e, nullptr);
  }
  // A left click on line n (0-based) of the shown list dialog.
  static bool ClickLine(TMorv_Form& f, int32_t n) {
    for (int32_t y = f.Top; y < f.Top + f.Height; ++y)
      for (int32_t x = f.Left; x < f.Left + f.Width; x += 4)
        if (f.LineAt(x, y, true) == n) {
          f.MouseDown(ssLeft, x, y);
          return true;
        }
    return false;
  }
};

TEST_F(EventServiceAnswers, TheMidwifeServiceOpensHerMenu) {
  Run(32, 0);
  ASSERT_NE(qel_MorvForm, nullptr);
  const TMorv_Form& f = *qel_MorvForm;
  EXPECT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, plat::Utf8ToGbk("产婆功能"));
  ASSERT_EQ(f.FLines.size(), 5u);
  EXPECT_EQ(f.FLines[0], plat::Utf8ToGbk("接生"));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EventServiceAnswers, TheToolGroupListExchangesTheChosenGroup) {
  Run(33, 3);
  ASSERT_NE(qel_MorvForm, nullptr);
  TMorv_Form& f = *qel_MorvForm;
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FPicName, "get003");
  EXPECT_EQ(f.FTitle, plat::Utf8ToGbk("请选择工具组"));
  EXPECT_EQ(f.FLines.size(), 27u);
  EXPECT_EQ(f.Left, 280);
  EXPECT_EQ(f.Top, 85);
  EXPECT_TRUE(f.OnLineHover) << "a hovered group names its tools";
  EXPECT_TRUE(Sent().empty()) << "the list asks nothing yet";
  ASSERT_TRUE(ClickLine(f, 0));
  ASSERT_TRUE(qel_OKCancelForm->Visible);
  qel_OKCancelForm->OkClick();
  // The first group is choice 3: the voucher, 0, 200, then the choice.
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Bytes().u8(163).u8(18).u16(58239).u16(0).u8(200).u8(3).s});
}

TEST_F(EventServiceAnswers, TheExpressListingKeepsWhatItsAnswerIsFor) {
  const struct {
    int32_t p;
    uint8_t view;
  } cases[] = {{2, 1}, {3, 2}, {6, 3}};
  for (const auto& c : cases) {
    qel_ExpressViewMode = 0;
    Run(36, c.p);
    EXPECT_EQ(qel_ExpressViewMode, c.view) << c.p;
    EXPECT_EQ(Sent().size(), 1u) << c.p;
  }
}

}  // namespace
