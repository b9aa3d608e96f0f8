#include "features/economy/trade/npc_store_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "features/economy/amount_entry.h"
#include "features/economy/trade/npc_store.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/widgets/morv_grid.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "scene/scene_ctrl.h"
#include "windows/items/item_info_form.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "world/role/role.h"

TPelk_Store_Form* qel_NpcStoreForm = nullptr;

namespace {

constexpr int32_t kColumns = 5, kSlotSize = 36, kSlotPitch = 40;
constexpr int32_t kPickColumns = 2, kPickRows = 6;
constexpr uint16_t kSoldOutColour = 0xFFE0, kLabelColour = 0xFFFF;
constexpr uint8_t kFree = 1;
// The inn keeper's item, which marks the shop his merchant opened, and the
// request sub-code that calls and dismisses the merchant.
constexpr int32_t kInnKeeperItem = 58204;
constexpr uint8_t kInnMerchantSub = 15;
// Carried entries beyond bag 5 the role may hold.
constexpr int32_t kMaxCarriedEntries = 300;

// The pictures of the simplified script carry the suffix "s".
int32_t ScriptPic(const char* base) {
  return ScriptPicIndex(base, std::string(base) + "s");
}

std::string Gbk(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

// The bag kind of the item the shop sells first: the bag it deals in.
int32_t BagKindOf(uint16_t code) {
  if (code == 0) return 0;
  const uint8_t kind = GetItemRecord(code).Kind;
  if (Tqel_Role::IsEquipBagKind(kind)) return 0;
  if (Tqel_Role::IsBag2Kind(kind)) return 1;
  if (Tqel_Role::IsBag3Kind(kind)) return 2;
  return 3;
}

// A grid's first row for a thumb top, and the thumb top for a first row;
// a grid with no more rows than it shows keeps both at their lowest.
int32_t RowOfThumb(int32_t top, int32_t total) {
  if (total <= TPelk_Store_Form::kVisibleRows) return 0;
  const int32_t span = TPelk_Store_Form::kThumbHigh - TPelk_Store_Form::kThumbLow;
  return (top - TPelk_Store_Form::kThumbLow) * (total - TPelk_Store_Form::kVisibleRows) / span;
}
int32_t ThumbOfRow(int32_t row, int32_t total) {
  if (total <= TPelk_Store_Form::kVisibleRows) return TPelk_Store_Form::kThumbLow;
  const int32_t span = TPelk_Store_Form::kThumbHigh - TPelk_Store_Form::kThumbLow;
  return TPelk_Store_Form::kThumbLow + span * row / (total - TPelk_Store_Form::kVisibleRows);
}

// The bag entry a 0-based index of the shop's bag names, null outside it.
BagEntry* ShopBagEntry(int32_t index) {
  const TPelk_Store* store = qel_NpcStore;
  Tqel_Role* role = qel_Role1;
  if (!store || !role || index < 0 || index >= kBagSize || index >= role->FBagLength[store->Bag()])
    return nullptr;
  return &role->Bag(store->Bag())[index];
}

std::string PromptFor(const char* verbUtf8, uint16_t code, int32_t max) {
  return Gbk(verbUtf8) + GetItemRecord(code).Name.Text() + Gbk("〉的数量(1~") + std::to_string(max) +
         ")";
}

std::string AmountQuestion(int64_t amount) {
  return Gbk("本次交易金额共") + std::to_string(amount) + Gbk("两，确定吗？");
}

}  // namespace

// ------------------------------------------------------------------ slots

TPelk_ItemImage::TPelk_ItemImage(TPelk_Store_Form* form, Grid grid, int32_t column, int32_t row)
    : Tqel_Image(form), FGrid(grid), FColumn(column), FRow(row), FForm(form) {
  switch (grid) {
    case kBagGrid:
      SetBounds(72 + kSlotPitch * column, 128 + kSlotPitch * row, kSlotSize, kSlotSize);
      break;
    case kGoodsGrid:
      SetBounds(320 + kSlotPitch * column, 128 + kSlotPitch * row, kSlotSize, kSlotSize);
      break;
    default:
      SetBounds(572 + kSlotPitch * column, 71 + kSlotPitch * row, kSlotSize, kSlotSize);
      break;
  }
  // A slot picks and un-picks; its items are never dragged.
  SetDragDisabled(true);
  Visible = true;
  Enabled = true;
}

int32_t TPelk_ItemImage::Index() const {
  if (FGrid == kBagGrid) return (FForm->FBagFirstRow + FRow) * kColumns + FColumn;
  if (FGrid == kGoodsGrid) return (FForm->FGoodsFirstRow + FRow) * kColumns + FColumn;
  return FRow * kPickColumns + FColumn;
}

void TPelk_ItemImage::Paint() {
  Picture = 0;
  const TPelk_Store* store = qel_NpcStore;
  if (!store) return;
  const int32_t i = Index();
  uint16_t code = 0, value = 0;
  uint8_t grade = 0;
  int32_t price = 0;
  switch (FGrid) {
    case kBagGrid: {
      // Picked entries leave the grid until they are released.
      const BagEntry* e = ShopBagEntry(i);
      if (!e || !qel_Role1->IsBagEntrySellable(store->Bag(), i)) return;
      code = e->ItemCode, value = e->Value, grade = e->Grade, price = e->Price;
      break;
    }
    case kGoodsGrid: {
      const TGoodsRow* r = store->Row(i + 1);
      if (!r || r->ItemCode == 0) return;
      code = r->ItemCode, value = r->Value, price = r->Price;
      break;
    }
    case kBuyPicks: {
      const TGoodsRow* r =
          i < store->FBuyPickCount ? store->Row(store->FBuyPicks[static_cast<size_t>(i)]) : nullptr;
      if (!r) return;
      code = r->ItemCode;
      break;
    }
    case kSellPicks: {
      const BagEntry* e =
          i < store->FSellPickCount ? ShopBagEntry(store->FSellPicks[static_cast<size_t>(i)] - 1)
                                    : nullptr;
      if (!e) return;
      code = e->ItemCode;
      break;
    }
  }
  if (code == 0) return;
  Picture = code;
  const TRect at = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.Left, at.Top, code, true);
  // The description once per rest of the mouse, with the shop's price.
  if (FHoverPending && qel_NowTime - FEnterTime > TPelk_Store_Form::kHintDelayMs) {
    FHoverPending = false;
    if ((FGrid == kBagGrid || FGrid == kGoodsGrid) && qel_ItemInfoForm1)
      qel_ItemInfoForm1->ShowItemInfo(code, value, grade, at.Left, at.Top, price);
  }
}

void TPelk_ItemImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  FEnterTime = qel_NowTime;
  FHoverPending = true;
}

void TPelk_ItemImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  FHoverPending = false;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void TPelk_ItemImage::MouseDown(TShiftState, int32_t, int32_t) {
  FHoverPending = false;
  TPelk_Store* store = qel_NpcStore;
  if (!store || store->FReady != 1) return;
  const int32_t i = Index();
  switch (FGrid) {
    case kBagGrid:
      if (store->FMode == 1) store->AddSellPick(i + 1);
      break;
    case kGoodsGrid:
      if (store->FMode == 0) store->AddBuyPick(i + 1);
      break;
    case kBuyPicks:
      store->RemoveBuyPick(i);
      break;
    case kSellPicks:
      store->RemoveSellPick(i);
      break;
  }
  if (store->FMode == 1)
    store->SumSellTotal();
  else
    store->SumBuyTotal();
}

void TPelk_ItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  FHoverPending = false;
  const TPelk_Store* store = qel_NpcStore;
  if (!store) return;
  if (FGrid == kGoodsGrid && store->FMode == 0) FForm->AskBuyQuantity(Index());
  if (FGrid == kBagGrid && store->FMode == 1) FForm->AskSellQuantity(Index());
}

// ----------------------------------------------------------------- window

TPelk_Store_Form::TPelk_Store_Form() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = ScriptPic("buy001");
  if (qel_Role1) qel_Role1->CompactBags();
  if (qel_NpcStore) qel_NpcStore->FBagKind = BagKindOf(qel_NpcStore->FRows[0].ItemCode);

  // Children paint from the last to the first, so the buttons, made first,
  // win the hover over the thumbs and slots below them.
  const auto button = [](Tqel_Button* b, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pic,
                         auto onPress) {
    b->SetBounds(x, y, w, h);
    b->Picture = pic;
    b->Enabled = true;
    b->Visible = true;
    b->OnPress = onPress;
    return b;
  };
  FCloseBtn = button(new Tqel_Button(this), 666, 46, 16, 16, UiPicIndex("cls002"), [this] { CloseClick(); });
  FCloseBtn->ClickTag = 9;
  FConfirmBtn = button(new Tqel_Button(this), 546, 327, 56, 30, UiPicIndex("Buy002"),
                       [this] { ConfirmClick(); });
  FClearBtn =
      button(new Tqel_Button(this), 619, 327, 56, 30, UiPicIndex("Buy003"), [this] { ClearClick(); });
  FBuyTab = static_cast<Tqel_TabButton*>(button(new Tqel_TabButton(this), 77, 67, 56, 30,
                                                ScriptPic("Buy004"), [this] { BuyTabClick(); }));
  FSellTab = static_cast<Tqel_TabButton*>(button(new Tqel_TabButton(this), 150, 67, 56, 30,
                                                 ScriptPic("Buy005"), [this] { SellTabClick(); }));
  FBagUp = button(new Tqel_Button(this), 277, 129, 18, 20, UiPicIndex("Scr001"),
                  [this] { SetBagFirstRow(FBagFirstRow - 1); });
  FBagDown = button(new Tqel_Button(this), 277, 268, 18, 20, UiPicIndex("Scr002"),
                    [this] { SetBagFirstRow(FBagFirstRow + 1); });
  FGoodsUp = button(new Tqel_Button(this), 525, 129, 18, 20, UiPicIndex("Scr001"),
                    [this] { SetGoodsFirstRow(FGoodsFirstRow - 1); });
  FGoodsDown = button(new Tqel_Button(this), 525, 268, 18, 20, UiPicIndex("Scr002"),
                      [this] { SetGoodsFirstRow(FGoodsFirstRow + 1); });
  const auto thumb = [this](int32_t x, auto onMove) {
    auto* t = new Tqel_ScrollButton(this);
    t->SetBounds(x, 149, 18, 119);
    t->Picture = UiPicIndex("Scr003");
    t->Direction = 1;
    t->SetMinPos(kThumbLow);
    t->SetMaxPos(kThumbHigh);
    t->Visible = true;
    t->OnMove = onMove;
    return t;
  };
  FBagThumb = thumb(273, [this] { FBagFirstRow = RowOfThumb(FBagThumb->Top, FBagRows); });
  FGoodsThumb =
      thumb(522, [this] { FGoodsFirstRow = RowOfThumb(FGoodsThumb->Top, FGoodsRows); });
  const auto label = [this](int32_t x, int32_t y) {
    auto* l = new Tqel_FixedLabel(this);
    l->SetBounds(x, y, 100, 16);
    l->SetFontColor(kLabelColour);
    l->SetBackColor(0);  // the key: no background
    l->Transparent = 1;
    l->SetAlignment(2);
    l->Visible = true;
    return l;
  };
  FTotalLabel = label(343, 74);
  FMoneyLabel = label(154, 324);
  for (int32_t r = 0; r < kVisibleRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      const auto k = static_cast<size_t>(r * kColumns + c);
      FBagSlots[k] = new TPelk_ItemImage(this, TPelk_ItemImage::kBagGrid, c, r);
      FGoodsSlots[k] = new TPelk_ItemImage(this, TPelk_ItemImage::kGoodsGrid, c, r);
    }
  for (int32_t r = 0; r < kPickRows; ++r)
    for (int32_t c = 0; c < kPickColumns; ++c) {
      const auto k = static_cast<size_t>(r * kPickColumns + c);
      FBuyPickSlots[k] = new TPelk_ItemImage(this, TPelk_ItemImage::kBuyPicks, c, r);
      FSellPickSlots[k] = new TPelk_ItemImage(this, TPelk_ItemImage::kSellPicks, c, r);
    }
  RecountBagRows();
  const int32_t goods = qel_NpcStore ? qel_NpcStore->FRowCount : 0;
  FGoodsRows = (goods + kColumns - 1) / kColumns + 3;
  PlaceThumbs();
  BuyTabClick();
}

TPelk_Store_Form::~TPelk_Store_Form() {
  if (qel_NpcStoreForm == this) qel_NpcStoreForm = nullptr;
}

void TPelk_Store_Form::UpdateLabels() {
  const TPelk_Store* store = qel_NpcStore;
  const int32_t total = !store ? 0 : store->FMode == 1 ? store->FSellTotal : store->FBuyTotal;
  FTotalLabel->SetCaption(std::to_string(total));
  FMoneyLabel->SetCaption(std::to_string(qel_Role1 ? qel_Role1->FMoney : 0));
}

void TPelk_Store_Form::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  UpdateLabels();
  const bool selling = qel_NpcStore && qel_NpcStore->FMode == 1;
  for (TPelk_ItemImage* s : FBuyPickSlots) s->Visible = !selling;
  for (TPelk_ItemImage* s : FSellPickSlots) s->Visible = selling;
  // A shop with nothing to sell says so, flickering frame by frame.
  if (qel_NpcStore && qel_NpcStore->FRowCount == 0 && qel_NowTime % 2 == 0 && qel_Chinese &&
      qel_BackSurface)
    qel_Chinese->DrawText(Left + 235, Top + 45, 0, kSoldOutColour, 0, 300, 20,
                          Gbk(" 目前东西都已卖光,明日请早 "), *qel_BackSurface, true);
}

void TPelk_Store_Form::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void TPelk_Store_Form::MouseDrag(TShiftState, int32_t, int32_t) {
  PlaceThumbs();
}

void TPelk_Store_Form::PlaceThumbs() {
  FBagThumb->Top = ThumbOfRow(FBagFirstRow, FBagRows);
  FGoodsThumb->Top = ThumbOfRow(FGoodsFirstRow, FGoodsRows);
}

void TPelk_Store_Form::SetBagFirstRow(int32_t row) {
  FBagFirstRow = std::clamp(row, 0, std::max(0, FBagRows - kVisibleRows));
  PlaceThumbs();
}

void TPelk_Store_Form::SetGoodsFirstRow(int32_t row) {
  FGoodsFirstRow = std::clamp(row, 0, std::max(0, FGoodsRows - kVisibleRows));
  PlaceThumbs();
}

void TPelk_Store_Form::RecountBagRows() {
  const TPelk_Store* store = qel_NpcStore;
  const int32_t n = store ? store->BagItemCount(store->FBagKind) : 0;
  FBagRows = (n + kColumns - 1) / kColumns + 3;
  SetBagFirstRow(FBagFirstRow);
}

void TPelk_Store_Form::BuyTabClick() {
  if (qel_NpcStore) qel_NpcStore->FMode = 0;
  FBuyTab->SetDown(true);
  FSellTab->SetDown(false);
  UpdateLabels();
}

void TPelk_Store_Form::SellTabClick() {
  if (qel_NpcStore) qel_NpcStore->FMode = 1;
  FBuyTab->SetDown(false);
  FSellTab->SetDown(true);
  UpdateLabels();
}

void TPelk_Store_Form::ClearClick() {
  TPelk_Store* store = qel_NpcStore;
  if (!store || store->FReady != 1) return;
  if (store->FMode == 1)
    store->ClearSellPicks();
  else
    store->ClearBuyPicks();
}

void TPelk_Store_Form::ConfirmClick() {
  TPelk_Store* store = qel_NpcStore;
  Tqel_Role* role = qel_Role1;
  if (!store || !role || !role->TakeActionSlot() || store->FReady != 1) return;
  if (store->FBuyPickCount + store->FSellPickCount == 0) return;
  // A shop that has not confirmed yet has nothing to wait for.
  if (store->FLastConfirm != 0 && qel_NowTime - store->FLastConfirm < TPelk_Store::kConfirmGapMs)
    return;
  store->FLastConfirm = qel_NowTime == 0 ? 1 : qel_NowTime;
  if (store->FSellPickCount > 0) {
    std::string entries;
    for (int32_t i = 0; i < store->FSellPickCount; ++i) {
      const BagEntry* e = ShopBagEntry(store->FSellPicks[static_cast<size_t>(i)] - 1);
      if (!e) continue;
      lebytes::PutU16(entries, e->ItemCode);
      lebytes::PutU16(entries, e->Value);
      lebytes::PutU8(entries, e->Grade);
      lebytes::PutI32(entries, e->Price);
    }
    if (qel_MsgSender) qel_MsgSender->SendCode50(entries);
    // The buy picks wait for the sale's result, which sends them.
    store->FReady = 0;
    return;
  }
  store->ClearSellPicks();
  store->SendBuyPicks();
}

void TPelk_Store_Form::CloseClick() {
  const TPelk_Store* store = qel_NpcStore;
  if (store && (store->FReady != 1 || store->FClosable != 1)) return;
  ClearClick();
  if (qel_MsgSender) qel_MsgSender->SendPlayerOption(kBusyOption, kFree);
  // The inn keeper's merchant is sent away with his shop.
  if (qel_CommandForm && qel_CommandForm->FInnShopMark == kInnKeeperItem) {
    if (qel_MsgSender) qel_MsgSender->SendCode163(kInnMerchantSub, std::string(1, '\x02'));
    qel_CommandForm->FInnShopMark = 0;
  }
  CloseNpcStore();
}

void TPelk_Store_Form::RegainModality() {
  if (qel_MenuHandler && Visible) qel_MenuHandler->SetModal(true, this);
}

void TPelk_Store_Form::AskBuyQuantity(int32_t row) {
  TPelk_Store* store = qel_NpcStore;
  const Tqel_Role* role = qel_Role1;
  const TGoodsRow* r = store ? store->Row(row + 1) : nullptr;
  if (!r || !role || r->ItemCode == 0) return;
  const uint8_t weight = GetItemRecord(r->ItemCode).Weight;
  // A free row has no unit to count by; a weightless item is picked by
  // left clicks alone.
  if (weight == 0 || r->Price <= 0) return;
  const int64_t byMoney = role->FMoney / static_cast<uint32_t>(r->Price);
  const int64_t byLoad =
      (int64_t{role->GetMaxLoad()} - role->GetCarriedWeight()) / static_cast<int64_t>(weight);
  const int64_t bySpace =
      kMaxCarriedEntries - role->CountCarriedEntries(Tqel_Role::Bag5::Exclude);
  store->FSelected = row;
  store->FMaxQuantity = static_cast<int32_t>(std::min({byMoney, byLoad, bySpace}));
  if (store->FMaxQuantity < 1) return TellPlayerUtf8("空间或负重不足");
  AskAmount(PromptFor("请输入要购买〈", r->ItemCode, store->FMaxQuantity), [](bool ok, int32_t n) {
    if (qel_NpcStoreForm) qel_NpcStoreForm->OnBuyCount(ok, n);
  });
}

void TPelk_Store_Form::OnBuyCount(bool ok, int32_t n) {
  RegainModality();
  const TPelk_Store* store = qel_NpcStore;
  const TGoodsRow* r = store ? store->Row(store->FSelected + 1) : nullptr;
  if (!ok || !r) return;
  if (n <= 0) return TellPlayerUtf8("请输入大于1的正整数");
  if (n > store->FMaxQuantity) return TellPlayerUtf8("空间或负重不足");
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(n, AmountQuestion(int64_t{n} * r->Price), [](bool yes, int32_t count) {
    if (!qel_NpcStoreForm) return;
    qel_NpcStoreForm->RegainModality();
    if (yes) qel_NpcStoreForm->BuyQuantity(count);
  });
}

void TPelk_Store_Form::BuyQuantity(int32_t n) {
  const TPelk_Store* store = qel_NpcStore;
  const TGoodsRow* r = store ? store->Row(store->FSelected + 1) : nullptr;
  if (!r || n <= 0) return;
  std::string entries;
  for (int32_t i = 0; i < n; ++i) {
    lebytes::PutU16(entries, r->ItemCode);
    lebytes::PutU16(entries, r->Value);
    lebytes::PutI32(entries, r->Price);
  }
  if (qel_MsgSender) qel_MsgSender->SendCode10(entries);
}

void TPelk_Store_Form::AskSellQuantity(int32_t entry) {
  TPelk_Store* store = qel_NpcStore;
  const BagEntry* e = ShopBagEntry(entry);
  if (!store || !e || !store->IsPickable(entry)) return;
  store->FSelected = entry;
  store->FMaxQuantity = qel_Role1->CountItemEntries(e->ItemCode);
  if (store->FMaxQuantity < 1) return TellPlayerUtf8("空间或负重不足");
  AskAmount(PromptFor("请输入要卖掉〈", e->ItemCode, store->FMaxQuantity), [](bool ok, int32_t n) {
    if (qel_NpcStoreForm) qel_NpcStoreForm->OnSellCount(ok, n);
  });
}

void TPelk_Store_Form::OnSellCount(bool ok, int32_t n) {
  RegainModality();
  const TPelk_Store* store = qel_NpcStore;
  const BagEntry* e = store ? ShopBagEntry(store->FSelected) : nullptr;
  if (!ok || !e) return;
  if (n <= 0) return TellPlayerUtf8("请输入大于1的正整数");
  if (n > store->FMaxQuantity) return TellPlayerUtf8("数字已超过上限");
  if (!qel_OKCancelForm) return;
  qel_OKCancelForm->Ask(n, AmountQuestion(int64_t{n} * e->Price), [](bool yes, int32_t count) {
    if (!qel_NpcStoreForm) return;
    qel_NpcStoreForm->RegainModality();
    if (yes) qel_NpcStoreForm->SellQuantity(count);
  });
}

void TPelk_Store_Form::SellQuantity(int32_t n) {
  const TPelk_Store* store = qel_NpcStore;
  const BagEntry* chosen = store ? ShopBagEntry(store->FSelected) : nullptr;
  if (!chosen || n <= 0) return;
  const uint16_t code = chosen->ItemCode;
  std::string entries;
  int32_t taken = 0;
  for (int32_t i = 0; taken < n; ++i) {
    BagEntry* e = ShopBagEntry(i);
    if (!e) break;
    // Only what a click could pick goes: never an entry held in a shortcut,
    // reserved by another offer or already picked.
    if (e->ItemCode != code || !qel_Role1->IsBagEntrySellable(store->Bag(), i)) continue;
    lebytes::PutU16(entries, e->ItemCode);
    lebytes::PutU16(entries, e->Value);
    lebytes::PutU8(entries, e->Grade);
    lebytes::PutI32(entries, e->Price);
    e->State |= kStorePickedMark;
    ++taken;
  }
  if (qel_MsgSender) qel_MsgSender->SendCode50(entries);
}

// -------------------------------------------------------------- opening

void OpenNpcStoreForm() {
  if (qel_NpcStoreForm) return;
  auto* form = new TPelk_Store_Form();
  qel_NpcStoreForm = form;
  if (!qel_MenuHandler) {
    form->SetVisible(true);
    return;
  }
  qel_MenuHandler->AddWindow(form);
  qel_MenuHandler->SetWindowVisible(form, true);
  qel_MenuHandler->SetFocus(form);
  qel_MenuHandler->SetModal(true, form);
}

void CloseNpcStore() {
  const uint32_t token = qel_NpcStore ? qel_NpcStore->FEffectToken : 0;
  FreeNpcStore();
  if (TPelk_Store_Form* form = qel_NpcStoreForm) {
    qel_NpcStoreForm = nullptr;
    DropWindow(form, TCloseModal::Always, TUnmanaged::FreeLater);
  }
  if (token != 0 && qel_SceneCtrl) qel_SceneCtrl->DropWaitingEffect(token);
}
