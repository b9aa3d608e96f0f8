#include "features/economy/item_slot_image.h"

#include "foundation/util/frame_clock.h"
#include "gui/qel_menu_handler.h"
#include "windows/items/item_info_form.h"

void TItemSlotImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  if (FHovering) return;
  FHovering = 1;
  FHoverStart = qel_NowTime;
}

void TItemSlotImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  FHovering = 0;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void TItemSlotImage::ShowInfoAfterRest(uint16_t code, uint16_t value, uint8_t grade, int32_t left,
                                       int32_t top) {
  if (!FHovering || qel_NowTime - FHoverStart <= kHoverDelayMs) return;
  FHovering = 0;
  if (qel_ItemInfoForm1) qel_ItemInfoForm1->ShowItemInfo(code, value, grade, left, top, -1);
}
