#include "features/events/item_exchange.h"

#include <algorithm>

#include "app/stage_ctrl.h"
#include "features/economy/prize_image.h"
#include "foundation/tables/game_tables.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/client_registry.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TItem_Exchange* Item_Exchange = nullptr;

namespace {

std::string ExG(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The scroll bar's track pixels per offer row: the window shows three offers
// and counts one offer less, so the bar stops with the last offer in the
// third row.
constexpr uint8_t kRowStep = 100;
constexpr uint16_t kMoneyIcon = 33090;
constexpr uint16_t kBlue = 0x001F, kRed = 0xF800, kYellow = 0xFFE0, kOrange = 0xFC00,
                   kWhite = 0xFFFF;
constexpr uint8_t kOutlined = 1;
// The online-time counter counts 48 units an hour.
constexpr int64_t kOnlineUnitsPerHour = 48;

void ExText(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t back, int32_t wrap,
            const std::string& gbk) {
  if (!qel_Chinese || !qel_BackSurface) return;
  // A back colour other than -1 fills under the text; an outlined text uses
  // it as its outline.
  const bool transparent = back < 0 || style == kOutlined;
  qel_Chinese->DrawText(x, y, style, colour, back < 0 ? 0 : back, wrap, 16, gbk, *qel_BackSurface,
                        transparent);
}

void ExLarge(int32_t x, int32_t y, uint8_t style, uint16_t colour, int32_t back,
             const std::string& gbk) {
  if (!qel_Chinese || !qel_BackSurface) return;
  const bool transparent = back < 0 || style == kOutlined;
  qel_Chinese->DrawLargeText(x, y, style, colour, back < 0 ? 0 : back, 400, 24, gbk,
                             *qel_BackSurface, transparent);
}

std::string Formatted(const std::string& gbk, int32_t value) {
  std::string text = gbk;
  const size_t at = text.find("%d");
  if (at != std::string::npos) text.replace(at, 2, std::to_string(value));
  return text;
}

bool InRect(int32_t x, int32_t y, int32_t l, int32_t t, int32_t r, int32_t b) {
  return x >= l && x < r && y >= t && y < b;
}

}  // namespace

TItem_Exchange::TItem_Exchange() {
  Item_Exchange = this;
  SetBounds(86, 60, 500, 399);
  SetBorderWidth(8);
  FBackPic = UiPicIndex("cser_3");
  FCloseButton = new Tqel_Button(this);
  FCloseButton->SetBounds(534, 0, 16, 16);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetVisible(true);
  FCloseButton->SetEnabled(true);
  FCloseButton->OnPress = [this] { Close(); };
  for (int32_t i = 0; i < kRows; ++i) {
    for (int32_t k = 0; k < kMaterials; ++k) {
      auto* p = new Tqel_OrderImage(this);
      p->SetBounds(22 + 60 * k, 107 + 100 * i, 36, 36);
      FMaterialPics[static_cast<size_t>(i)][static_cast<size_t>(k)] = p;
    }
    auto* product = new Tqel_OrderImage(this);
    product->SetBounds(110, 107 + 100 * i, 36, 36);
    FProductPics[static_cast<size_t>(i)] = product;
    auto* b = new Tqel_Button(this);
    b->SetBounds(400, 120 + 100 * i, 48, 20);
    b->Picture = UiPicIndex("yes001");
    b->SetFontColor(kYellow);
    b->ClickTag = i;
    b->SetEnabled(true);
    b->OnClickTag = [this](int32_t tag) { AskQuantity(tag); };
    FExchangeButtons[static_cast<size_t>(i)] = b;
  }
  FScrollBar = new TMorv_ScrollBar(this);
  FScrollBar->ItemHeight = kRowStep;
  FScrollBar->SetBounds(534, 60, 25, 325);
  FScrollBar->SetVisibleAll(true);
  SetVisible(false);
  LoadTable();
}

TItem_Exchange::~TItem_Exchange() {
  if (Item_Exchange == this) Item_Exchange = nullptr;
}

void TItem_Exchange::OpenWith(const int32_t*, size_t) {
  ShowModal();
}

void TItem_Exchange::ShowModal() {
  FFirstShown = -1;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  HideRowControls();
}

void TItem_Exchange::Close() {
  if (FClosing) return;
  FClosing = true;
  if (Item_Exchange == this) Item_Exchange = nullptr;
  DropWindow(this);
}

void TItem_Exchange::LoadTable() {
  FRecords = LoadExchangeFile();
  Filter();
}

void TItem_Exchange::Filter() {
  FShown.clear();
  for (const ExchangeRecord& r : FRecords)
    if (r.Category == FCategory && (!FAutoFilter || MeetsConditions(r))) FShown.push_back(&r);
  FScrollBar->SetItemCount(static_cast<int32_t>(FShown.size()) - 1);
  LayoutRows();
}

bool TItem_Exchange::MeetsConditions(const ExchangeRecord& r) {
  const Tqel_Role* role = qel_Role1;
  if (!role) return false;
  for (const ExchangeRecord::TCondition& c : r.Conditions) {
    const uint32_t value = static_cast<uint32_t>(c.Value);
    switch (c.Type) {
      case 1: {
        const int64_t online = qel_StageCtrl ? qel_StageCtrl->OnlineTime() : 0;
        if (online < static_cast<int64_t>(c.Value) * kOnlineUnitsPerHour) return false;
        break;
      }
      case 2:
        if (role->FCombatExp < value) return false;
        break;
      case 3:
        if (role->FFame < value) return false;
        break;
      case 4:
        if (role->FJianghuExp < value) return false;
        break;
      case 5:
        if (c.Value != 0 && role->GetBag5ItemGrade(static_cast<uint16_t>(c.Value)) == 0)
          return false;
        break;
      default:
        break;
    }
  }
  for (const ExchangeRecord::TMaterial& m : r.Materials)
    if (m.Item != 0 && role->TestItemCount(m.Item, 1, m.Count)) return false;
  return static_cast<int64_t>(role->FMoney) >= r.Money;
}

int32_t TItem_Exchange::CheckQuantity(const ExchangeRecord& r, int32_t q) {
  const Tqel_Role* role = qel_Role1;
  if (!role || q < 1) return kConditionsNotMet;
  int64_t removedWeight = 0, removedEntries = 0;
  for (const ExchangeRecord::TMaterial& m : r.Materials) {
    if (m.Item == 0) continue;
    const int64_t needed = static_cast<int64_t>(m.Count) * q;
    if (!role->TestItemCountGraded(m.Item, 0, Tqel_Role::Graded::StandardOnly,
                                   static_cast<int32_t>(needed)))
      return kConditionsNotMet;
    removedWeight += needed * GetItemRecord(m.Item).Weight;
    removedEntries += needed;
  }
  if (static_cast<int64_t>(role->FMoney) < static_cast<int64_t>(r.Money) * q)
    return kConditionsNotMet;
  const int64_t products = static_cast<int64_t>(r.ProductCount) * q;
  const int64_t weight =
      role->GetCarriedWeight() - removedWeight + products * GetItemRecord(r.Product).Weight;
  int64_t maxLoad = 0;
  try {
    maxLoad = role->GetMaxLoad();
  } catch (const std::exception&) {
    maxLoad = 65535;
  }
  if (weight > maxLoad) return kNoRoom;
  const int64_t entries =
      role->CountCarriedEntries(Tqel_Role::Bag5::Include) - removedEntries + products;
  return entries > kMaxCarriedEntries ? kNoRoom : kOk;
}

void TItem_Exchange::AskQuantity(int32_t tag) {
  if (!qel_TextInputForm) return;
  qel_TextInputForm->AskNumberTagged(static_cast<uint16_t>(tag),
                                     ExG("  请输入欲兑换数量         1..99"), 1, 99,
                                     [this](bool ok, int32_t quantity, uint16_t t) {
                                       // The dialog answers later: only the window that asked takes
                                       // it.
                                       if (Item_Exchange == this)
                                         OnQuantityEntered(ok, quantity, t);
                                     });
}

void TItem_Exchange::OnQuantityEntered(bool ok, int32_t q, int32_t tag) {
  if (!ok) return;
  const int64_t at = static_cast<int64_t>(std::max(FFirstShown, 0)) + tag;
  if (tag < 0 || tag >= kRows || at >= static_cast<int64_t>(FShown.size())) return;
  const ExchangeRecord& offer = *FShown[static_cast<size_t>(at)];
  const int32_t r = CheckQuantity(offer, q);
  if (r == kOk && qel_Commute)
    for (int32_t n = 0; n < q; ++n)
      qel_Commute->Send(std::string{static_cast<char>(0x96), static_cast<char>(0x0F)} +
                        PackInt16(offer.Number));
  // The success text stands as soon as the requests are queued: the server
  // answers each one on its own.
  TellPlayer(ExchangeResultMessages.At(r + 1));
}

void TItem_Exchange::HideRowControls() {
  for (auto& row : FMaterialPics)
    for (Tqel_OrderImage* p : row) p->SetVisible(false);
  for (Tqel_OrderImage* p : FProductPics) p->SetVisible(false);
  for (Tqel_Button* b : FExchangeButtons) b->SetVisible(false);
}

std::vector<int32_t> TItem_Exchange::ShownMaterialSlots(const ExchangeRecord& r) {
  std::vector<int32_t> slots;
  for (int32_t k = 0; k < kMaterials; ++k)
    if (r.Materials[static_cast<size_t>(k)].Item != 0) slots.push_back(k);
  return slots;
}

void TItem_Exchange::LayoutRows() {
  if (!Visible) return;
  HideRowControls();
  for (int32_t i = 0; i < kRows; ++i) {
    const int64_t at = static_cast<int64_t>(std::max(FFirstShown, 0)) + i;
    if (at >= static_cast<int64_t>(FShown.size())) break;
    const ExchangeRecord& r = *FShown[static_cast<size_t>(at)];
    const std::vector<int32_t> slots = ShownMaterialSlots(r);
    for (int32_t k : slots) {
      Tqel_OrderImage* p = FMaterialPics[static_cast<size_t>(i)][static_cast<size_t>(k)];
      p->SetBounds(22 + 60 * k, 107 + 100 * i, 36, 36);
      p->SetItem(r.Materials[static_cast<size_t>(k)].Item);
      p->SetVisible(true);
    }
    const int32_t n = static_cast<int32_t>(slots.size());
    Tqel_OrderImage* product = FProductPics[static_cast<size_t>(i)];
    product->SetBounds(55 * (n + 2), 107 + 100 * i, 36, 36);
    product->SetItem(r.Product);
    product->SetVisible(true);
    FExchangeButtons[static_cast<size_t>(i)]->SetVisible(MeetsConditions(r));
  }
}

void TItem_Exchange::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  FShown.clear();
  const int32_t wx = x - Left, wy = y - Top;
  for (int32_t i = 1; i <= kCategories; ++i) {
    if (InRect(wx, wy, 65 * i, 45, 65 * i + 52, 75)) {
      FCategory = i;
      FScrollBar->ScrollToTop();
      break;
    }
  }
  if (InRect(wx, wy, 20, 12, 95, 27)) FAutoFilter = !FAutoFilter;
  Filter();
  Tqel_Form::MouseDown(shift, x, y);
}

void TItem_Exchange::Paint() {
  const int32_t w = Width, h = Height;
  DrawUiPicRect(FBackPic, Left + 128, Top, plat::Rect(0, 0, w - 62, h), true);
  DrawUiPicRect(FBackPic, Left, Top + 55, plat::Rect(0, 0, w - 69, h - 50), true);
  DrawUiPicRect(FBackPic, Left + 135, Top + 62, plat::Rect(7, 7, w - 62, h - 50), true);
  DrawUiPicRect(FBackPic, Left, Top, plat::Rect(0, 0, w - 69, h - 57), true);
  if (FAutoFilter)
    ExText(Left + 20, Top + 12, kOutlined, 0x0540, kYellow, 300, ExG("自动筛选"));
  else
    ExText(Left + 20, Top + 12, kOutlined, kWhite, 0, 300, ExG("自动筛选"));
  ExLarge(Left + 232, Top + 12, kOutlined, kOrange, 0, ExG("兑换介面"));
  for (int32_t i = 1; i <= kCategories; ++i) {
    const std::string name = ExchangeCategoryNames.At(i);
    if (i == FCategory)
      ExText(Left + 65 * i, Top + 45, 0, kYellow, kRed, 52, name);
    else
      ExText(Left + 65 * i, Top + 45, kOutlined, kYellow, 0, 52, name);
  }
  if (FScrollBar->Position != FFirstShown) {
    FFirstShown = FScrollBar->Position;
    LayoutRows();
  }
  if (FShown.empty()) {
    ExLarge(Left + 232, Top + 100, 0, kBlue, kYellow, ExG("无兑换品项"));
    return;
  }
  const Tqel_Role* role = qel_Role1;
  for (int32_t i = 0; i < kRows; ++i) {
    const int64_t at = static_cast<int64_t>(std::max(FFirstShown, 0)) + i;
    if (at >= static_cast<int64_t>(FShown.size())) break;
    const ExchangeRecord& r = *FShown[static_cast<size_t>(at)];
    const int32_t x0 = Left, y0 = Top + 100 * i;
    ExText(x0 + 30, y0 + 85, 0, kWhite, -1, 300, ExG("需求条件"));
    const std::vector<int32_t> slots = ShownMaterialSlots(r);
    for (int32_t k : slots) {
      const ExchangeRecord::TMaterial& m = r.Materials[static_cast<size_t>(k)];
      ExLarge(x0 + 70 + 60 * k, y0 + 120, 0, kOrange, -1, "+");
      const int32_t held = role ? role->CountIdleItems(m.Item) : 0;
      ExText(x0 + 30 + 60 * k, y0 + 150, 0, held < m.Count ? kRed : kBlue, kYellow, 300,
             std::to_string(held) + "/" + std::to_string(m.Count));
    }
    const int32_t n = static_cast<int32_t>(slots.size());
    if (qel_ItemPicDB && qel_BackSurface)
      qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, x0 + 30 + 60 * n, y0 + 115, kMoneyIcon, true);
    ExLarge(x0 + 70 + 60 * n, y0 + 120, 0, kOrange, -1, "=");
    const bool poor = !role || static_cast<int64_t>(role->FMoney) < r.Money;
    ExText(x0 + 30 + 60 * n, y0 + 150, 0, poor ? kRed : kBlue, kYellow, 300,
           std::to_string(r.Money));
    ExText(x0 + 50 + 60 * (n + 1), y0 + 150, 0, kBlue, kYellow, 300,
           "X" + std::to_string(r.ProductCount));
  }
}

void TItem_Exchange::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t mx = handler.MouseX - Left, my = handler.MouseY - Top;
  if (InRect(mx, my, 20, 12, 95, 27))
    ExText(Left + 95, Top + 12, 0, kWhite, kBlue, 300, ExG("自动筛选可兑换物品"));
  for (int32_t i = 0; i < kRows; ++i) {
    const int64_t at = static_cast<int64_t>(std::max(FFirstShown, 0)) + i;
    if (at >= static_cast<int64_t>(FShown.size())) break;
    const ExchangeRecord& r = *FShown[static_cast<size_t>(at)];
    for (int32_t k : ShownMaterialSlots(r))
      if (InRect(mx, my, 30 + 60 * k, 150 + 100 * i, 66 + 60 * k, 165 + 100 * i))
        ExText(Left + 30 + 60 * k, Top + 170 + 100 * i, 0, kWhite, kBlue, 300,
               ExG("拥有数量/需求数量"));
    if (InRect(mx, my, 30, 85 + 100 * i, 95, 105 + 100 * i)) {
      // The position, not the type, picks the text.
      std::string text;
      for (size_t p = 0; p < r.Conditions.size(); ++p) {
        const ExchangeRecord::TCondition& c = r.Conditions[p];
        if (c.Type < 1 || c.Type > 5) continue;
        if (!text.empty()) text += "_";
        const std::string& format = ExchangeConditionFormats.At(static_cast<int>(p) + 1);
        text += c.Type == 5 ? format : Formatted(format, c.Value);
      }
      ExText(Left + 105, Top + 85 + 100 * i, 0, kWhite, kBlue, 400, text);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void RegisterItemExchange(TClientRegistry& registry) {
  registry.AddWindowClass("TItem_Exchange", [] { return new TItem_Exchange(); });
  CommandWindows().OpenItemExchange = [] { OpenFeatureWindow("TItem_Exchange"); };
  registry.AddGameStageEnd([] {
    if (!Item_Exchange) return;
    TItem_Exchange* w = Item_Exchange;
    FreeWindowNow(w);
  });
}
