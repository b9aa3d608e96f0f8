#include "windows/shared_dialogs.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/qel_back_surface.h"
#include "gui/qel_button.h"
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

TEST(SharedMessageBoxAlone, AnUnregisteredBoxKeepsItsTextAndActionOnly) {
  Tqel_MessageForm box;
  int closed = 0;
  box.ShowTextThen("text", [&] { ++closed; });
  EXPECT_FALSE(box.Visible);
  box.Close();
  EXPECT_EQ(closed, 1);
}

}  // namespace
