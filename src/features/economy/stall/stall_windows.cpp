// The stall windows' globals and their making and freeing.
#include "features/economy/stall/stall_windows.h"

#include <memory>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"

std::array<TStallStockForm*, kStallKinds> qel_StallStockForms{};
std::array<TStallPriceForm*, kStallKinds> qel_StallPriceForms{};
std::array<TStallPriceEntryForm*, kStallKinds> qel_StallPriceEntryForms{};
std::array<TStallHawkForm*, kStallKinds> qel_StallHawkForms{};
std::array<TStallTradeForm*, kStallKinds> qel_StallTradeForms{};
Tdosk_InputEditForm_Money* qel_StallMoneyForm = nullptr;

namespace {

template <typename Personal, typename Portable, typename Base>
Base& Ensure(std::array<Base*, kStallKinds>& globals, TStallKind kind) {
  Base*& w = globals[StallIndex(kind)];
  if (!w) {
    if (kind == TStallKind::Personal)
      w = new Personal();
    else
      w = new Portable();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(w);
  }
  return *w;
}

}  // namespace

TStallPriceForm& EnsureStallPriceForm(TStallKind kind) {
  return Ensure<TB_SetItemPriceForm, TK_SetItemPriceForm>(qel_StallPriceForms, kind);
}

TStallPriceEntryForm& EnsureStallPriceEntryForm(TStallKind kind) {
  return Ensure<TB_InputPriceForm, TK_InputPriceForm>(qel_StallPriceEntryForms, kind);
}

TStallHawkForm& EnsureStallHawkForm(TStallKind kind) {
  return Ensure<TB_SetHawkString, TK_SetHawkString>(qel_StallHawkForms, kind);
}

TStallTradeForm& EnsureStallTradeForm(TStallKind kind) {
  return Ensure<TB_StallTradeForm, TK_StallTradeForm>(qel_StallTradeForms, kind);
}

TStallStockForm* OpenStallStock(TStallKind kind) {
  const char* name =
      kind == TStallKind::Personal ? "TB_StallInOutItemForm" : "TK_StallInOutItemForm";
  return dynamic_cast<TStallStockForm*>(OpenFeatureWindow(name));
}

namespace {

void CloseKind(TStallKind kind) {
  const size_t k = StallIndex(kind);
  if (qel_StallPriceEntryForms[k]) qel_StallPriceEntryForms[k]->CloseWindow();
  if (qel_StallPriceForms[k]) qel_StallPriceForms[k]->CloseWindow();
  if (qel_StallHawkForms[k]) qel_StallHawkForms[k]->CloseWindow();
  if (qel_StallTradeForms[k]) qel_StallTradeForms[k]->CloseWindow();
  if (qel_StallStockForms[k]) qel_StallStockForms[k]->CloseWindow();
}

}  // namespace

void ClosePersonalStallWindows() {
  CloseKind(TStallKind::Personal);
}

void CloseAllStallWindows() {
  CloseKind(TStallKind::Personal);
  CloseKind(TStallKind::Portable);
  if (qel_StallMoneyForm) qel_StallMoneyForm->CloseWindow();
}

void StallDraw(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
               bool large) {
  if (!qel_Chinese || !qel_BackSurface) return;
  if (large)
    qel_Chinese->DrawLargeText(x, y, 0, colour, back, 400, 24, text, *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(x, y, 0, colour, back, 400, 15, text, *qel_BackSurface, true);
}

Tqel_Button* StallButton(Tqel_Form* parent, const std::string& picture, int32_t x, int32_t y,
                         int32_t w, int32_t h, std::function<void()> press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

Tqel_Editor* StallEditor(Tqel_Form* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                         int32_t bytes) {
  auto* e = new Tqel_Editor(parent);
  e->SetBounds(x, y, w, 32);
  e->Picture = UiPicIndex(picture);
  e->CaretPic = UiPicIndex("crt007");
  e->SetFontColor(0xFFE0);
  e->SetMaxLength(bytes);
  e->SetVisible(true);
  return e;
}

void ShowStallWindow(Tqel_Form& window, Tqel_GrBasic* focus) {
  window.SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(&window);
  qel_MenuHandler->SetModal(true, &window);
  qel_MenuHandler->SetFocus(focus);
}
