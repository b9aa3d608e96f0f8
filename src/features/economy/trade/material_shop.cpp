#include "features/economy/trade/material_shop.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/hud/small_buttons.h"
#include "world/role/role.h"

TPelk_ZoneStoreResForm* qel_ZoneStoreResForm = nullptr;

namespace {

constexpr uint8_t kShopPurchaseType = 15;

void ShopText(int32_t x, int32_t y, uint16_t colour, const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(x, y, 0, colour, 0, 200, 20, gbk, *qel_BackSurface, true);
}

}  // namespace

TPelk_ZoneStoreResForm::TPelk_ZoneStoreResForm() {
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  UseFrameSet2();
  Visible = false;
  Picture = UiPicIndex("add010");
  const auto button = [this](int32_t x, int32_t y, int32_t w, int32_t h, const char* pic, TNotifyEvent onPress) {
    auto* b = new Tqel_Button(this);
    b->SetBounds(x, y, w, h);
    b->Picture = UiPicIndex(pic);
    b->Enabled = true;
    b->Visible = true;
    b->OnPress = std::move(onPress);
    return b;
  };
  FClose = new Tqel_CloseButton(this);
  FClose->SetBounds(223, 5, 16, 16);
  FClose->Picture = UiPicIndex("cls002");
  FClose->Enabled = true;
  FClose->Visible = true;
  FClose->OnPress = [this] { CloseClick(); };
  FBuy = button(95, 280, 56, 30, "Buy002", [this] { BuyClick(); });
  for (int32_t k = 0; k < 4; ++k) {
    FPlus[static_cast<size_t>(k)] = button(120, 33 + 20 * k, 12, 12, "scr007", [this, k] { Plus(k); });
    FMinus[static_cast<size_t>(k)] = button(200, 33 + 20 * k, 12, 12, "scr008", [this, k] { Minus(k); });
  }
}

TPelk_ZoneStoreResForm::~TPelk_ZoneStoreResForm() {
  if (qel_ZoneStoreResForm == this) qel_ZoneStoreResForm = nullptr;
}

void TPelk_ZoneStoreResForm::ShowModal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

int64_t TPelk_ZoneStoreResForm::TotalPrice() const {
  int64_t total = 0;
  for (size_t k = 0; k < 4; ++k) total += int64_t{kUnitPrices[k]} * FQuantities[k];
  return total;
}

void TPelk_ZoneStoreResForm::Plus(int32_t k) {
  int32_t& q = FQuantities[static_cast<size_t>(k)];
  // A quantity stays a 32-bit number on the wire.
  if (q <= std::numeric_limits<int32_t>::max() - kStep) q += kStep;
  FTotal = TotalPrice();
}

void TPelk_ZoneStoreResForm::Minus(int32_t k) {
  int32_t& q = FQuantities[static_cast<size_t>(k)];
  q = std::max(0, q - kStep);
  FTotal = TotalPrice();
}

std::string TPelk_ZoneStoreResForm::Payload() const {
  std::string out;
  for (size_t k = 0; k < 4; ++k) {
    if (FQuantities[k] == 0) continue;
    lebytes::PutU8(out, kCodes[k]);
    lebytes::PutI32(out, FQuantities[k]);
  }
  return out;
}

void TPelk_ZoneStoreResForm::BuyClick() {
  FTotal = TotalPrice();
  if (!qel_Role1 || int64_t{qel_Role1->FMoney} < FTotal) {
    TellPlayerUtf8("金钱不足");
    return;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode147(kShopPurchaseType, 0, Payload());
  CloseClick();
}

void TPelk_ZoneStoreResForm::CloseClick() {
  const uint32_t token = FEffectToken;
  FEffectToken = 0;
  if (token != 0 && qel_SceneCtrl) qel_SceneCtrl->DropWaitingEffect(token);
  if (qel_ZoneStoreResForm == this) qel_ZoneStoreResForm = nullptr;
  // The click that closes it runs inside its own handler.
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TPelk_ZoneStoreResForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  ShopText(Left + 20, Top + 15, 0x07FF, plat::Utf8ToGbk("材料   价格      数量"));
  static constexpr const char* kNames[] = {"石头", "炭火", "钢铁", "木材"};
  for (size_t k = 0; k < 4; ++k) {
    const int32_t y = Top + 40 + 20 * static_cast<int32_t>(k);
    ShopText(Left + 20, y, 0xFFE0, plat::Utf8ToGbk(kNames[k]));
    ShopText(Left + 85, y, 0xFFFF, std::to_string(kUnitPrices[k]));
    ShopText(Left + 140, y, 0xFFFF, std::to_string(FQuantities[k]));
  }
  ShopText(Left + 20, Top + 130, 0x07FF, plat::Utf8ToGbk("总价:  ") + std::to_string(TotalPrice()));
  ShopText(Left + 20, Top + 160, 0x07FF,
       plat::Utf8ToGbk("身上金钱:  ") + std::to_string(qel_Role1 ? qel_Role1->FMoney : 0));
}

void TPelk_ZoneStoreResForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void OpenZoneStoreRes(uint32_t effectToken) {
  if (!qel_ZoneStoreResForm) qel_ZoneStoreResForm = new TPelk_ZoneStoreResForm();
  TPelk_ZoneStoreResForm& w = *qel_ZoneStoreResForm;
  w.FEffectToken = effectToken;
  w.SetVisible(true);
  if (qel_MenuHandler && !qel_MenuHandler->IsRegistered(&w)) qel_MenuHandler->AddWindow(&w);
  w.ShowModal();
}

void FreeZoneStoreRes() {
  TPelk_ZoneStoreResForm* w = qel_ZoneStoreResForm;
  qel_ZoneStoreResForm = nullptr;
  if (!w) return;
  FreeWindowNow(w);
}

void RegisterZoneStoreRes(TClientRegistry& registry) {
  registry.AddWindowClass("TPelk_ZoneStoreResForm", [] {
    auto* w = new TPelk_ZoneStoreResForm();
    w->SetVisible(true);
    return w;
  });
  registry.AddGameStageEnd(FreeZoneStoreRes);
}
