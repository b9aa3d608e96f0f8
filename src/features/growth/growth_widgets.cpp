#include "features/growth/growth_widgets.h"

#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_form_helpers.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_add_button.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"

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

Tqel_AddButton* GrowthTagButton(Tqel_Form* window, const char* picture, int32_t x, int32_t y,
                                int32_t tag, std::function<void(int32_t)> press) {
  auto* b = new Tqel_AddButton(window);
  b->SetBounds(x, y, 11, 11);
  b->Picture = UiPicIndex(picture);
  b->ClickTag = tag;
  b->Tag = tag;
  b->Enabled = true;
  b->FOnTagClick = std::move(press);
  b->SetVisible(true);
  return b;
}

Tqel_ScrollButton* GrowthThumb(Tqel_Form* window, int32_t x, int32_t top, int32_t bottom,
                               TNotifyEvent move, TNotifyEvent release) {
  Tqel_ScrollButton* t = KitThumb(window, UiPicIndex("scr005"), x, top, top, bottom,
                                  std::move(move), std::move(release));
  t->SetEnabled(true);
  return t;
}

std::string GrowthGbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

void GrowthSend(const std::string& body) {
  if (qel_Commute) qel_Commute->Send(body);
}

void GrowthText(int32_t x, int32_t y, const std::string& gbk, uint16_t colour, uint16_t back,
                int32_t wrap, bool large) {
  if (!qel_Chinese || !qel_BackSurface || gbk.empty()) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, back, wrap, 24, gbk, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(x, y, 0, colour, back, wrap, 18, gbk, *qel_BackSurface, true);
}

int32_t RightAligned(int32_t right, const std::string& text) {
  return right - 8 * static_cast<int32_t>(text.size());
}

void TGrowthRowScroll::Step(int32_t& top, int32_t rowCount, int32_t shown, int32_t step) {
  if (step < 0 && top > 0) --top;
  if (step > 0 && top < rowCount - shown) ++top;
}

int32_t TGrowthRowScroll::TopForThumb(int32_t rowCount, int32_t shown, int32_t thumb,
                                      int32_t thumbMin, int32_t thumbMax) {
  const int32_t span = thumbMax - thumbMin;
  if (rowCount <= shown || span <= 0) return 0;
  return (rowCount - shown) * (thumb - thumbMin) / span;
}

int32_t TGrowthRowScroll::ThumbForTop(int32_t rowCount, int32_t shown, int32_t top,
                                      int32_t thumbMin, int32_t thumbMax) {
  if (rowCount <= shown) return thumbMin;
  return thumbMin + (thumbMax - thumbMin) * top / (rowCount - shown);
}
