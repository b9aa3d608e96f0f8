#pragma once
// The bank's two windows: the list of what the bank holds (a click takes one
// piece out, a right click asks how many) and the store window over the
// player's four bags (a click stores one piece, a right click asks how
// many). The text list is also the model of the backpack's list.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_image.h"

class Tqel_ScrollBar;
class Tqel_TabButton;
class Tqel_CloseButton;

// A page of text lines with a hover description and a click on a line.
class TLorn_BankListBox : public Tqel_GrBasic {
 public:
  static constexpr int32_t kPageLines = 18;
  static constexpr uint32_t kHoverDelayMs = 400;
  explicit TLorn_BankListBox(Tqel_GrBasic* parent);

  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  virtual void Clear();

  void AddLine(const std::string& text);
  void SetFontType(uint8_t type);
  // The line whose hot rectangle holds the screen point, -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;
  // The description shown for a line.
  virtual bool LineItem(int32_t line, uint16_t& code, uint16_t& value, uint8_t& grade) const;

  int32_t FSelectedLine = -1;
  uint8_t FFontType = 0;
  std::function<void(int32_t line)> FOnClick;
  int32_t FFirstLine = 0;
  uint8_t FHoverPending = 0, FHoverTracking = 0;
  uint32_t FHoverStart = 0;
  int32_t FHoveredLine = -1;
  uint8_t FHoverAllowed = 1;
  int32_t FCellWidth = 8, FLineHeight = 15;
  std::vector<std::string> FLines;
  int32_t FLineCount = 0;

 protected:
  void StartHover(int32_t line);
};

class TLorn_BankCloseButton : public Tqel_Button {
 public:
  explicit TLorn_BankCloseButton(Tqel_GrBasic* parent);
  void Paint() override;
};

class TLorn_BankReciveObjForm : public Tqel_Form {
 public:
  TLorn_BankReciveObjForm();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void PageUp();
  void PageDown();

  Tqel_Button* FPageUp = nullptr;
  Tqel_Button* FPageDown = nullptr;
  Tqel_Button* FClose = nullptr;
  TLorn_BankCloseButton* FCornerClose = nullptr;
  TLorn_BankListBox* FList = nullptr;
};

class TLorn_BankItemForm;

class TLorn_BankItemImage : public TItemSlotImage {
 public:
  TLorn_BankItemImage(TLorn_BankItemForm* form, int32_t column, int32_t row);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t FColumn = 0, FRow = 0;

 private:
  TLorn_BankItemForm* FForm;
};

class TLorn_BankItemForm : public Tqel_Form {
 public:
  TLorn_BankItemForm();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState, int32_t, int32_t) override {}
  void RightMouseDown(TShiftState, int32_t, int32_t) override {}

  void TabClicked();
  void Scrolled();
  void SetScrollRanges();
  void CloseClicked();
  void SlotClicked(TLorn_BankItemImage& slot);
  void ConfirmStore(bool ok, int32_t n);
  void RegainModality();
  int32_t CurrentTab() const { return ClickTag >= 1 && ClickTag <= 4 ? ClickTag : 1; }
  int32_t BagIndex(int32_t column, int32_t row) const;

  std::array<int32_t, 4> FScroll{};
  std::array<Tqel_TabButton*, 4> FTabs{};
  std::array<TLorn_BankItemImage*, 20> FSlots{};
  std::array<int32_t, 4> FScrollMax{};
  Tqel_ScrollBar* FScrollBar = nullptr;
  Tqel_CloseButton* FClose = nullptr;
};

// The portable bank's check on every paint of either window.
void CheckPortableBankLost();
// The game stage ends with the menu open.
void FreeVipBankMenu();
// Frees the two windows of the last controller.
void FreeBankForms();

