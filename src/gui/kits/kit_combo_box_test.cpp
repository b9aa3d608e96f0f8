// The select list's thumb and rows, the combo box around it, and the choose
// dialog's questions and answers through the window manager.
#include "gui/kits/kit_combo_box.h"

#include <string>

#include "gui/kits/kit_widgets_test_support.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_label.h"
#include "gui/widgets/small_derived_widgets.h"
#include "gui/widgets/widget_host_form.h"

namespace {

using KitSelectList = kittest::KitTest;

std::vector<int32_t> ThumbTops(TB_SelectForm& list, int steps) {
  std::vector<int32_t> tops{list.Thumb->Top};
  for (int i = 0; i < steps; ++i) {
    list.ScrollDown();
    tops.push_back(list.Thumb->Top);
  }
  return tops;
}

TEST_F(KitSelectList, ThumbMovesInThreeStepsWithTwelveEntriesAndNeverWithNine) {
  TB_SelectForm twelve;
  for (int i = 0; i < 12; ++i) twelve.AddEntry("e" + std::to_string(i));
  EXPECT_EQ(ThumbTops(twelve, 4), (std::vector<int32_t>{15, 67, 120, 172, 172}));
  EXPECT_EQ(twelve.TopIndex, 3);
  twelve.ScrollUp();
  EXPECT_EQ(twelve.Thumb->Top, 120);

  TB_SelectForm nine;
  for (int i = 0; i < 9; ++i) nine.AddEntry("e" + std::to_string(i));
  EXPECT_EQ(ThumbTops(nine, 2), (std::vector<int32_t>{15, 15, 15}));
  EXPECT_EQ(nine.TopIndex, 0);
}

TEST_F(KitSelectList, DraggedThumbSetsTheTopRowAndAThumbWithoutRangeMovesNothing) {
  TB_SelectForm list;
  list.SetBounds(300, 100, 140, 199);
  for (int i = 0; i < 21; ++i) list.AddEntry("e" + std::to_string(i));
  MouseAt(345, 100 + 20);  // 5 pixels into the thumb
  list.Thumb->MouseDown(0, 345, 120);
  EXPECT_TRUE(list.ThumbDragging);
  EXPECT_EQ(list.DragOffset, 5);
  MouseAt(345, 100 + 5 + 93);  // thumb top 93: half way
  list.Paint();
  EXPECT_EQ(list.Thumb->Top, 93);
  EXPECT_EQ(list.TopIndex, 6);
  MouseAt(345, 590);
  list.Paint();
  EXPECT_EQ(list.Thumb->Top, 172);
  EXPECT_EQ(list.TopIndex, 12);
  list.Thumb->MouseUp(0, 345, 590);
  EXPECT_FALSE(list.ThumbDragging);

  // A list height below the thumb's room leaves ThumbMax under ThumbMin.
  list.SetListHeight(20);
  EXPECT_LT(list.ThumbMax, list.ThumbMin);
  list.ThumbDragging = true;
  list.Paint();
  list.ScrollUp();
  EXPECT_EQ(list.TopIndex, 11);
}

TEST_F(KitSelectList, ARowPressChoosesItsEntryAndAPressBelowTheLastChoosesNothing) {
  TB_SelectForm list;
  list.SetBounds(0, 32, 140, 199);
  for (const char* e : {"one", "two", "three"}) list.AddEntry(e);
  int selected = 0;
  list.OnSelect = [&] { ++selected; };
  list.MouseDown(0, 20, 32 + 8 + 20 + 5);
  EXPECT_EQ(list.SelectedIndex, 1);
  EXPECT_EQ(list.SelectedText, "two");
  list.MouseDown(0, 20, 32 + 8 + 60 + 5);  // row 3: no entry
  EXPECT_EQ(list.SelectedIndex, 1);
  EXPECT_EQ(selected, 1);
  list.SelectVisible(9);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(list.IndexOf("three"), 2);
  EXPECT_EQ(list.IndexOf("four"), -1);
  EXPECT_EQ(list.GetEntry(7), "");
}

TEST_F(KitSelectList, ComboOpensItsListAsThePopupAndTakesTheChosenText) {
  auto* w = new TWidgetHostForm(100, 100, 300, 200);
  manager.AddWindow(w);
  auto* combo = new TB_ComboBox(w);
  ASSERT_TRUE(manager.IsRegistered(combo->List));
  combo->MoveBy(50, 70);
  EXPECT_EQ(combo->Editor->Left, 55);
  EXPECT_EQ(combo->DropButton->Top, 76);
  EXPECT_EQ(combo->List->Left, 150);
  EXPECT_EQ(combo->List->Top, 202);
  combo->AddEntry("alpha");
  combo->AddEntry("beta");
  combo->DropButton->MouseDown(0, 0, 0);
  EXPECT_EQ(manager.Popup, combo->List);
  manager.ProcessQueues();
  EXPECT_TRUE(combo->List->Visible);
  combo->List->MouseDown(0, 160, 202 + 8 + 25);
  EXPECT_EQ(combo->GetText(), "beta");
  EXPECT_EQ(combo->IndexOf(combo->GetText()), 1);
  combo->SetShown(false);
  manager.ProcessQueues();
  EXPECT_FALSE(combo->List->Visible);
  EXPECT_FALSE(combo->Editor->Visible);
  manager.RemoveWindow(w);
  delete w;
  EXPECT_EQ(manager.WindowCount, 0) << "the list leaves with its combo box";
  EXPECT_EQ(manager.Popup, nullptr);
}

TEST_F(KitSelectList, ChooseDialogAnswersTheIndexOrMinusOneForTypedTextAndStaysOne) {
  TB_ChooseForm* d = TB_ChooseForm::EnsureCreated();
  EXPECT_EQ(TB_ChooseForm::EnsureCreated(), d);
  std::vector<std::pair<int, int>> answers;
  d->Ask("first", [&](uint8_t ok, int32_t i) { answers.emplace_back(ok, i); });
  int second = 0;
  d->Ask("second", [&](uint8_t ok, int32_t i) {
    ++second;
    answers.emplace_back(ok, i);
  });
  EXPECT_EQ(manager.WindowCount, 2) << "one dialog and its list";
  EXPECT_EQ(manager.ModalWindow, d);
  EXPECT_EQ(d->Box->List->Entries.size(), 0u) << "the starting list is cleared";
  EXPECT_EQ(d->Title->Width, 8 * static_cast<int32_t>(d->Title->Caption.size()) + 32);
  d->AddChoice("north");
  d->AddChoice("south");
  d->Box->SetText("south");
  d->OkButton->MouseDown(0, 0, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(qel_ChooseForm, nullptr);
  EXPECT_FALSE(manager.Modal);
  manager.ProcessQueues();
  EXPECT_EQ(manager.WindowCount, 0);

  d = TB_ChooseForm::EnsureCreated();
  d->Ask("", [&](uint8_t ok, int32_t i) { answers.emplace_back(ok, i); });
  EXPECT_EQ(d->Title->Caption, "");
  d->AddChoice("north");
  d->Box->SetText("typed");
  d->CancelButton->MouseDown(0, 0, 0);
  manager.ProcessQueues();
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{1, 1}, {0, -1}}));
}

TEST_F(KitSelectList, RecordModePicksThroughTheListAndMovesTheButtonsDown) {
  qel_LayoutRecordNames = {"hall", "yard", "", "", ""};
  TB_ChooseForm* d = TB_ChooseForm::EnsureCreated();
  d->Ask("records", {});
  std::vector<int32_t> picks;
  d->SetupRecordMode(1, [&](int32_t i) { picks.push_back(i); });
  EXPECT_EQ(picks, std::vector<int32_t>{0}) << "entry 0 is selected";
  EXPECT_EQ(d->Box->GetText(), "hall");
  EXPECT_TRUE(d->NameEditor->Visible);
  EXPECT_FALSE(d->RedLabel->Visible);
  EXPECT_EQ(d->OkButton->Top, 179);
  EXPECT_EQ(d->Title->Top, 35);
  d->Close();
  manager.ProcessQueues();
  qel_LayoutRecordNames = {};
}

}  // namespace
