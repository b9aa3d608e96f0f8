#include "features/growth/growth_widgets.h"

#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"

Tqel_Button* GrowthButton(Tqel_Form* window, const char* picture, int32_t x, int32_t y, int32_t w,
                          int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(window);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->OnPress = std::move(press);
  b->SetEnabled(true);
  b->SetVisible(true);
  return b;
}
