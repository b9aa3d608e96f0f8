#include "windows/chat/item_link_info.h"

#include "windows/items/item_info_form.h"

void ShowItemLinkInfo(const TItemLinkBytes& link, int32_t x, int32_t y, int32_t extra) {
  if (!qel_ItemInfoForm1) return;
  const auto code = static_cast<uint16_t>(link[0] | link[1] << 8);
  const auto value = static_cast<uint16_t>(link[2] | link[3] << 8);
  qel_ItemInfoForm1->ShowItemInfo(code, value, link[4], x, y, extra);
}
