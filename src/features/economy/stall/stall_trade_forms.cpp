// The stall's hawking lines, the buyer's dialog of another player's stall
// and the portable stall's cash-box window.
#include <algorithm>

#include "features/economy/stall/stall_windows.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/string_utils.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/window_drop.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "net/net_common.h"
#include "windows/chat/note_form.h"
#include "windows/items/item_info_form.h"
#include "world/role/role.h"

namespace {

constexpr size_t kHawkLineBytes = 20;
constexpr uint16_t kBuyerGreen = 0x07E0;

// A digits-only quantity, saturated at the limit; -1 when the text is not
// all digits or is empty.
int64_t ParseQuantity(const std::string& text, int64_t limit) {
  if (text.empty() || !IsDigitString(text)) return -1;
  int64_t v = 0;
  for (char c : text) v = std::min<int64_t>(v * 10 + (c - '0'), limit);
  return v;
}

}  // namespace

// ------------------------------------------------------------- hawking lines

TStallHawkForm::TStallHawkForm(TStallKind kind) : FKind(kind) {
  qel_StallHawkForms[StallIndex(kind)] = this;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = UiPicIndex("market01");
  for (int i = 0; i < 5; ++i)
    FEditors[static_cast<size_t>(i)] =
        StallEditor(this, "cwugon26", 200, 80 + 45 * i, 198, static_cast<int32_t>(kHawkLineBytes));
  FOkButton = StallButton(this, "pad020", 140, 310, 74, 30, [this] { ConfirmClicked(); });
  FCancelButton = StallButton(this, "pad021", 300, 310, 74, 30, [this] { CloseWindow(); });
  Enabled = true;
  SetVisible(true);
}

TStallHawkForm::~TStallHawkForm() {
  auto& g = qel_StallHawkForms[StallIndex(FKind)];
  if (g == this) g = nullptr;
}

void TStallHawkForm::Open(TStallStockForm* owner) {
  FOwner = owner;
  if (qel_Role1)
    for (size_t i = 0; i < FEditors.size(); ++i) FEditors[i]->SetText(qel_Role1->FStallLines[i]);
  ShowStallWindow(*this, FEditors[0]);
}

void TStallHawkForm::CloseWindow() {
  auto& g = qel_StallHawkForms[StallIndex(FKind)];
  if (g != this) return;
  g = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::FreeLater);
  TStallStockForm* owner = qel_StallStockForms[StallIndex(FKind)];
  if (owner && owner == FOwner) owner->Regain();
}

void TStallHawkForm::ConfirmClicked() {
  if (Tqel_Role* role = qel_Role1) {
    role->FStallLineCount = static_cast<uint8_t>(std::count_if(
        FEditors.begin(), FEditors.end(), [](const Tqel_Editor* e) { return !e->Text.empty(); }));
    for (size_t i = 0; i < FEditors.size(); ++i) {
      const std::string text = CutGbkName(FEditors[i]->Text, kHawkLineBytes);
      if (text == role->FStallLines[i]) continue;
      TNetCommon_Write w;
      w.WriteByte(static_cast<int32_t>(i + 1));
      w.WriteRaw(text);
      SendStallRequest(StallSettings(FKind).HawkSub, w.Data());
      role->FStallLines[i] = text;
    }
  }
  CloseWindow();
}

void TStallHawkForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  StallDraw(Left + 150, Top + 30, 0x0015, 0, StallText("《请输入叫卖对话》"), true);
  const char* labels[5] = {"第一句：", "第二句：", "第三句：", "第四句：", "第五句："};
  for (int i = 0; i < 5; ++i)
    StallDraw(Left + 120, Top + 90 + 45 * i, 0x0015, 0, StallText(labels[i]));
}

void TStallHawkForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// ---------------------------------------------------------- buyer's dialog

TStallTradeForm::TStallTradeForm(TStallKind kind) : FKind(kind) {
  qel_StallTradeForms[StallIndex(kind)] = this;
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = UiPicIndex("lote04");
  FEditor = StallEditor(this, "yes003", 30, 260, 158, 4);
  FEditor->SetNumericOnly(1);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { BuyClicked(); };
  FBuyButton = StallButton(this, "Buy002", 60, 380, 56, 30, [this] { BuyClicked(); });
  FCancelButton = StallButton(this, "Buy003", 200, 380, 56, 30, [this] { CloseWindow(); });
  Enabled = true;
  SetVisible(true);
}

TStallTradeForm::~TStallTradeForm() {
  auto& g = qel_StallTradeForms[StallIndex(FKind)];
  if (g == this) g = nullptr;
}

void TStallTradeForm::CloseWindow() {
  auto& g = qel_StallTradeForms[StallIndex(FKind)];
  if (g != this) return;
  g = nullptr;
  if (FHovering && qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::FreeLater);
}

int32_t TStallTradeForm::MaxBuyable(const StallEntry& s) {
  const Tqel_Role* role = qel_Role1;
  if (!role) return 0;
  const auto priceCode = static_cast<uint16_t>(s.Price1);
  const auto priceCount = static_cast<uint16_t>(s.Price2);
  const auto money = static_cast<uint32_t>(s.Price3);
  const int64_t held =
      priceCode != 0 ? role->CountExactItems(priceCode, 0, StallDefaultGrade(priceCode)) : 0;
  bool payable = false;
  if (priceCount > 0 && money > 0)
    payable = held / priceCount >= 1 && role->FMoney / money >= 1;
  else if (priceCount > 0)
    payable = held / priceCount >= 1;
  else if (money > 0)
    payable = role->FMoney / money >= 1;
  if (!payable) return 0;
  const int64_t places =
      kMaxPlaces - static_cast<int64_t>(role->CountCarriedEntries(Tqel_Role::Bag5::Exclude));
  const uint8_t weight = GetItemIndex(static_cast<uint16_t>(s.ItemCode)) == 0
                             ? 0
                             : GetItemRecord(static_cast<uint16_t>(s.ItemCode)).Weight;
  int64_t byWeight = places;
  if (weight > 0) {
    int64_t maxLoad = 0;
    try {
      maxLoad = role->GetMaxLoad();
    } catch (const std::exception&) {
      maxLoad = 65535;
    }
    byWeight = (maxLoad - role->GetCarriedWeight()) / weight;
  }
  return static_cast<int32_t>(std::max<int64_t>(0, std::min(byWeight, places)));
}

void TStallTradeForm::ShowStallItem(const StallEntry& s) {
  FItem = s;
  FRemainingLine = StallText("还剩") + std::to_string(s.Count) + StallText("个");
  FPriceLine.clear();
  if (s.Price1 != 0)
    FPriceLine = StallItemName(static_cast<uint16_t>(s.Price1)) + " x " +
                 std::to_string(static_cast<uint16_t>(s.Price2));
  if (!FPriceLine.empty() && s.Price3 != 0) FPriceLine += " + ";
  if (s.Price3 != 0)
    FPriceLine += StallText("金钱") + " " + std::to_string(static_cast<uint32_t>(s.Price3));
  FMax = MaxBuyable(s);
  ShowStallWindow(*this, this);
  if (FMax > 0) {
    FMax = std::min<int32_t>(FMax, s.Count);
    FPromptLine = StallText("请问要买几个？") + "(1.." + std::to_string(FMax) + ")";
    FEditor->SetVisible(true);
    FBuyButton->SetVisible(true);
    FEditor->Clear();
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
  } else {
    FPromptLine = StallText("没有足够的金钱或物品可购买或负重不足");
    FEditor->SetVisible(false);
    FBuyButton->SetVisible(false);
  }
}

void TStallTradeForm::BuyClicked() {
  if (FMax <= 0) return;
  const int64_t typed = ParseQuantity(FEditor->Text, FMax);
  if (typed <= 0) return TellPlayer(StallText("请输入大于1的整数"));
  if (static_cast<uint16_t>(FItem.Price1) == kStallBagEnlarger && qel_Role1 &&
      qel_Role1->IsWaistPouchUsed())
    return TellPlayer(StallText("请先卸下霹雳腰包上的东西"));
  const auto quantity = static_cast<int32_t>(std::min<int64_t>(typed, FMax));
  TNetCommon_Write w;
  w.WriteInt32(qel_Role1 ? qel_Role1->FStallAskOwner : 0);
  w.WriteByte(qel_Role1 ? qel_Role1->FStallAskSlot : 0);
  w.WriteWord(quantity);
  SendStallRequest(StallSettings(FKind).BuySub, w.Data());
  CloseWindow();
}

void TStallTradeForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPic(UiPicIndex("vendor01"), Left + 23, Top + 23, true);
  const int32_t sep = UiPicIndex("vendor02");
  DrawUiPicRect(sep, Left + 10, Top + 170, TRect{0, 0, 297, 4}, true);
  DrawUiPicRect(sep, Left + 10, Top + 220, TRect{0, 0, 297, 4}, true);
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemPicture(*qel_BackSurface, Left + 30, Top + 30,
                                   static_cast<uint16_t>(FItem.ItemCode));
  StallDraw(Left + 165, Top + 75, kBuyerGreen, 0, FRemainingLine, true);
  StallDraw(Left + 22, Top + 190, kBuyerGreen, 0, StallText("单价 ="));
  StallDraw(Left + 80, Top + 190, kBuyerGreen, 0, FPriceLine);
  StallDraw(Left + 22, Top + 240, kBuyerGreen, 0, FPromptLine);
}

void TStallTradeForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
  // The item's description while the mouse is over its picture.
  const bool over = handler.MouseX >= Left + 30 && handler.MouseX < Left + 150 &&
                    handler.MouseY >= Top + 30 && handler.MouseY < Top + 150;
  if (over && !FHovering && qel_ItemInfoForm1) {
    FHovering = true;
    qel_ItemInfoForm1->ShowItemInfo(static_cast<uint16_t>(FItem.ItemCode),
                                    static_cast<uint16_t>(FItem.Value), FItem.Grade, Left - 120,
                                    Top, -1);
  } else if (!over && FHovering) {
    FHovering = false;
    handler.SetPopup(nullptr);
  }
}

// ------------------------------------------------------------- cash box

Tdosk_InputEditForm_Money::Tdosk_InputEditForm_Money() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(8);
  Picture = UiPicIndex("add004");
  FEditor = StallEditor(this, "yes003", 18, 45, 140, 9);
  FEditor->SetBackColor(0);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { ConfirmClicked(); };
  const bool simplified = IsSimplifiedChinese(false);
  FOkButton = StallButton(this, simplified ? "flw002s" : "flw002", 30, 102, 48, 20,
                          [this] { ConfirmClicked(); });
  FCancelButton = StallButton(this, simplified ? "flw003s" : "flw003", 112, 102, 48, 20,
                              [this] { CloseWindow(); });
  Enabled = true;
  SetVisible(true);
}

Tdosk_InputEditForm_Money::~Tdosk_InputEditForm_Money() {
  if (qel_StallMoneyForm == this) qel_StallMoneyForm = nullptr;
}

void Tdosk_InputEditForm_Money::FocusEditor() {
  ShowStallWindow(*this, FEditor);
}

void Tdosk_InputEditForm_Money::CloseWindow() {
  if (qel_StallMoneyForm != this) return;
  qel_StallMoneyForm = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::FreeLater);
  if (TStallStockForm* stock = qel_StallStockForms[StallIndex(TStallKind::Portable)])
    stock->Regain();
}

void Tdosk_InputEditForm_Money::ConfirmClicked() {
  const std::string text = FEditor->Text;
  auto refocus = [this](bool empty) {
    if (empty) FEditor->Clear();
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(FEditor);
  };
  if (text.empty()) {
    TellPlayer(StallText("请输入正确数字"), 2);
    return refocus(false);
  }
  if (!IsDigitString(text)) return refocus(true);
  const uint64_t amount = static_cast<uint64_t>(ParseQuantity(text, 999999999));
  const uint64_t money = qel_Role1 ? qel_Role1->FMoney : 0;
  if (amount + money > kMoneyLimit) {
    TellPlayer(StallText("玩家金额上限已满"), 2);
    return refocus(true);
  }
  if (amount > PortableStall().CashBox) {
    TellPlayer(StallText("随身摊内无那么多金额！"), 2);
    return refocus(true);
  }
  if (amount == 0) return;
  TNetCommon_Write w;
  w.WriteUInt32(static_cast<uint32_t>(amount));
  SendStallRequest(50, w.Data());
  CloseWindow();
}

void Tdosk_InputEditForm_Money::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  StallDraw(Left + 20, Top + 21, 0x001F, 0,
            StallText("摊位内金额:") + std::to_string(PortableStall().CashBox));
}

void Tdosk_InputEditForm_Money::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}
