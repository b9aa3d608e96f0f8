#include "app/standard_windows.h"

#include <gtest/gtest.h>

#include "windows/dialogs/zuvy_text_input_form.h"
#include "gui/kits/hobb_select_form.h"
#include "gui/cursor/qel_cursor.h"
#include "gui/qel_menu_handler.h"
#include "windows/dialogs/morv_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/valent_note_pop.h"

namespace {

TEST(StandardWindows, CreatedOnceInTheirZOrder) {
  CreateStandardWindows();
  ASSERT_NE(qel_Cursor, nullptr);
  ASSERT_NE(qel_MenuHandler, nullptr);
  Tqel_MenuHandler* manager = qel_MenuHandler;
  // The list dialog's detail pop-up joins the list as the dialog is made.
  const std::vector<Tqel_GrBasic*> expected = {
      qel_MessageForm, qel_TextInputForm,    qel_OKCancelForm,      qel_MorvForm->FNotePop,
      qel_MorvForm,    qel_MorvOKCancelForm, qel_ZuvyTextInputForm, qel_SelectForm};
  ASSERT_EQ(manager->Windows.Count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_NE(expected[static_cast<size_t>(i)], nullptr);
    EXPECT_EQ(manager->Windows.Items(i), expected[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(qel_SelectForm->GetBounds(), (TRect{300, 200, 494, 395}));
  Tqel_Cursor* cursor = qel_Cursor;
  CreateStandardWindows();
  EXPECT_EQ(qel_Cursor, cursor);
  EXPECT_EQ(qel_MenuHandler->Windows.Count(), 8);

  FreeStandardWindows();
  EXPECT_EQ(qel_Cursor, nullptr);
  EXPECT_EQ(qel_MenuHandler, nullptr);
  EXPECT_EQ(qel_MessageForm, nullptr);
  EXPECT_EQ(qel_SelectForm, nullptr);
}

}  // namespace
