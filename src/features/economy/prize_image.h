#pragma once
// The item pictures of the prize and reward windows: each draws the item it
// holds with its information after a rest over it, and takes part in the
// windows' drag and drop between its pictures.
#include <cstdint>

#include "features/economy/item_slot_image.h"

// A prize picture: draws its item unless it is being dragged or empty.
class Tqel_PrizeImage : public TItemSlotImage {
 public:
  using TItemSlotImage::TItemSlotImage;
  void Paint() override;
  void DblClick() override {}
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetItem(int32_t item);

  int32_t FItem = 0;

 protected:
  // The icon, then the item's information once the pointer has rested on it.
  void PaintPrize();
};

// The reward windows' picture: keeps drawing while dragged, and one that
// holds an item is always draggable.
class Tqel_OrderImage : public Tqel_PrizeImage {
 public:
  using Tqel_PrizeImage::Tqel_PrizeImage;
  void Paint() override;
};
