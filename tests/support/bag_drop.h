#pragma once
// A drag from a window's bag grid onto one of its slots, as the player makes
// it: a click on the bag's tab shows that tab, and the first cell showing
// the item is dropped onto the slot's first cell. The window is painted
// before and after, as the frame loop paints it around the mouse.
#include <gtest/gtest.h>

#include <cstdint>

#include "gui/qel_menu_handler.h"
#include "gui/widgets/morv_grid.h"

template <class Window>
void DropFromBag(Window& w, TMorv_Grid& bag, int tab, uint16_t item, TMorv_Grid& slot) {
  w.ClickTag = tab - 1;
  bag.SelectTab();
  w.PaintAndHitTest(*qel_MenuHandler);
  for (auto& column : bag.Cells)
    for (TMorv_GridImage* cell : column) {
      const TGridItem* r = bag.Record(bag.CurrentTab(), cell->RecordIndex());
      if (r && r->ItemCode == item) {
        bag.CellDropped(cell, slot.Cell(0, 0));
        w.PaintAndHitTest(*qel_MenuHandler);
        return;
      }
    }
  ADD_FAILURE() << item << " is not listed on tab " << tab;
}
