#pragma once
// An item cell of the trade, bank and auction windows: once the mouse has
// rested on it for 400 ms its item's description pops up beside it; leaving
// the cell takes the pop-up away.
#include <cstdint>

#include "gui/widgets/qel_image.h"

class TItemSlotImage : public Tqel_Image {
 public:
  static constexpr uint32_t kHoverDelayMs = 400;

  using Tqel_Image::Tqel_Image;
  void MouseEnter() override;
  void MouseLeave() override;

  uint8_t FHovering = 0;
  uint32_t FHoverStart = 0;

 protected:
  // From Paint, with the item the cell shows at its screen corner: the
  // description once the rest is long enough.
  void ShowInfoAfterRest(uint16_t code, uint16_t value, uint8_t grade, int32_t left, int32_t top);
};
