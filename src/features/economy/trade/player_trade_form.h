#pragma once
// The safe trade's window: the player's four bags on tabs (5 x 4 slots and
// a scroll bar), the own and the partner's offers (two columns of six
// each), the money, points and entertainment coins of both sides, and the
// confirm, withdraw and close buttons. Letting go of a dragged bag item
// offers it; letting go of a dragged own offer withdraws it. The window
// only sends requests: the offers change when the server's messages reach
// the trade controller, which this window reads every frame.
#include <array>
#include <cstdint>
#include <string>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_image.h"

class TLorn_PlayerTradeItemForm;
class Tqel_CloseButton;
class Tqel_ScrollBar;
class Tqel_TabButton;

// One slot: a bag entry of the current tab, or an own or partner offer.
class TLorn_PlayerTradeItemImage : public TItemSlotImage {
 public:
  enum Kind : uint32_t { kBag = 0, kOwn = 1, kPartner = 2 };
  TLorn_PlayerTradeItemImage(TLorn_PlayerTradeItemForm* form, Kind kind, int32_t column,
                             int32_t row);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t FColumn = 0, FRow = 0;
  Kind FKind;

 private:
  TLorn_PlayerTradeItemForm* FForm;
};

// The money, points and coin buttons: a picture strip and a yellow hint.
class TLorn_TradeMoneyButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void ShowHint() override;
};

class TLorn_PlayerTradeItemForm : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 30, kWidth = 549, kHeight = 433;
  static constexpr uint32_t kHintDelayMs = 400;

  TLorn_PlayerTradeItemForm();
  ~TLorn_PlayerTradeItemForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void UpdateScrollRanges();
  void SelectTab();
  void ScrollChanged();
  void ConfirmClick();
  void UnconfirmClick();
  void AskMoney();
  void MoneyEntered(bool ok, int32_t amount);
  void AskPoints();
  void PointsEntered(bool ok, int32_t n);
  void AskCoins();
  void CoinsEntered(bool ok, int32_t n);
  void ItemDropped(TLorn_PlayerTradeItemImage* slot);
  void OfferItem(uint16_t code, uint16_t value, uint8_t grade);
  void WithdrawItem(int32_t column, int32_t row);
  // The name as the window shows it: the double-byte character A1 40
  // becomes A1 B7.
  static std::string ShowName(const std::string& name);
  // The bag entry (0-based) a bag slot of the current tab shows.
  int32_t BagIndex(int32_t column, int32_t row) const;
  int32_t CurrentTab() const { return ClickTag >= 1 && ClickTag <= 4 ? ClickTag : 1; }

  std::array<int32_t, 4> FFirstRows{};
  std::array<Tqel_TabButton*, 4> FTabs{};
  std::array<TLorn_PlayerTradeItemImage*, 20> FBagSlots{};
  std::array<TLorn_PlayerTradeItemImage*, 12> FOwnSlots{};
  std::array<TLorn_PlayerTradeItemImage*, 12> FPartnerSlots{};
  std::array<int32_t, 4> FLastFirstRows{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;
  Tqel_Button* FWithdrawButton = nullptr;
  Tqel_Button* FConfirmButton = nullptr;
  TLorn_TradeMoneyButton* FMoneyButton = nullptr;
  TLorn_TradeMoneyButton* FPointsButton = nullptr;
  TLorn_TradeMoneyButton* FCoinButton = nullptr;
  // Written by messages 188/93 and 172/51.
  uint16_t FOwnPoints = 0, FPartnerPoints = 0;
  int32_t FOwnCoins = 0, FPartnerCoins = 0;
  int32_t FNumberBox = -1;
  // The money offer that was on the table when the money dialog opened.
  uint32_t FOfferBeforeAsk = 0;

 private:
  // The dialogs took the modality: the window takes it back.
  void RegainModality();
};

// The range text of the amount prompts: "0~" + held + unit, with leading
// spaces so that shorter ranges sit further right.
std::string TradeRangeText(uint32_t held, const char* unitUtf8);
