// The shared confirm dialog as its openers open it: the battle-settings
// items (63026, 63027) whose lines toggle on the dialog and come back on
// cancel, and the resistance point of the exchange window's "+" buttons.
#include "features/events/ok_cancel_form.h"

#include "features/growth/exchange_point.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_add_button.h"
#include "scene/events/pelk_event_class.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/control_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_use_fixture.h"

namespace {

class OkCancelForm : public ItemUseFixture {
 protected:
  void TearDown() override {
    if (dosk_OkCancelForm1) dosk_OkCancelForm1->CloseDialog();
    if (dosk_ExchangePoint1) dosk_ExchangePoint1->CloseForm();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  void UseSettingsItem(uint16_t code) {
    Item(code, 30, 0, "settings");
    qel_Role1->ClearInventory();
    Give(code);
    UseFromCell(code);
  }
  // A click on line 0 or 1 of the open dialog.
  void ClickLine(int line) {
    Tdosk_OkCancelForm& d = *dosk_OkCancelForm1;
    d.MouseDown(ssLeft, d.Left + Tdosk_OkCancelForm::kLineLeft + 4,
                d.Top + Tdosk_OkCancelForm::kLineTop + Tdosk_OkCancelForm::kLineHeight * line + 4);
  }
};

TEST_F(OkCancelForm, BattleSettingsToggleOnTheDialogAndCancelPutsThemBack) {
  qel_ControlForm->FBattleReinforce = 0;
  qel_ControlForm->FActionActive = 1;
  UseSettingsItem(63026);
  ASSERT_NE(dosk_OkCancelForm1, nullptr);
  EXPECT_EQ(dosk_OkCancelForm1->FKind, Tdosk_OkCancelForm::kBattleSettings);
  EXPECT_EQ(qel_MenuHandler->ModalWindow, dosk_OkCancelForm1);
  EXPECT_EQ(dosk_OkCancelForm1->LineText(0), G("战斗中(不增援)"));
  EXPECT_EQ(dosk_OkCancelForm1->LineText(1), G("行动状态(主动)"));
  Sent();
  ClickLine(0);
  ClickLine(1);
  EXPECT_EQ(dosk_OkCancelForm1->LineText(0), G("战斗中(增援)"));
  EXPECT_EQ(dosk_OkCancelForm1->LineText(1), G("行动状态(被动)"));
  dosk_OkCancelForm1->FCancelButton->OnPress();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(qel_ControlForm->FBattleReinforce, 0);
  EXPECT_EQ(qel_ControlForm->FActionActive, 1);
  EXPECT_EQ(dosk_OkCancelForm1, nullptr);
  EXPECT_FALSE(qel_MenuHandler->Modal);
  qel_MenuHandler->ProcessQueues();

  // Toggled and OK: the request carries the toggled values, the bar keeps
  // the old ones until the server answers.
  UseSettingsItem(63027);
  ASSERT_NE(dosk_OkCancelForm1, nullptr);
  ClickLine(0);
  dosk_OkCancelForm1->MouseDown(ssLeft, dosk_OkCancelForm1->Left + 5, dosk_OkCancelForm1->Top + 5);
  Sent();
  dosk_OkCancelForm1->FOKButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x3F\x01\x01", 4)});
  EXPECT_EQ(qel_ControlForm->FBattleReinforce, 0);
  EXPECT_EQ(dosk_OkCancelForm1, nullptr);
}

TEST_F(OkCancelForm, AResistancePointIsAskedForOnceAndSentWithItsCursor) {
  qel_Role1->FRoleId = 50007;
  TPelk_Effect e;
  e.FType = 19;
  e.FValueA = 130;
  qel_SceneCtrl->RunNpcServiceEffect(e, nullptr);
  ASSERT_NE(dosk_ExchangePoint1, nullptr);
  qel_Role1->FLearnPoints = 16300;
  Dispatch(50, std::string("\x2B\x00\x00\x10\x00\x00", 6));
  dosk_ExchangePoint1->FAdd[2]->FOnTagClick(3);
  ASSERT_NE(dosk_OkCancelForm1, nullptr);
  EXPECT_EQ(dosk_OkCancelForm1->FKind, Tdosk_OkCancelForm::kAttributePoint);
  EXPECT_EQ(dosk_OkCancelForm1->LineText(0), G("确定增加「抗麻痹」属性的点数？"));
  // A second "+" while it is open asks nothing more.
  Tdosk_OkCancelForm* open = dosk_OkCancelForm1;
  dosk_ExchangePoint1->FAdd[0]->FOnTagClick(1);
  EXPECT_EQ(dosk_OkCancelForm1->FValue, 3u);
  EXPECT_EQ(dosk_OkCancelForm1, open);
  Sent();
  dosk_OkCancelForm1->FOKButton->OnPress();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x1E\x03", 3)});
  EXPECT_EQ(qel_Cursor->Kind, 102);
  EXPECT_EQ(dosk_OkCancelForm1, nullptr);
  qel_Role1->FRoleId = kOwnId;
}

}  // namespace
