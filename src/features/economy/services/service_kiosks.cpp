#include "features/economy/services/service_kiosks.h"

#include "features/economy/storage/bank.h"
#include "features/economy/services/escort_handle.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

uint8_t qel_ExpressViewMode = 0;

namespace {

constexpr uint16_t kOptionColour = 0xFFFF, kOptionHotColour = 0xF800, kTitleColour = 2016;

template <class T>
Tqel_Form* MakeKiosk() {
  return new T();
}

}  // namespace

TServiceKiosk::TServiceKiosk(const char* title, std::initializer_list<const char*> options)
    : FTitle(plat::Utf8ToGbk(title)) {
  for (const char* o : options) FOptions.push_back(plat::Utf8ToGbk(o));
  SetBounds(92, 12, 599, 422);
  SetBorderWidth(8);
  PicIndex = UiPicIndex("alf001");
  Visible = false;
  Enabled = true;
}

int32_t TServiceKiosk::OptionAt(int32_t x, int32_t y) const {
  const int32_t rx = x - Left, ry = y - Top;
  for (int32_t i = 0; i < OptionCount(); ++i) {
    const int32_t len = static_cast<int32_t>(FOptions[static_cast<size_t>(i)].size());
    const int32_t top = kOptionY + kOptionPitch * i;
    // The hit box ends ten pixels short of the text's drawn width.
    if (rx >= kOptionX && rx < 70 + 10 * len && ry >= top && ry < top + kOptionHeight) return i;
  }
  return -1;
}

void TServiceKiosk::Paint() {
  if (Visible) DrawUiPic(PicIndex, Left, Top, true);
}

void TServiceKiosk::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface) {
    qel_Chinese->DrawLargeText(Left + 221, Top + 50, 0, kTitleColour, 0, 154, 16, FTitle,
                               *qel_BackSurface, true);
    const int32_t hot = OptionAt(handler.MouseX, handler.MouseY);
    for (int32_t i = 0; i < OptionCount(); ++i) {
      const std::string& text = FOptions[static_cast<size_t>(i)];
      qel_Chinese->DrawText(Left + kOptionX, Top + kOptionY + kOptionPitch * i, 0,
                            i == hot ? kOptionHotColour : kOptionColour, 0,
                            10 * static_cast<int32_t>(text.size()), 16, text, *qel_BackSurface,
                            true);
    }
  }
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void TServiceKiosk::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t row = OptionAt(x, y);
  if (row < 0) return;
  // A refused slot does nothing and keeps the menu for another try.
  if (RateLimited(row) && (!qel_Role1 || !qel_Role1->TakeActionSlot())) return;
  // The menu goes before the row runs: the row may open a modal window of
  // its own, which the menu's closing must not unseat.
  Close();
  RunOption(row);
}

void TServiceKiosk::Close() {
  Visible = false;
  DropWindow(this);
}

// ----------------------------------------------------------------- the bank

Tquov_VIBank::Tquov_VIBank()
    : TServiceKiosk("便 利 钱 庄",
                    {"1. 我想把辛苦赚的钱存起来.", "2. 我想提领一些现金.", "3. 我想寄放物品到钱庄",
                     "4. 我想领取寄放的物品", "5. 我想汇钱给别人", "6. 我想要离开"}) {}

void Tquov_VIBank::RunOption(int32_t row) {
  switch (row) {
    case 0:
      GetBankHandle().AskDeposit();
      break;
    case 1:
    case 3:
      // The list answer opens what the mode set last asks for.
      if (qel_MsgSender) qel_MsgSender->SendOpenBank();
      GetBankHandle().FMode = row == 1 ? 0 : 1;
      break;
    case 2:
      GetBankHandle().OpenStoreWindow();
      break;
    case 4:
      GetBankHandle().AskRemit();
      break;
    default:
      // Leaving ends the bank's use of the note.
      if (Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr) own->FPortableBank = 0;
      break;
  }
}

// -------------------------------------------------------------- the express

Tquov_VIExpress::Tquov_VIExpress()
    : TServiceKiosk("随 身 物 流", {"1. 存放物品.", "2. 授权可领取物品的玩家.",
                                    "3. 取消授权可领取物品的玩家", "4. 领取其他玩家寄放的物品",
                                    "5. 查询已寄放物品", "6. 查询授权人名单", "7. 我想要离开"}) {}

void Tquov_VIExpress::RunOption(int32_t row) {
  Tqel_MsgSender* sender = qel_MsgSender;
  switch (row) {
    case 0:
      if (sender) sender->SendExpressStoreRequest();
      break;
    case 1:
    case 2:
    case 5:
      // One listing request; the stored mode says what its answer is for.
      if (sender) sender->SendExpressListQuery();
      qel_ExpressViewMode = row == 1 ? 1 : row == 2 ? 2 : 3;
      break;
    case 3:
      if (sender) sender->SendExpressCollectRequest();
      break;
    case 4:
      if (sender) sender->SendExpressDepositedQuery();
      break;
    default:
      break;
  }
}

// --------------------------------------------------------------- the escort

Tquov_VIBodyGuard::Tquov_VIBodyGuard()
    : TServiceKiosk("随 身 镖 局", {"1. 我想托镖 可以帮我处理一下吗?", "2. 请问有托运给我的物品吗?",
                                    "3. 我想要离开"}) {}

void Tquov_VIBodyGuard::RunOption(int32_t row) {
  if (row == 0) RunEscortService(kEscortConsign, 0);
  if (row == 1) RunEscortService(kEscortCollect, 0);
}

void RegisterServiceKiosks(TClientRegistry& registry) {
  registry.AddWindowClass("Tquov_VIBank", &MakeKiosk<Tquov_VIBank>);
  registry.AddWindowClass("Tquov_VIExpress", &MakeKiosk<Tquov_VIExpress>);
  registry.AddWindowClass("Tquov_VIBodyGuard", &MakeKiosk<Tquov_VIBodyGuard>);
}
