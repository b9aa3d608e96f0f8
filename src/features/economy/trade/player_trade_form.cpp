#include "features/economy/trade/player_trade_form.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "features/economy/amount_entry.h"
#include "features/economy/trade/player_trade.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/morv_grid.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "windows/hud/control_form.h"
#include "windows/hud/small_buttons.h"
#include "windows/items/item_info_form.h"
#include "windows/little_ghost_service.h"
#include "world/role/item_transfer.h"
#include "world/role/role.h"

namespace {

constexpr int32_t kTradeColumns = 5, kTradeRows = 4, kTradeOfferRows = 6, kTradeSlotSize = 36, kTradePitch = 40;
constexpr uint16_t kStatusColour = 0xFFE0, kNameColour = 0xFFFF, kNameBack = 0xF800,
                   kAmountColour = 0xF800;
enum TTradeWindowStep : uint8_t { kStepConfirm = 1, kStepWithdraw = 2 };
enum TItemOp : uint8_t { kOffer = 1, kTakeBack = 2 };

std::string TradeText(const char* utf8) {
  return plat::Utf8ToGbk(utf8);
}

int32_t TradeScriptPic(const std::string& base, const std::string& simplified) {
  return ScriptPicIndex(base, simplified);
}

bool OwnIsGm() {
  return qel_Role1 && IsTradeGmId(qel_Role1->FRoleId);
}

bool InCodeRanges(uint16_t code, std::initializer_list<std::pair<uint16_t, uint16_t>> ranges) {
  for (const auto& [lo, hi] : ranges)
    if (code >= lo && code <= hi) return true;
  return false;
}

bool Enhanced(uint16_t code) {
  int level = 0;
  return GetItemEnhancement(code, level);
}

// The bag item's storage holds items: the bag may not leave the player.
bool PatchBagHoldsItems() {
  return qel_Role1 && qel_Role1->FHundredBagHoldsItems != 0;
}
// The portable stall's term is frozen (its state byte 1).
bool StallTimeFrozen() {
  return qel_ControlForm && qel_ControlForm->FPortableStall.TermState == 1;
}

// Whether a bag item of tab 1..4 may be offered; a refusal says why.
bool MayOffer(int32_t tab, uint16_t code) {
  const bool transferable = IsItemTransferable(code, TTransferMode::Trade);
  switch (tab) {
    case 1:
      if (code >= 15901 && code <= 15906) return true;
      if (InCodeRanges(code, {{11180, 11184},
                          {12181, 12185},
                          {13105, 13109},
                          {14095, 14099},
                          {15119, 15123},
                          {18120, 18124}}) ||
          transferable || GetItemSpecialClass(code) == 2 || Enhanced(code))
        return true;
      break;
    case 2:
      if (transferable || Enhanced(code)) return true;
      break;
    case 3: {
      if (code == 40943 && qel_Role1 && qel_Role1->IsWaistPouchUsed()) {
        TellPlayer(TradeText("请先卸下霹雳腰包上的东西"));
        return false;
      }
      if (code == 58276 && PatchBagHoldsItems()) {
        TellPlayer(TradeText("请先取出百纳袋所有物品"));
        return false;
      }
      const bool exempt = code == 40840 || code == 58276 || (code >= 37122 && code <= 37124) ||
                          code == 37148;
      if (!exempt && !transferable) break;
      if (code == 37148 && StallTimeFrozen()) {
        TellPlayer(TradeText("摆摊时间冻结中，无法交易"));
        return false;
      }
      return true;
    }
    case 4:
      if (transferable) return true;
      break;
    default:
      return false;
  }
  TellPlayer(TradeText("此物品不可交易"));
  return false;
}

}  // namespace

std::string TLorn_PlayerTradeItemForm::ShowName(const std::string& name) {
  std::string out = name;
  for (size_t i = 0; i < out.size(); ++i) {
    if (static_cast<uint8_t>(out[i]) < 0x80) continue;
    if (i + 1 < out.size() && static_cast<uint8_t>(out[i]) == 0xA1 &&
        static_cast<uint8_t>(out[i + 1]) == 0x40)
      out[i + 1] = static_cast<char>(0xB7);
    ++i;  // the second byte of the character
  }
  return out;
}

std::string TradeRangeText(uint32_t held, const char* unitUtf8) {
  const std::string range = "0~" + std::to_string(held) + TradeText(unitUtf8);
  const int32_t pad = 10 - static_cast<int32_t>(range.size()) / 2;
  return std::string(static_cast<size_t>(std::max(pad, 0)), ' ') + range;
}

// ------------------------------------------------------------------ slots

TLorn_PlayerTradeItemImage::TLorn_PlayerTradeItemImage(TLorn_PlayerTradeItemForm* form, Kind kind,
                                                       int32_t column, int32_t row)
    : TItemSlotImage(form), FColumn(column), FRow(row), FKind(kind), FForm(form) {
  const int32_t x = kind == kBag ? 56 : kind == kOwn ? 295 : 404;
  const int32_t y = kind == kBag ? 134 : 79;
  SetBounds(x + kTradePitch * column, y + kTradePitch * row, kTradeSlotSize, kTradeSlotSize);
  SetDragDisabled(true);
  Visible = true;
  Enabled = true;
  OnDrop = [form, this](Tqel_Image*, Tqel_HoverTarget*) { form->ItemDropped(this); };
}

void TLorn_PlayerTradeItemImage::Paint() {
  if (Dragging) return;
  SetDragDisabled(true);
  Picture = 0;
  uint16_t code = 0, value = 0;
  uint8_t grade = 0;
  if (FKind == kBag) {
    const int32_t bag = FForm->CurrentTab();
    const int32_t i = FForm->BagIndex(FColumn, FRow);
    const Tqel_Role* role = qel_Role1;
    if (!role || i >= kBagSize || !IsBagSlotShown(bag, i)) return;
    const BagEntry& e = role->Bag(bag)[i];
    code = e.ItemCode, value = e.Value, grade = e.Grade;
  } else {
    const TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
    if (!trade) return;
    const TradeOfferSlot& s = (FKind == kOwn ? trade->FOwnSlots : trade->FPartnerSlots)
        [static_cast<size_t>(6 * FColumn + FRow)];
    code = static_cast<uint16_t>(s.ItemCode), value = static_cast<uint16_t>(s.Value),
    grade = s.Grade;
  }
  if (code == 0) return;
  const TRect at = ScreenRect();
  if (qel_ItemPicDB && qel_BackSurface)
    qel_ItemPicDB->DrawItemIcon(*qel_BackSurface, at.Left, at.Top, code, true);
  SetDragDisabled(false);
  Picture = code;
  ShowInfoAfterRest(code, value, grade, at.Left, at.Top);
}

void TLorn_PlayerTradeItemImage::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  FHovering = 0;
  Tqel_Image::MouseDown(shift, x, y);
}

void TLorn_TradeMoneyButton::ShowHint() {
  const TRect r = ScreenRect();
  DrawYellowHint(r.Left, r.Top, Hint);
}

// ----------------------------------------------------------------- window

TLorn_PlayerTradeItemForm::TLorn_PlayerTradeItemForm() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  Picture = TradeScriptPic("frm005", "frm005s");
  FNumberBox = UiPicIndex("NumBx");
  const bool simplified = IsSimplifiedChinese(false);
  const auto button = [](Tqel_Button* b, int32_t x, int32_t y, int32_t w, int32_t h,
                             int32_t pic, TNotifyEvent onPress) {
    b->SetBounds(x, y, w, h);
    b->Picture = pic;
    b->Enabled = true;
    b->Visible = true;
    b->OnPress = std::move(onPress);
    return b;
  };
  // The close only asks the server to cancel: the window stays until its
  // answer ends the trade.
  auto* close = new Tqel_CloseButton(this);
  close->FLeavesWindowOpen = true;
  button(close, 510, 17, 16, 16, UiPicIndex("cls002"), [] {
    if (qel_PlayerTrade) qel_PlayerTrade->RequestCancel();
  });
  FCloseButton = close;
  FConfirmButton = button(new Tqel_Button(this), 325, 361, 56, 30, UiPicIndex("saf001"),
                          [this] { ConfirmClick(); });
  FWithdrawButton = button(new Tqel_Button(this), 398, 361, 56, 30, UiPicIndex("saf002"),
                           [this] { UnconfirmClick(); });
  const auto money = [&](int32_t x, int32_t y, int32_t w, int32_t pic, const char* hint,
                         TNotifyEvent onPress) {
    auto* b = static_cast<TLorn_TradeMoneyButton*>(
        button(new TLorn_TradeMoneyButton(this), x, y, w, 23, pic, std::move(onPress)));
    b->SetHint(TradeText(hint));
    b->SetShowHint(true);
    return b;
  };
  FMoneyButton = money(370, 330, 38, TradeScriptPic("sil001", "sil001s"), "请按钮输入交易金额",
                       [this] { AskMoney(); });
  FPointsButton = money(120, 370, 76, TradeScriptPic("TrainP", "TrainP_s"), "请按钮输入交易点数",
                        [this] { AskPoints(); });
  FCoinButton = money(120, 305, 76, TradeScriptPic("Hobb_Coin", "Hobb_Coins"), "请按钮输入交易金额",
                      [this] { AskCoins(); });
  for (int32_t k = 1; k <= 4; ++k) {
    auto* tab = new Tqel_TabButton(this);
    tab->SetBounds(50 * k + 4, 111, 56, 20);
    tab->Picture = UiPicIndex("tab00" + std::to_string(k) + (simplified ? "s" : ""));
    tab->ClickTag = k;
    tab->Enabled = true;
    tab->Visible = true;
    tab->OnPress = [this] { SelectTab(); };
    FTabs[static_cast<size_t>(k - 1)] = tab;
  }
  for (int32_t r = 0; r < kTradeRows; ++r)
    for (int32_t c = 0; c < kTradeColumns; ++c)
      FBagSlots[static_cast<size_t>(r * kTradeColumns + c)] =
          new TLorn_PlayerTradeItemImage(this, TLorn_PlayerTradeItemImage::kBag, c, r);
  for (int32_t c = 0; c < 2; ++c)
    for (int32_t r = 0; r < kTradeOfferRows; ++r) {
      const auto k = static_cast<size_t>(6 * c + r);
      FOwnSlots[k] = new TLorn_PlayerTradeItemImage(this, TLorn_PlayerTradeItemImage::kOwn, c, r);
      FPartnerSlots[k] =
          new TLorn_PlayerTradeItemImage(this, TLorn_PlayerTradeItemImage::kPartner, c, r);
    }
  FScrollBar = new Tqel_ScrollBar(this);
  SetUpListScrollBar(*FScrollBar, 257, 130, UiPicIndex("scr001"), UiPicIndex("scr002"),
                     UiPicIndex("scr003"));
  FScrollBar->TrackWidth = 10;
  FScrollBar->TrackLength = 110;
  FScrollBar->PageStep = kTradeRows;
  FScrollBar->Visible = true;
  FScrollBar->OnChange = [this] { ScrollChanged(); };
  ClickTag = 1;
  for (int32_t k = 1; k <= 4; ++k) FTabs[static_cast<size_t>(k - 1)]->SetDown(k == 1);
}

TLorn_PlayerTradeItemForm::~TLorn_PlayerTradeItemForm() {
  if (qel_PlayerTradeForm == this) qel_PlayerTradeForm = nullptr;
}

int32_t TLorn_PlayerTradeItemForm::BagIndex(int32_t column, int32_t row) const {
  return (FFirstRows[static_cast<size_t>(CurrentTab() - 1)] + row) * kTradeColumns + column;
}

void TLorn_PlayerTradeItemForm::UpdateScrollRanges() {
  for (int32_t b = 1; b <= 4; ++b) {
    const int32_t n = qel_Role1 ? qel_Role1->FBagLength[b] : 0;
    const auto k = static_cast<size_t>(b - 1);
    FLastFirstRows[k] = std::max(0, (n + 4) / kTradeColumns - 1);
    FFirstRows[k] = std::clamp(FFirstRows[k], 0, FLastFirstRows[k]);
  }
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetMax(FLastFirstRows[k]);
  FScrollBar->SetPosition(FFirstRows[k]);
}

void TLorn_PlayerTradeItemForm::SelectTab() {
  for (int32_t k = 1; k <= 4; ++k) FTabs[static_cast<size_t>(k - 1)]->SetDown(k == CurrentTab());
  UpdateScrollRanges();
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FScrollBar->SetRange(0, FLastFirstRows[k], FFirstRows[k]);
}

void TLorn_PlayerTradeItemForm::ScrollChanged() {
  const auto k = static_cast<size_t>(CurrentTab() - 1);
  FFirstRows[k] = std::clamp(FScrollBar->Position, 0, FLastFirstRows[k]);
}

void TLorn_PlayerTradeItemForm::ConfirmClick() {
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub2(kStepConfirm);
  // A confirm without the little ghost's item (45030) sends an active
  // ghost away.
  constexpr uint16_t kLittleGhostItem = 45030;
  constexpr int kFewerThan = 1;
  if (qel_Role1 && qel_Role1->TestItemCount(kLittleGhostItem, kFewerThan, 1) &&
      qel_LittleGhostService && qel_LittleGhostService->GhostNamed()) {
    TellPlayerUtf8("小鬼离开了");
    if (qel_MsgSender) qel_MsgSender->SendLittleGhostGone();
  }
}

void TLorn_PlayerTradeItemForm::UnconfirmClick() {
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub2(kStepWithdraw);
}

void TLorn_PlayerTradeItemForm::RegainModality() {
  if (qel_MenuHandler && qel_PlayerTradeForm == this) qel_MenuHandler->SetModal(true, this);
}

void TLorn_PlayerTradeItemForm::AskMoney() {
  TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  Tqel_Role* role = qel_Role1;
  if (OwnIsGm() || !trade || !role) return;
  // The offer goes back to the purse while the player decides; the server
  // still holds it, so it is remembered until a new amount replaces it.
  role->FMoney += trade->FOwnMoney;
  FOfferBeforeAsk = trade->FOwnMoney;
  trade->FOwnMoney = 0;
  const std::string prompt = TradeText("     请输入金额     ") + TradeRangeText(role->FMoney, "两");
  AskAmount(prompt, [](bool ok, int32_t amount) {
    if (qel_PlayerTradeForm) qel_PlayerTradeForm->MoneyEntered(ok, amount);
  });
}

void TLorn_PlayerTradeItemForm::MoneyEntered(bool ok, int32_t amount) {
  RegainModality();
  TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  Tqel_Role* role = qel_Role1;
  const uint32_t before = std::exchange(FOfferBeforeAsk, 0);
  if (!trade || !role) return;
  // Cancel withdraws the money offer. An amount the purse does not hold
  // sends the earlier offer again, so that the server and this window
  // never disagree about what lies on the table.
  uint32_t offer = 0;
  if (ok) {
    const auto wanted = static_cast<uint32_t>(std::max(amount, 0));
    offer = wanted <= role->FMoney ? wanted : std::min(before, role->FMoney);
  }
  // The purse gives the amount up when the server confirms it (message 33),
  // so a trade that ends before then returns nothing that was not taken.
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub4(offer);
}

void TLorn_PlayerTradeItemForm::AskPoints() {
  const Tqel_Role* role = qel_Role1;
  if (!role) return;
  const std::string prompt = TradeText("     请输入点数     ") + TradeRangeText(role->FTrainingPoints, "点");
  AskAmount(prompt, [](bool ok, int32_t n) {
    if (qel_PlayerTradeForm) qel_PlayerTradeForm->PointsEntered(ok, n);
  });
}

void TLorn_PlayerTradeItemForm::PointsEntered(bool ok, int32_t n) {
  RegainModality();
  if (!ok || !qel_Role1) return;
  n = std::max(n, 0);
  if (n > qel_Role1->FTrainingPoints) return TellPlayer(TradeText("你没这么多点数喔!"));
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub6(n);
}

void TLorn_PlayerTradeItemForm::AskCoins() {
  const Tqel_Role* role = qel_Role1;
  if (OwnIsGm() || !role) return;
  const std::string prompt = TradeText("     请输入金额     ") + TradeRangeText(role->FPlayCoins, "两");
  AskAmount(prompt, [](bool ok, int32_t n) {
    if (qel_PlayerTradeForm) qel_PlayerTradeForm->CoinsEntered(ok, n);
  });
}

void TLorn_PlayerTradeItemForm::CoinsEntered(bool ok, int32_t n) {
  RegainModality();
  if (!ok || !qel_Role1) return;
  n = std::max(n, 0);
  if (static_cast<uint32_t>(n) > qel_Role1->FPlayCoins) return TellPlayer(TradeText("你没这么多娱乐币喔!"));
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub5(n);
}

void TLorn_PlayerTradeItemForm::ItemDropped(TLorn_PlayerTradeItemImage* slot) {
  if (!slot || OwnIsGm()) return;
  if (slot->FKind == TLorn_PlayerTradeItemImage::kOwn)
    return WithdrawItem(slot->FColumn, slot->FRow);
  if (slot->FKind != TLorn_PlayerTradeItemImage::kBag) return;
  const int32_t tab = CurrentTab();
  const int32_t i = BagIndex(slot->FColumn, slot->FRow);
  const Tqel_Role* role = qel_Role1;
  if (!role || i < 0 || i >= kBagSize || !IsBagSlotShown(tab, i)) return;
  const BagEntry e = role->Bag(tab)[i];
  if (!MayOffer(tab, e.ItemCode)) return;
  const TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  if (!trade || trade->FOwnSlotCount >= TLorn_PlayerTradeHandle::kSlots) return;
  OfferItem(e.ItemCode, e.Value, e.Grade);
}

void TLorn_PlayerTradeItemForm::OfferItem(uint16_t code, uint16_t value, uint8_t grade) {
  if (RejectActivatedItem(code, value, grade)) return;
  if (qel_MsgSender) qel_MsgSender->SendCode28Sub1Sub3(kOffer, code, value, grade);
}

void TLorn_PlayerTradeItemForm::WithdrawItem(int32_t column, int32_t row) {
  const TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  if (!trade || column < 0 || column > 1 || row < 0 || row >= kTradeOfferRows) return;
  const TradeOfferSlot& s = trade->FOwnSlots[static_cast<size_t>(6 * column + row)];
  if (s.ItemCode == 0) return;
  if (qel_MsgSender)
    qel_MsgSender->SendCode28Sub1Sub3(kTakeBack, static_cast<uint16_t>(s.ItemCode),
                                      static_cast<uint16_t>(s.Value), s.Grade);
}

// ---------------------------------------------------------------- drawing

void TLorn_PlayerTradeItemForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  for (const auto& [x, y] : {std::pair{49, 371}, {199, 371}, {49, 306}, {199, 306}})
    DrawUiPic(FNumberBox, Left + x, Top + y, true);
  const TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
  if (trade && !trade->FStatusText.empty() && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 58, Top + 366, 0, kStatusColour, 0, 300, 20, trade->FStatusText,
                          *qel_BackSurface, true);
}

void TLorn_PlayerTradeItemForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  // The other tabs, then the current one, so that it lies on top of both its
  // neighbours; the bag under them.
  for (int32_t k = 4; k >= 1; --k)
    if (k != CurrentTab()) FTabs[static_cast<size_t>(k - 1)]->PaintAndHitTest(handler);
  FTabs[static_cast<size_t>(CurrentTab() - 1)]->PaintAndHitTest(handler);
  for (TLorn_PlayerTradeItemImage* slot : FBagSlots) slot->PaintAndHitTest(handler);
  if (qel_Chinese && qel_BackSurface) {
    const auto text = [](int32_t x, int32_t y, uint16_t colour, uint16_t back,
                         const std::string& s) {
      qel_Chinese->DrawText(x, y, 0, colour, back, 100, 20, s, *qel_BackSurface, back == 0);
    };
    const TLorn_PlayerTradeHandle* trade = qel_PlayerTrade;
    const Tqel_Role* role = qel_Role1;
    if (trade) {
      text(434, 80, kNameColour, kNameBack, ShowName(trade->FOwnName));
      text(550, 80, kNameColour, kNameBack, ShowName(trade->FPartnerName));
      text(455, 365, kAmountColour, 0, std::to_string(trade->FOwnMoney));
      text(565, 365, kAmountColour, 0, std::to_string(trade->FPartnerMoney));
    }
    if (role) text(312, 371, kAmountColour, 0, std::to_string(role->FMoney));
    text(200, 405, kAmountColour, 0, std::to_string(FOwnPoints));
    text(350, 405, kAmountColour, 0, std::to_string(FPartnerPoints));
    text(200, 340, kAmountColour, 0, std::to_string(FOwnCoins));
    text(350, 340, kAmountColour, 0, std::to_string(FPartnerCoins));
  }
  // The other children as the toolkit paints them; the tabs and the bag are
  // done.
  for (int32_t i = Children.Count(); i-- > 0;) {
    Tqel_GrBasic* c = Children.Items(i);
    if (!c || std::find(FTabs.begin(), FTabs.end(), c) != FTabs.end() ||
        std::find(FBagSlots.begin(), FBagSlots.end(), c) != FBagSlots.end())
      continue;
    c->PaintAndHitTest(handler);
  }
}
