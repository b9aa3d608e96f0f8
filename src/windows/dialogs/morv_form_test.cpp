// The list-choice dialog: the caller protocol with its layout, 1-based
// clicks against 0-based hovers, closing before the handler, locked lines,
// right clicks, the reset of a shown dialog, the bounded caller tables,
// category tabs, the scroll bar's rows and the delayed item pop-up on a
// stepped clock.
#include "windows/dialogs/morv_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/stage_cursor_host.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/text_test_fixture.h"
#include "platform/surface.h"
#include "windows/items/item_info_form.h"
#include "windows/hud/small_buttons.h"

namespace {

constexpr uint32_t kListNow = 300000;

class ListChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_NowTime = kListNow;
    qel_MenuHandler = &manager;
    qel_BackSurface = &back;
    list = std::make_unique<TMorv_Form>();
    manager.AddWindow(list.get());
  }
  void TearDown() override {
    manager.SetPopup(nullptr);
    manager.RemoveWindow(list.get());
    list.reset();
    qel_BackSurface = nullptr;
    qel_MenuHandler = nullptr;
    qel_NowTime = 0;
  }
  // A plain menu of three lines at (200, 100), 200 x 230: pitch 40, lines
  // from y 180.
  void Menu(std::vector<int32_t>* clicks = nullptr) {
    list->SetBounds(200, 100, 200, 230);
    if (clicks) list->OnLineClick = [clicks](int32_t line) { clicks->push_back(line); };
    for (const char* s : {"aaaa", "bb", "cccccc"}) list->AddLine(s);
    list->ShowForm(1);
  }
  // The screen point inside line n (0-based) of the plain menu.
  int32_t LineX(int32_t n) const { return list->Left + list->FLineX[static_cast<size_t>(n)] + 2; }
  int32_t LineY(int32_t n) const { return list->Top + list->FTextTop + n * list->FLineHeight + 2; }

  Tqel_MenuHandler manager;
  plat::Surface back{800, 600};
  std::unique_ptr<TMorv_Form> list;
};

TEST_F(ListChoice, APlainMenuIsLaidOutCentredAndReportsTheClickedLineFromOne) {
  std::vector<int32_t> clicks;
  Menu(&clicks);
  EXPECT_TRUE(list->FShown);
  EXPECT_TRUE(list->Visible);
  EXPECT_EQ(manager.ModalWindow, list.get());
  EXPECT_EQ(list->FTextTop, 80);
  EXPECT_EQ(list->FLineHeight, (230 - 110) / 3);
  EXPECT_EQ(list->FLineX, (std::vector<int32_t>{84, 92, 76}));
  EXPECT_FALSE(list->FOKButton->Visible);

  list->MouseDown(0, LineX(1), LineY(1));
  EXPECT_EQ(clicks, std::vector<int32_t>{2});
  EXPECT_EQ(list->FClickedLine, 2);
  EXPECT_FALSE(list->FShown) << "closed before the handler ran";
  EXPECT_FALSE(manager.Modal);

  // A click between lines hits none.
  Menu(&clicks);
  list->MouseDown(0, LineX(0), LineY(0) + 20);
  EXPECT_EQ(list->FClickedLine, -1);
  EXPECT_TRUE(list->FShown);
}

TEST_F(ListChoice, AHandlerMayOpenTheNextListThroughTheSameDialog) {
  list->SetBounds(200, 100, 200, 230);
  list->AddLine("first");
  list->OnLineClick = [this](int32_t) {
    list->SetBounds(100, 100, 300, 300);
    list->AddLine("second list");
    list->ShowForm(1);
  };
  list->ShowForm(1);
  list->MouseDown(0, list->Left + list->FLineX[0] + 1, list->Top + 81);
  EXPECT_TRUE(list->FShown);
  EXPECT_EQ(list->FLines, std::vector<std::string>{"second list"});
  EXPECT_EQ(list->Width, 300);
}

TEST_F(ListChoice, WithoutAHoverHandlerTheHoveredLineIsNotKept) {
  texttest::FixtureFonts fonts;
  Menu();
  list->OnLineHover = nullptr;
  back.Fill(0);
  manager.SetMousePos(LineX(2), LineY(2));
  list->PaintAndHitTest(manager);
  EXPECT_EQ(list->FHoverIndex, -1);
  EXPECT_EQ(back.PixelAt(LineX(2) - 1, LineY(2)), 0xF800) << "still highlighted";
}

TEST_F(ListChoice, HoverReportsTheLineFromZeroAndHighlightsIt) {
  texttest::FixtureFonts fonts;
  std::vector<int32_t> hovers;
  Menu();
  list->OnLineHover = [&](int32_t n) { hovers.push_back(n); };
  back.Fill(0);
  manager.SetMousePos(LineX(2), LineY(2));
  list->PaintAndHitTest(manager);
  EXPECT_EQ(hovers, std::vector<int32_t>{2});
  EXPECT_EQ(list->FHoverIndex, 2);
  EXPECT_EQ(manager.Hovered, list.get());
  // Green on red behind the hovered line, the others in the line colour.
  EXPECT_EQ(back.PixelAt(LineX(2) - 1, LineY(2)), 0xF800);
  EXPECT_EQ(texttest::SmallHalfAt(back, LineX(2) - 2, LineY(2) - 2, 0x07E0), 'c');
  EXPECT_EQ(texttest::SmallHalfAt(back, LineX(0) - 2, LineY(0) - 2, 31), 'a');
  list->FHighlight = false;
  list->PaintAndHitTest(manager);
  EXPECT_EQ(hovers.size(), 1u) << "no highlight, no hover report";
}

TEST_F(ListChoice, LockedLinesTakeNoClickUntilTheDialogCloses) {
  std::vector<int32_t> clicks;
  Menu(&clicks);
  list->FLinesLocked = true;
  list->SetLineLocked(0, true);
  EXPECT_FALSE(list->SetLineLocked(10, true));
  list->MouseDown(0, LineX(0), LineY(0));
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(list->FClickedLine, -1);
  list->MouseDown(0, LineX(2), LineY(2));
  EXPECT_EQ(clicks, std::vector<int32_t>{3});
  EXPECT_FALSE(list->FLinesLocked);
  EXPECT_FALSE(list->FLockedLines[0]);
}

TEST_F(ListChoice, RightClicksCloseOnlyWithAHandler) {
  Menu();
  list->RightMouseDown(0, LineX(1), LineY(1));
  EXPECT_TRUE(list->FShown);
  EXPECT_EQ(list->FClickedLine, 2);
  std::vector<int32_t> rights;
  list->OnLineRightClick = [&](int32_t n) { rights.push_back(n); };
  list->RightMouseDown(0, LineX(0), LineY(0));
  EXPECT_EQ(rights, std::vector<int32_t>{1});
  EXPECT_FALSE(list->FShown);
}

TEST_F(ListChoice, ResettingAShownDialogClosesItSoARefillReplacesTheLines) {
  Menu();
  list->FPicName = "kept";
  list->ShowForm(2);  // shown: nothing happens
  EXPECT_EQ(list->FMode, 1);
  list->SetBounds(100, 100, 250, 300);
  EXPECT_FALSE(list->FShown);
  EXPECT_TRUE(list->FLines.empty());
  EXPECT_EQ(list->FPicName, "kept") << "the picture name survives the reset";
  EXPECT_EQ(list->FCloseButton->Left, 250 - 23);
  list->AddLine("only");
  list->ShowForm(1);
  EXPECT_EQ(list->FLines.size(), 1u);
  // An empty plain list has no pitch.
  list->SetBounds(100, 100, 250, 300);
  list->ShowForm(1);
  EXPECT_EQ(list->FLineHeight, 0);
}

TEST_F(ListChoice, CallerTablesStopAtTheirEnds) {
  EXPECT_TRUE(list->SetLineItem(499, {7, 8, 9}));
  EXPECT_FALSE(list->SetLineItem(500, {7, 8, 9}));
  EXPECT_EQ(list->LineItem(499).Grade, 9);
  EXPECT_EQ(list->LineItem(500).ItemNo, 0);
  EXPECT_FALSE(list->SetLineItemNo(256, 1));
  EXPECT_FALSE(list->SetHoverItem(300, {1, 2, 3}));
  EXPECT_FALSE(list->SetLineItem2(500, {1, 2, 3}));
  EXPECT_EQ(list->WriteScratch(790, std::string(20, 'x')), 10u);
  EXPECT_EQ(list->WriteScratch(800, "x"), 0u);
  EXPECT_EQ(list->Scratch()[799], 'x');
}

TEST_F(ListChoice, CategoryTabsSelectAndRebuildThenTheLineTestRuns) {
  Menu();
  list->FSpecialMode = 2;
  std::vector<int32_t> filtered;
  list->ItemTabFilter = [&](TMorv_Form&, int32_t k) { filtered.push_back(k); };
  list->MouseDown(0, 358 + 60 * 3 + 4, 150);
  EXPECT_EQ(list->FSelectedTab, 3);
  EXPECT_EQ(filtered, std::vector<int32_t>{3});
  list->MouseDown(0, 358 + 60 * 3 + 40, 150);  // past the label
  EXPECT_EQ(filtered.size(), 1u);
}

TEST_F(ListChoice, MovingTheScrollBarOntoTheLeftEdgeChangesNothing) {
  list->SetBounds(100, 100, 240, 300);
  const int32_t upLeft = list->FScrollBar->UpButton().Left;
  list->MoveScrollBar(-upLeft, 10);
  EXPECT_EQ(list->FScrollBar->UpButton().Left, upLeft);
  EXPECT_EQ(list->FTextTop, 0);
  list->MoveScrollBar(-10, 10);
  EXPECT_EQ(list->FScrollBar->UpButton().Left, upLeft - 10);
  EXPECT_EQ(list->FTextTop, 10);
}

TEST_F(ListChoice, AScrollingListShowsThePageFromTheBarsPosition) {
  std::vector<int32_t> clicks;
  list->SetBounds(100, 100, 240, 300);
  list->OnLineClick = [&](int32_t n) { clicks.push_back(n); };
  for (int i = 0; i < 30; ++i) list->AddLine("line" + std::to_string(i));
  list->ShowForm(2);
  EXPECT_EQ(list->FTextTop, 90);
  EXPECT_EQ(list->FLineHeight, 20);
  const int32_t page = list->FScrollBar->VisibleRows;
  ASSERT_GT(page, 0);
  ASSERT_LT(page, 30);
  EXPECT_EQ(list->ShownLineCount(), page);
  list->FScrollBar->Position = 5;
  const int32_t x = list->Left + list->FLineX[5] + 1;
  list->MouseDown(0, x, list->Top + 90 + 1);
  EXPECT_EQ(clicks, std::vector<int32_t>{6}) << "row 0 shows line 5";
}

TEST_F(ListChoice, AHoveredItemLineShowsItsPopUpAfterFourHundredMilliseconds) {
  Tqel_ItemInfoForm popup;
  manager.AddWindow(&popup);
  qel_ItemInfoForm1 = &popup;
  list->SetBounds(100, 100, 240, 300);
  for (int i = 0; i < 3; ++i) list->AddLine("item" + std::to_string(i));
  list->SetHoverItem(1, {1234, 5, 6});
  list->OnLineHover = [this](int32_t n) { list->ArmItemHover(n); };
  list->ShowForm(2);
  list->FItemHover = true;
  const int32_t x = list->Left + list->FLineX[1] + 1, y = list->Top + list->FTextTop + 20 + 1;
  manager.SetMousePos(x, y);
  list->PaintAndHitTest(manager);
  EXPECT_TRUE(list->FItemHoverArmed);
  qel_NowTime += 400;
  list->PaintAndHitTest(manager);
  EXPECT_NE(manager.Popup, &popup) << "not yet";
  qel_NowTime += 1;
  list->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Popup, &popup);
  EXPECT_EQ(popup.FCode, 1234);
  EXPECT_EQ(popup.FGrade, 6);
  manager.SetMousePos(0, 0);  // off the lines: the pop-up goes
  list->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Popup, nullptr);
  EXPECT_EQ(list->FItemHoverIndex, -1);
  // An indented layout never counts for the pop-up.
  list->FLineIndent = 10;
  manager.SetMousePos(list->Left + 11, y);
  list->PaintAndHitTest(manager);
  qel_NowTime += 1000;
  list->PaintAndHitTest(manager);
  EXPECT_EQ(manager.Popup, nullptr);
  manager.RemoveWindow(&popup);
  qel_ItemInfoForm1 = nullptr;
}

TEST_F(ListChoice, TheCursorSeesThePendingTagOfTheDialog) {
  Tqel_StageCursorHost host;
  EXPECT_FALSE(host.ListChoicePendingTag());
  qel_MorvForm = list.get();
  EXPECT_FALSE(host.ListChoicePendingTag());
  list->PendingTag = 3;
  EXPECT_TRUE(host.ListChoicePendingTag());
  qel_MorvForm = nullptr;
}

}  // namespace
