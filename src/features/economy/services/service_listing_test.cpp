// The housing family's service answers: the express listing (188/53) read
// by the mode the portable express stored, and the wish lantern the server
// lets the player write on (188/76), with short and long bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/game_set.h"
#include "features/economy/services/service_kiosks.h"
#include "features/economy/services/service_messages.h"
#include "features/economy/text_input_form.h"
#include "features/economy/services/wish_editor.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_memo.h"
#include "gui/widgets/qel_button.h"
#include "tests/support/bytes.h"
#include "windows/dialogs/morv_form.h"
#include "windows/items/item_use_fixture.h"

namespace {

using testsupport::Bytes;

class ServiceListingTest : public ItemUseFixture {
 protected:
  void TearDown() override {
    // The listing's names and the kiosk's mode outlive a window: put back.
    ExpressAuthorised() = {};
    qel_ExpressViewMode = 0;
    if (qel_MorvTextInputForm) qel_MorvTextInputForm->CloseDialog();
    FreeWishEditor();
    qel_MenuHandler->ProcessQueues();
    ItemUseFixture::TearDown();
  }
  static std::string Names(const std::vector<std::string>& names) {
    Bytes b;
    b.u8(53);
    for (const std::string& n : names) b.u8(static_cast<uint8_t>(n.size())).raw(n);
    return b.s;
  }
};

TEST_F(ServiceListingTest, TheExpressListingAsksOrListsByTheStoredMode) {
  qel_ExpressViewMode = 1;
  Dispatch(188, Names({"Amy", "Bob"}));
  ASSERT_NE(qel_MorvTextInputForm, nullptr);
  EXPECT_EQ(qel_MorvTextInputForm->FPrompt, G("请输入对方姓名(授权)"));
  qel_MorvTextInputForm->CloseDialog();
  qel_MenuHandler->ProcessQueues();
  // Five authorised: no sixth.
  Dispatch(188, Names({"A", "B", "C", "D", "E"}));
  EXPECT_EQ(qel_MorvTextInputForm, nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("授权人数已达上限")});

  qel_ExpressViewMode = 3;
  // A sixth record is not read.
  Dispatch(188, Names({"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(ExpressAuthorised()[4], "E");
  ASSERT_TRUE(qel_MorvForm->FShown);
  EXPECT_EQ(qel_MorvForm->FTitle, G("授权名单"));
  qel_MorvForm->CloseForm();
  // The plain list of all five places, empty ones too, with its text top
  // and indent.
  Dispatch(188, Names({"Amy", "", "Cy"}));
  TMorv_Form& list = *qel_MorvForm;
  ASSERT_TRUE(list.FShown);
  EXPECT_EQ(list.FMode, 1);
  EXPECT_EQ(list.FLines, (std::vector<std::string>{"Amy", "", "Cy", "", ""}));
  EXPECT_EQ(list.FTextTop, 58);
  EXPECT_EQ(list.FLineIndent, 15);
  EXPECT_EQ(list.FPicName, "add001");
  EXPECT_EQ(list.Left, 300);
  EXPECT_EQ(list.Width, 195);
  list.CloseForm();
  // A name cut short drops the rest: the names before it are kept, no
  // list opens.
  Dispatch(188, Bytes().u8(53).u8(3).raw("Amy").u8(9).raw("Bo").s);
  EXPECT_EQ(ExpressAuthorised()[0], "Amy");
  EXPECT_EQ(ExpressAuthorised()[1], "");
  EXPECT_FALSE(qel_MorvForm->FShown);
  qel_ExpressViewMode = 0;
}

TEST_F(ServiceListingTest, TheAuthorisationDialogOffersFriendsToGrantAndTheListedNamesToWithdraw) {
  qel_GameSet->FFriendNames = {"Fay", "Gus"};
  struct Case {
    uint8_t mode;
    std::vector<std::string> entries;
  };
  // The listing names Amy, an empty place and Cy.
  const std::vector<Case> cases = {{1, {"Fay", "Gus"}}, {2, {"Amy", "Cy"}}};
  for (const Case& c : cases) {
    qel_ExpressViewMode = c.mode;
    Dispatch(188, Bytes().u8(53).u8(3).raw("Amy").u8(0).u8(2).raw("Cy").s);
    ASSERT_NE(qel_MorvTextInputForm, nullptr) << int{c.mode};
    EXPECT_EQ(qel_MorvTextInputForm->FKind, TDropDownKind::Authorised);
    EXPECT_EQ(qel_MorvTextInputForm->FEntries, c.entries) << int{c.mode};
    qel_MorvTextInputForm->CloseDialog();
    qel_MenuHandler->ProcessQueues();
  }
}

TEST_F(ServiceListingTest, TheWishWriterSendsTheLinesJoinedToTheAllowedLantern) {
  Dispatch(188, Bytes().u8(76).u8(5).s);
  EXPECT_EQ(qel_EditWishMsg, nullptr) << "no lanterns stand";
  Dispatch(188, Bytes().u8(77).u8(1).s);
  Dispatch(188, Bytes().u8(76).u8(40).s);
  EXPECT_EQ(qel_EditWishMsg, nullptr) << "no such lantern";
  Dispatch(188, Bytes().u8(76).u8(5).s);
  ASSERT_NE(qel_EditWishMsg, nullptr);
  Tquov_EditWishMsg& w = *qel_EditWishMsg;
  EXPECT_EQ(qel_MenuHandler->ModalWindow, &w);
  w.FSend->OnPress();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{G("你还没许愿啊")});
  EXPECT_EQ(qel_EditWishMsg, &w) << "an empty wish stays in the window";
  w.FMemo->LoadText(std::string(30, 'a') + std::string(5, 'b'));
  ASSERT_GE(w.FMemo->Lines.size(), 2u);
  w.FSend->OnPress();
  const std::string wish = Bytes().u8(158).u8(62).u8(5).raw(std::string(30, 'a') + "bbbbb").s;
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, wish.size()), wish);
  EXPECT_EQ(qel_EditWishMsg, nullptr);
}

}  // namespace
