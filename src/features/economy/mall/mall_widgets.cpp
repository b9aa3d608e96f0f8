#include "features/economy/mall/mall_widgets.h"

#include <string>
#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"

Tqel_Button* PlaceKitButton(Tqel_Form* owner, int32_t x, int32_t y, int32_t w, int32_t h,
                            const char* picture, TNotifyEvent onPress) {
  auto* b = new Tqel_Button(owner);
  b->SetBounds(x, y, w, h);
  if (picture[0] != '\0') b->Picture = UiPicIndex(picture);
  b->Visible = true;
  b->Enabled = true;
  b->OnPress = std::move(onPress);
  return b;
}
