#include "gui/widgets/qel_pop_form.h"

#include <gtest/gtest.h>

#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"

namespace {

TEST(ScrollPopup, RowsButtonsAndThumbOfA200By170Popup) {
  TMorv_PopForm p;
  p.SetBounds(0, 0, 200, 170);
  p.BuildScrollControls();
  EXPECT_EQ(p.VisibleRows, 6);
  EXPECT_EQ(p.DownButton->GetBounds(), (TRect{182, 151, 197, 166}));
  EXPECT_EQ(p.UpButton->GetBounds(), (TRect{182, 4, 197, 19}));
  EXPECT_EQ(p.Thumb->MinPos, 20);
  EXPECT_EQ(p.Thumb->MaxPos, 139);
  EXPECT_EQ(p.SelectedRow, -1);

  p.SetItemCount(3);
  EXPECT_EQ(p.ShownRows, 3);
  p.ScrollDown();
  EXPECT_EQ(p.TopIndex, 0);

  p.SetItemCount(17);
  EXPECT_EQ(p.ShownRows, 6);
  p.Thumb->MouseDown(0, 0, 20);
  p.Thumb->MouseDrag(0, 0, 139);
  EXPECT_EQ(p.TopIndex, 11);
  p.Thumb->MouseUp(0, 0, 0);
  EXPECT_EQ(p.Thumb->Top, 139);
  p.ScrollDown();
  EXPECT_EQ(p.TopIndex, 11);
  p.ScrollUp();
  EXPECT_EQ(p.TopIndex, 10);
  EXPECT_EQ(p.Thumb->Top, 20 + 119 * 10 / 11);
}

TEST(ScrollPopup, VisibleRowsRoundHalvesToEven) {
  struct Case {
    int32_t height;
    int rows;
  };
  for (const Case c : {Case{170, 6}, Case{150, 6}, Case{160, 6}, Case{171, 7}, Case{30, 0},
                       Case{10, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.height);
    TMorv_PopForm p;
    p.SetBounds(0, 0, 100, c.height);
    p.BuildScrollControls();
    EXPECT_EQ(p.VisibleRows, c.rows);
  }
}

TEST(Popup, ShowAtPlacesAndMakesCurrent) {
  Tqel_MenuHandler manager;
  qel_MenuHandler = &manager;
  Tqel_PopForm a, b;
  a.SetBounds(5, 6, 50, 50);
  ShowPopupAt(&a, 0, 200);  // a 0 keeps the place
  EXPECT_EQ(a.Left, 5);
  EXPECT_EQ(manager.Popup, &a);
  a.Visible = true;
  ShowPopupAt(&b, 300, 200);
  EXPECT_EQ(b.Left, 300);
  EXPECT_EQ(b.Top, 200);
  EXPECT_EQ(manager.Popup, &b);
  EXPECT_FALSE(a.Visible);  // the open one is hidden

  TMorv_PopForm list;
  list.ShowAt(40, 50);
  EXPECT_EQ(manager.ScrollPopup, &list);
  EXPECT_EQ(list.Left, 40);
  qel_MenuHandler = nullptr;
}

}  // namespace
