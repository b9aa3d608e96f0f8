#pragma once
// A shortcut slot of the control bar: it shows the icon of the item the own
// role has bound to the slot, opens the item pop-up when the mouse rests on
// it, can be dragged to another slot or back to the inventory, and uses the
// bound item on a right click (the key chain's Alt+1..Alt+8 call the same
// right click). The slot keeps no copy of its item: it reads the role's
// slot record every frame.
#include <cstdint>

#include "gui/widgets/qel_image.h"

class Tqel_ShortCutImage : public Tqel_Image {
 public:
  explicit Tqel_ShortCutImage(Tqel_GrBasic* parent = nullptr) : Tqel_Image(parent) {}

  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void DblClick() override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t FHovering = 0;
  uint32_t FHoverStart = 0;
};

// Uses the item bound to shortcut slot `slot` (0..7): the slot's gates,
// then the shared item-use dispatch with the slot's own differences
// (item_use_slot.cpp).
void UseItemFromShortcut(int slot);
