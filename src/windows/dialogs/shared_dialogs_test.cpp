// The shared message box: where its text starts, the close button's
// delayed close on a stepped clock, messages that wait behind the shown
// one, the modal role, Return, and its look on pixels.
#include "windows/dialogs/shared_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/surface.h"
#include "sampledata/shared_dialog_pictures.h"
#include "tests/support/ui_pic_cache.h"

namespace {

constexpr uint32_t kBoxNow = 500000;

class SharedMessageBox : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = kBoxNow;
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
    qel_NowTime = 0;
  }
  // The player's click on the close button, then frames until the pressed
  // frame has shown for 250 ms.
  void CloseByButton() {
    box->FCloseButton->MouseDown(0, 0, 0);
    Frame();
    qel_NowTime += 251;
    Frame();
  }
  void Frame() {
    manager.ProcessQueues();
    manager.PaintAll();
  }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  Tqel_MessageForm* box = nullptr;
  Tqel_Form* other = nullptr;
};

TEST_F(SharedMessageBox, TextStartsCentredInItsColumnOrAtItsLeftEdge) {
  const struct {
    size_t bytes;
    int32_t x;
  } cases[] = {{20, 18}, {19, 22}, {0, 98}, {1, 94}, {45, 18}};
  for (const auto& c : cases) {
    box->ShowText(std::string(c.bytes, 'a'));
    EXPECT_EQ(box->CaptionX, c.x) << c.bytes;
    EXPECT_EQ(box->CaptionY, 24);
    box->Clear();
  }
}

TEST_F(SharedMessageBox, ShowsAtTheNextTickAndClosesAQuarterSecondAfterThePress) {
  std::vector<int> closed;
  box->ShowTextThen("text", [&] { closed.push_back(1); });
  EXPECT_EQ(manager.ModalWindow, box);
  EXPECT_FALSE(box->Visible);  // queued for showing
  Frame();
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(manager.Focused, box);
  EXPECT_EQ(manager.Windows.Items(manager.Windows.Count() - 1), box);

  box->FCloseButton->MouseDown(0, 0, 0);
  Frame();
  qel_NowTime += 250;  // not yet more than 250 ms
  Frame();
  EXPECT_TRUE(box->Visible);
  EXPECT_TRUE(closed.empty());
  qel_NowTime += 1;
  Frame();
  EXPECT_FALSE(box->Visible);
  EXPECT_FALSE(manager.Modal);
  EXPECT_EQ(closed, std::vector<int>{1});
  Frame();
  box->CloseClick();  // a closed box runs nothing again
  EXPECT_EQ(closed, std::vector<int>{1});
}

TEST_F(SharedMessageBox, MessagesShownWhileOneIsUpWaitAndRunTheirActionsInOrder) {
  std::vector<std::string> ran;
  box->ShowTextThen("first", [&] { ran.push_back("first"); });
  box->ShowTextThen("second", [&] { ran.push_back("second"); });
  box->ShowText("third");
  Frame();
  EXPECT_EQ(box->Caption, "first");
  ASSERT_EQ(box->FWaiting.size(), 2u);

  CloseByButton();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  EXPECT_EQ(manager.ModalWindow, box) << "modal until every message is read";
  Frame();
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(box->Caption, "second");
  CloseByButton();
  Frame();
  EXPECT_EQ(box->Caption, "third");
  CloseByButton();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(box->Visible);
  EXPECT_FALSE(manager.Modal);
}

TEST_F(SharedMessageBox, AMessageShownByACloseActionComesAfterThoseAlreadyWaiting) {
  std::vector<std::string> ran;
  box->ShowTextThen("a", [&] {
    ran.push_back("a");
    box->ShowTextThen("c", [&] { ran.push_back("c"); });
  });
  box->ShowTextThen("b", [&] { ran.push_back("b"); });
  Frame();
  for (const char* expected : {"b", "c"}) {
    CloseByButton();
    Frame();
    EXPECT_EQ(box->Caption, expected);
  }
  CloseByButton();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(SharedMessageBox, AMessageShownByTheOnlyCloseActionStaysUpAndModal) {
  box->ShowTextThen("first", [&] { box->ShowText("second"); });
  Frame();
  CloseByButton();
  Frame();
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(box->Caption, "second");
  EXPECT_EQ(manager.ModalWindow, box);
  EXPECT_EQ(box->FOnClose, nullptr) << "ShowText leaves no action";
}

TEST_F(SharedMessageBox, AFullQueueDropsTheOldestWaitingMessageWithoutItsAction) {
  std::vector<size_t> ran;
  box->ShowText("shown");
  for (size_t i = 0; i <= Tqel_MessageForm::kMaxWaiting; ++i)
    box->ShowTextThen(std::to_string(i), [&ran, i] { ran.push_back(i); });
  ASSERT_EQ(box->FWaiting.size(), Tqel_MessageForm::kMaxWaiting);
  EXPECT_EQ(box->FWaiting.front().Text, "1");
  while (box->FShowing) box->CloseClick();
  ASSERT_EQ(ran.size(), Tqel_MessageForm::kMaxWaiting);
  EXPECT_EQ(ran.front(), 1u);
  EXPECT_EQ(ran.back(), Tqel_MessageForm::kMaxWaiting);
}

TEST_F(SharedMessageBox, ClosingLeavesAnotherWindowsModalRoleAlone) {
  box->ShowText("text");
  Frame();
  manager.Modal = true;
  manager.ModalWindow = other;  // set behind the box's back
  box->CloseClick();
  EXPECT_TRUE(manager.Modal);
  EXPECT_EQ(manager.ModalWindow, other);
}

TEST_F(SharedMessageBox, HiddenForAnotherModalWindowItDropsItsMessagesUnread) {
  int ran = 0;
  box->ShowTextThen("a", [&] { ++ran; });
  box->ShowTextThen("b", [&] { ++ran; });
  Frame();
  manager.QueueHide(box);  // what the manager does when another window turns modal
  Frame();
  EXPECT_FALSE(box->Visible);
  EXPECT_FALSE(box->FShowing);
  EXPECT_TRUE(box->FWaiting.empty());
  box->ShowText("later");  // shows at once again
  Frame();
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(ran, 0);
}

TEST_F(SharedMessageBox, ReturnPressesTheCloseButton) {
  int closed = 0;
  box->ShowTextThen("text", [&] { ++closed; });
  Frame();
  uint16_t key = 13;
  box->KeyDown(key, 0);
  EXPECT_EQ(box->FCloseButton->Pressed, 1);
  EXPECT_EQ(closed, 0) << "the press frame shows first";
  qel_NowTime += 251;
  Frame();
  EXPECT_EQ(closed, 1);
  uint16_t other = 'A';
  box->ShowText("x");
  Frame();
  box->KeyDown(other, 0);
  EXPECT_EQ(box->FCloseButton->Pressed, 0) << "no other key";
}

TEST_F(SharedMessageBox, ClicksOnTheBoxOutsideTheButtonDoNothing) {
  int closed = 0;
  box->ShowTextThen("text", [&] { ++closed; });
  Frame();
  box->MouseDown(0, 310, 210);
  qel_NowTime += 1000;
  Frame();
  EXPECT_TRUE(box->Visible);
  EXPECT_EQ(closed, 0);
}

TEST_F(SharedMessageBox, PaintsItsPictureTextAndCloseButton) {
  testsupport::UiPicCache pictures(sampledata::SharedDialogPictures());
  texttest::FixtureFonts fonts;
  auto* shown = new Tqel_MessageForm();  // picks up the pictures
  manager.AddWindow(shown);
  back.Fill(0x1234);
  shown->ShowText("Hi");
  Frame();
  EXPECT_EQ(back.PixelAt(299, 250), 0x1234);
  EXPECT_NE(back.PixelAt(300 + 100, 200 + 60), 0x1234) << "add004";
  EXPECT_EQ(back.PixelAt(300 + 196, 250), 0x1234);
  // The text is centred: 18 + 4 x 18 = 90.
  EXPECT_EQ(texttest::SmallHalfAt(back, 300 + 90, 224, 0x0841), 'H');
  // The close button at the client origin (308, 208) + (64, 98).
  const uint16_t button = back.PixelAt(372 + 24, 306 + 10);
  EXPECT_NE(button, back.PixelAt(372 + 24, 306 - 6));
  delete shown;
}

}  // namespace
