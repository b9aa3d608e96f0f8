// Pricing the stall's kinds: the price list (a left press edits a kind's
// price, a right click cancels its sale) and the price-entry window. A
// price change is only a request; the role and the rows take the new price
// when the server confirms it.
#include <algorithm>

#include "features/economy/stall/stall_windows.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/text/gb_big5.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/window_drop.h"
#include "gui/kits/kit_list_box.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "windows/chat/note_form.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/items/item_info_form.h"
#include "world/role/role.h"

namespace {

constexpr uint16_t kPriceLabelColour = 0x0841;
constexpr int32_t kMaxPriceCount = 9999;
constexpr uint32_t kMaxPriceMoney = 9999999;

void SendPrice(TStallKind kind, int16_t code, int16_t value, int16_t priceItemCode,
               int16_t priceItemCount, uint32_t money) {
  TNetCommon_Write w;
  w.WriteWord(code);
  w.WriteWord(value);
  w.WriteWord(priceItemCode);
  w.WriteWord(priceItemCount);
  w.WriteUInt32(money);
  SendStallRequest(StallSettings(kind).PriceSub, w.Data());
  NotePriceRequest(kind, code, value, priceItemCode, priceItemCount, money);
}

// A digits-only text as a number, saturated at the limit.
uint32_t DigitsValue(const std::string& text, uint32_t limit) {
  uint64_t v = 0;
  for (char c : text) v = std::min<uint64_t>(v * 10 + static_cast<uint64_t>(c - '0'), limit);
  return static_cast<uint32_t>(v);
}

}  // namespace

// --------------------------------------------------------------- the list

TStallPriceForm::TStallPriceForm(TStallKind kind) : FKind(kind) {
  qel_StallPriceForms[StallIndex(kind)] = this;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = UiPicIndex("lote04");
  FCloseButton = StallButton(this, "cls002", 291, 10, 16, 16, [this] { CloseWindow(); });
  FList = new TB_ListBox(this);
  FList->MoveTo(29, 80);
  FList->HotTrack = true;
  FList->OnPressRow = [this](int32_t row) { EditRowPrice(row); };
  FList->OnRightPressRow = [this](int32_t row) { AskCancelSale(row); };
  FList->OnHoverRow = [this](int32_t row) { ShowRowInfo(row); };
  Enabled = true;
  SetVisible(true);
}

TStallPriceForm::~TStallPriceForm() {
  auto& g = qel_StallPriceForms[StallIndex(FKind)];
  if (g == this) g = nullptr;
}

void TStallPriceForm::Open(TStallStockForm* owner) {
  FOwner = owner;
  Rebuild();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void TStallPriceForm::CloseWindow() {
  auto& g = qel_StallPriceForms[StallIndex(FKind)];
  if (g != this) return;
  g = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::FreeLater);
  TStallStockForm* owner = qel_StallStockForms[StallIndex(FKind)];
  if (owner && owner == FOwner) owner->Regain();
}

void TStallPriceForm::Rebuild() {
  FHovered = -1;
  FList->Clear();
  FRows = {};
  FRowCount = 0;
  if (!qel_Role1) return;
  for (const auto& slot : qel_Role1->FStallItems) {
    if (!slot || slot->ItemCode == 0 || FRowCount >= kStallSlots) continue;
    const int row = FList->AddItem(StallItemName(static_cast<uint16_t>(slot->ItemCode)) + " X " +
                                   std::to_string(slot->Count));
    FRows[static_cast<size_t>(FRowCount++)] = *slot;
    if (IsStallItemPriced(*slot)) FList->SetItemColor(row, kStallPricedColour);
  }
}

int TStallPriceForm::IndexOfRow(int16_t code, int16_t value) const {
  return IndexOfStallRow(FRows.data(), FRowCount, code, value);
}

void TStallPriceForm::ApplyPendingPrice(int16_t code, int16_t value) {
  const int row = IndexOfRow(code, value);
  if (row < 0) return;
  StallEntry& r = FRows[static_cast<size_t>(row)];
  if (CopyPendingPrice(FKind, r))
    FList->SetItemColor(row, IsStallItemPriced(r) ? kStallPricedColour : 0);
}

void TStallPriceForm::EditRowPrice(int32_t row) {
  if (row < 0 || row >= FRowCount) return;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  if (StallSettings(FKind).LimitsPricedKinds && !IsStallItemPriced(r) && qel_Role1 &&
      qel_Role1->CountPricedStallItems() >= PricedKindLimit(qel_Role1->FBusinessLevel)) {
    TellPlayer(StallText("可贩卖的物品种类已达上限，请先取消一样可贩卖的物品"));
    return;
  }
  const std::string name = StallItemName(static_cast<uint16_t>(r.ItemCode));
  EnsureStallPriceEntryForm(FKind).Open(
      row, StallText("《请输入") + name + StallText("的单价》"),
      r.Price1 != 0 ? StallItemName(static_cast<uint16_t>(r.Price1)) : std::string(),
      static_cast<uint16_t>(r.Price2), static_cast<uint32_t>(r.Price3),
      [this](int32_t at, int16_t priceItemCode, uint32_t money, int32_t count) {
        PriceEntered(at, priceItemCode, money, count);
      });
}

void TStallPriceForm::AskCancelSale(int32_t row) {
  if (row < 0 || row >= FRowCount || !IsStallItemPriced(FRows[static_cast<size_t>(row)]) ||
      !qel_OKCancelForm)
    return;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  qel_OKCancelForm->Ask(row,
                        StallText("确定要取消贩卖") +
                            StallItemName(static_cast<uint16_t>(r.ItemCode)) +
                            StallText(StallSettings(FKind).CancelSaleEnd),
                        [this](bool ok, int32_t tag) { CancelSaleAnswered(ok, tag); });
}

void TStallPriceForm::CancelSaleAnswered(bool ok, int32_t row) {
  if (qel_StallPriceForms[StallIndex(FKind)] == this) {
    SetVisible(true);
    if (qel_MenuHandler) qel_MenuHandler->SetModal(true, this);
  }
  if (!ok || row < 0 || row >= FRowCount) return;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  SendPrice(FKind, r.ItemCode, r.Value, 0, 0, 0);
}

void TStallPriceForm::PriceEntered(int32_t row, int16_t priceItemCode, uint32_t money,
                                   int32_t count) {
  if (row < 0 || row >= FRowCount) return;
  if (priceItemCode == 0) count = 0;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  if (priceItemCode == r.Price1 && static_cast<int16_t>(count) == r.Price2 &&
      money == static_cast<uint32_t>(r.Price3))
    return;
  SendPrice(FKind, r.ItemCode, r.Value, priceItemCode, static_cast<int16_t>(count), money);
}

void TStallPriceForm::ShowRowInfo(int32_t row) {
  if (row == FHovered) return;
  FPriceLabel.clear();
  FPriceText.clear();
  FHovered = row;
  if (row < 0 || row >= FRowCount) {
    if (qel_MenuHandler && row < 0) qel_MenuHandler->SetPopup(nullptr);
    return;
  }
  const TStallPriceEntryForm* entry = qel_StallPriceEntryForms[StallIndex(FKind)];
  if (entry && entry->Visible) return;
  const StallEntry& r = FRows[static_cast<size_t>(row)];
  if (qel_ItemInfoForm1 && qel_MenuHandler)
    qel_ItemInfoForm1->ShowItemInfo(static_cast<uint16_t>(r.ItemCode),
                                    static_cast<uint16_t>(r.Value), r.Grade,
                                    FList->ScreenRect().Left - 150, qel_MenuHandler->MouseY, -1);
  FPriceText = StallPriceText(r);
  FPriceLabel = StallText(FPriceText.empty() ? "尚未设定" : "单价=");
}

void TStallPriceForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  StallDraw(Left + 85, Top + 20, 0x0015, 0, StallText("《设定价格》"), true);
  StallDraw(Left + 20, Top + 60, 0x07E0, 0, StallText("滑鼠左键=设定价格，滑鼠右键=取消贩卖"));
  StallDraw(Left + 30, Top + 400, 0xFFFF, 0, FPriceLabel);
  StallDraw(Left + 30, Top + 420, 0xFFFF, 0, FPriceText);
}

void TStallPriceForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ---------------------------------------------------------- the price entry

TStallPriceEntryForm::TStallPriceEntryForm(TStallKind kind) : FKind(kind) {
  qel_StallPriceEntryForms[StallIndex(kind)] = this;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = UiPicIndex("ash001");
  FNameEditor = StallEditor(this, "cwugon26", 40, 85, 198, 20);
  FCountEditor = StallEditor(this, "yes003", 78, 140, 158, 4);
  FMoneyEditor = StallEditor(this, "yes003", 78, 200, 158, 7);
  FOkButton = StallButton(this, "pad020", 30, 250, 74, 30, [this] { ConfirmClicked(); });
  FCancelButton = StallButton(this, "pad021", 150, 250, 74, 30, [this] { CloseWindow(); });
  FTitle = StallText("《请输入单价》");
  FTitleX = (kWidth - 8 * static_cast<int32_t>(FTitle.size())) / 2;
  Enabled = true;
  SetVisible(true);
}

TStallPriceEntryForm::~TStallPriceEntryForm() {
  auto& g = qel_StallPriceEntryForms[StallIndex(FKind)];
  if (g == this) g = nullptr;
}

void TStallPriceEntryForm::Open(int32_t row, const std::string& title,
                                const std::string& priceItemName, uint16_t priceItemCount,
                                uint32_t money, TAnswer answer) {
  FRow = row;
  FAnswer = std::move(answer);
  FTitle = title;
  FTitleX = (kWidth - 8 * static_cast<int32_t>(FTitle.size())) / 2;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(true, this);
    qel_MenuHandler->SetFocus(FNameEditor);
  }
  FNameEditor->SetText(IsSimplifiedChinese(false) ? Big5ToGB(priceItemName) : priceItemName);
  FCountEditor->SetText(std::to_string(priceItemCount));
  FMoneyEditor->SetText(std::to_string(money));
}

void TStallPriceEntryForm::CloseWindow() {
  auto& g = qel_StallPriceEntryForms[StallIndex(FKind)];
  if (g != this) return;
  g = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::FreeLater);
  // The price list takes the modality back.
  if (TStallPriceForm* list = qel_StallPriceForms[StallIndex(FKind)]; list && qel_MenuHandler)
    qel_MenuHandler->SetModal(true, list);
}

void TStallPriceEntryForm::ConfirmClicked() {
  const std::string name = FNameEditor->Text, count = FCountEditor->Text,
                    money = FMoneyEditor->Text;
  int16_t priceItemCode = 0;
  if (!name.empty()) {
    const uint16_t index = FindItemIndexByName(name);
    if (index == 0) return TellPlayer(StallText("无此样物品,请输入正确的物品名称"));
    const ItemRecord& record = qel_ItemTable[index];
    const uint8_t c = record.DropClass;
    if (c != 1 && c != 2 && c != 10 && c != 11) return TellPlayer(StallText("此样物品不能交易"));
    if (count.empty()) return TellPlayer(StallText("请输入物品数量"));
    if (!IsDigitString(count) || DigitsValue(count, kMaxPriceCount) == 0)
      return TellPlayer(StallText("请输入大于1的整数"));
    priceItemCode = static_cast<int16_t>(record.Code);
  } else {
    if (!count.empty() && !IsDigitString(count)) return TellPlayer(StallText("请输入大于1的整数"));
    if (!count.empty() && DigitsValue(count, kMaxPriceCount) > 0)
      return TellPlayer(StallText("请输入物品名称"));
  }
  if (!money.empty() && !IsDigitString(money)) return TellPlayer(StallText("请输入大于1的整数"));
  const auto n = static_cast<int32_t>(DigitsValue(count, kMaxPriceCount));
  const uint32_t m = DigitsValue(money, kMaxPriceMoney);
  if (FAnswer) FAnswer(FRow, priceItemCode, m, n);
  CloseWindow();
}

void TStallPriceEntryForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  StallDraw(Left + FTitleX, Top + 20, kPriceLabelColour, 0, FTitle);
  StallDraw(Left + 58, Top + 40, kPriceLabelColour, 0, StallText("没有价格=取消贩卖"));
  StallDraw(Left + 100, Top + 60, kPriceLabelColour, 0, StallText("物品名称"));
  StallDraw(Left + 120, Top + 120, kPriceLabelColour, 0, "X");
  StallDraw(Left + 33, Top + 148, kPriceLabelColour, 0, StallText("数量"));
  StallDraw(Left + 120, Top + 175, kPriceLabelColour, 0, "+");
  StallDraw(Left + 33, Top + 210, kPriceLabelColour, 0, StallText("金钱"));
}

void TStallPriceEntryForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
