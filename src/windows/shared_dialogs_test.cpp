#include "windows/shared_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/qel_button.h"
#include "gui/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "platform/surface.h"

namespace {

class SharedMessageBox : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    box = new Tqel_MessageForm();
    manager.AddWindow(box);
    other = new Tqel_Form();
    other->SetBounds(0, 0, 800, 600);
    other->SetVisible(true);
    manager.AddWindow(other);
  }
  void TearDown() override {
    delete other;
    delete box;
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
  }
  // The player's press of the box's OK button.
  void PressOk() { box->FOkButton->MouseDown(0, 0, 0); }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  Tqel_MessageForm* box = nullptr;
  Tqel_Form* other = nullptr;
};

TEST_F(SharedMessageBox, ShowsOnTopAsTheModalWindowAndClosesThroughOk) {
  int closed = 0;
  box->ShowTextThen("text", [&] { ++closed; });
  EXPECT_TRUE(box->Visible);
  EXPECT_TRUE(manager.Modal);
  EXPECT_EQ(manager.ModalWindow, box);
  EXPECT_EQ(manager.Windows.Items(manager.Windows.Count() - 1), box);

  PressOk();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(manager.Modal);
  manager.ProcessQueues();
  EXPECT_FALSE(box->Visible);
  PressOk();  // a closed box runs nothing again
  EXPECT_EQ(closed, 1);
}

TEST_F(SharedMessageBox, AMessageShownByTheCloseActionStaysUp) {
  box->ShowTextThen("first", [&] { box->ShowTextThen("second", nullptr); });
  PressOk();
  manager.ProcessQueues();
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(box->FText, "second");
  EXPECT_EQ(manager.ModalWindow, box);
}

TEST_F(SharedMessageBox, PaintsAPanelInTheMiddleOfTheScreen) {
  back.Fill(0x1234);
  box->ShowTextThen("", nullptr);
  box->Paint();
  EXPECT_EQ(back.PixelAt(239, 219), 0x1234);  // outside
  EXPECT_EQ(back.PixelAt(240, 220), 0xC618);  // edge
  EXPECT_EQ(back.PixelAt(300, 300), 0x2945);  // face
  EXPECT_EQ(back.PixelAt(560, 370), 0x1234);  // past the bottom-right corner
}

TEST_F(SharedMessageBox, ReturnOnTheFocusedOkClosesTheBox) {
  int closed = 0;
  box->ShowTextThen("text", [&] { ++closed; });
  EXPECT_FALSE(box->FEditor->Visible);
  EXPECT_FALSE(box->FCancelButton->Visible);
  ASSERT_EQ(manager.Focused, box->FOkButton);
  uint16_t key = 13;
  box->FOkButton->KeyDown(key, 0);
  EXPECT_EQ(closed, 1);
}

TEST_F(SharedMessageBox, AQuestionTakesATypedAnswerOrACancel) {
  std::vector<std::pair<bool, std::string>> answers;
  auto record = [&](bool ok, const std::string& text) { answers.push_back({ok, text}); };
  box->AskText("id?", record);
  EXPECT_TRUE(box->FEditor->Visible);
  EXPECT_TRUE(box->FCancelButton->Visible);
  EXPECT_EQ(manager.Focused, box->FEditor);
  EXPECT_EQ(manager.ModalWindow, box);
  box->FEditor->SetText("QL123");
  uint16_t key = 13;
  box->FEditor->KeyDown(key, 0);  // Return in the field answers OK
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(true, std::string("QL123")));
  EXPECT_EQ(box->FEditor->Text, "");
  EXPECT_FALSE(manager.Modal);

  box->AskText("id?", record);
  box->FEditor->SetText("typed");
  box->FCancelButton->MouseDown(0, 0, 0);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[1], std::make_pair(false, std::string()));
  manager.ProcessQueues();
  EXPECT_FALSE(box->Visible);
}

TEST_F(SharedMessageBox, AQuestionAskedAgainByItsAnswerStaysUp) {
  int asked = 0;
  std::function<void(bool, const std::string&)> again = [&](bool, const std::string&) {
    if (++asked < 2) box->AskText("again?", again);
  };
  box->AskText("id?", again);
  PressOk();
  manager.ProcessQueues();
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(box->FText, "again?");
  EXPECT_TRUE(box->FEditor->Visible);
}

TEST(SharedMessageBoxAlone, AnUnregisteredBoxKeepsItsTextAndActionOnly) {
  Tqel_MessageForm box;
  int closed = 0;
  box.ShowTextThen("text", [&] { ++closed; });
  EXPECT_FALSE(box.Visible);
  box.Close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
