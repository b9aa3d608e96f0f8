#include "features/economy/prize_image.h"

#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"

namespace {

uint8_t PrizeStandardGrade(uint16_t item) {
  return GetItemIndex(item) != 0 ? GetItemRecord(item).StandardGrade : 0;
}

}  // namespace

void Tqel_PrizeImage::PaintPrize() {
  const TPoint o = ParentOrigin();
  const int32_t x = SatAdd(o.X, Left), y = SatAdd(o.Y, Top);
  const auto item = static_cast<uint16_t>(FItem);
  if (qel_ItemPicDB && qel_BackSurface) qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, x, y, item, true);
  ShowInfoAfterRest(item, 0, PrizeStandardGrade(item), x, y);
}

void Tqel_PrizeImage::SetItem(int32_t item) {
  FItem = item;
  Picture = item;
  SetDragDisabled(item == 0);
}

void Tqel_PrizeImage::Paint() {
  if (Dragging || FItem == 0) return;
  Picture = FItem;
  PaintPrize();
}

void Tqel_PrizeImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Image::MouseDown(shift, x, y);
  FHovering = 0;
}

void Tqel_OrderImage::Paint() {
  if (FItem == 0) return;
  Picture = FItem;
  SetDragDisabled(false);
  PaintPrize();
}
