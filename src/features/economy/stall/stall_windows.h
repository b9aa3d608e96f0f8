#pragma once
// The stall windows: the stock window (the carried bags beside the stall's
// list), the price list and its price entry, the hawking lines and the
// buyer's dialog. Each exists in two kinds, the personal stall's (TB_) and
// the portable stall's (TK_), one instance of each at a time, made on
// first use and freed when closed. The portable stall adds the money
// window of its cash box.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "features/economy/stall/stall_common.h"
#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TB_ListBox;
class TMorv_Grid;
class Tqel_Button;
class Tqel_Editor;

// A text that answers the mouse like a link: a caption at a place, lit
// while the mouse is over it.
struct TStallTextAction {
  std::string Caption;
  int32_t X = 0, Y = 0, Width = 0, Height = 20;
  bool Contains(int32_t x, int32_t y) const {
    return x >= X && x < X + Width && y >= Y && y < Y + Height;
  }
};

class TStallStockForm : public Tqel_Form, public TFeatureWindow {
 public:
  static constexpr int32_t kLeft = 200, kTop = 70, kWidth = 500, kHeight = 379;
  static constexpr uint16_t kStockLimit = 1000;

  explicit TStallStockForm(TStallKind kind);
  ~TStallStockForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void OpenWith(const int32_t*, size_t) override { Open(); }

  void Open();
  void CloseWindow();
  void Rebuild();
  int CountInStall(int16_t code, int16_t value) const;
  int IndexOfRow(int16_t code, int16_t value) const;
  void RefreshRow(const StallEntry& s, bool returnToBody);
  void ApplyPendingPrice(int16_t code, int16_t value);
  void RunAction(int n);
  void PutOneItem(uint16_t code, uint16_t value, uint8_t grade, int32_t position);
  void AskPutItems(uint16_t code, uint16_t value);
  void PutItemsAnswered(bool ok, int32_t k);
  void TakeOneItem(int32_t row);
  void AskTakeItems(int32_t row);
  void TakeItemsAnswered(bool ok, int32_t k);
  void ShowRowInfo(int32_t row);
  // The text actions that answer the mouse now (by action number).
  bool ActionShown(int n) const;
  int ActionAt(int32_t x, int32_t y) const;
  // Takes the modality back from a dialog it opened.
  void Regain();

  TStallKind FKind;
  std::array<StallEntry, kStallSlots> FRows{};
  int32_t FRowCount = 0;
  // The quantity prompt that is open (put or take).
  struct TPrompt {
    uint16_t Code = 0, Value = 0;
    uint8_t Grade = 0;
    int32_t Max = 0;
  } FPrompt;
  int32_t FHovered = -1;
  std::string FPriceLabel, FPriceText;
  std::array<TStallTextAction, 6> FActions{};  // 0..3, and 5 for the portable stall
  TMorv_Grid* FBody = nullptr;
  TB_ListBox* FList = nullptr;
  Tqel_Button* FCloseButton = nullptr;

 private:
  // The refusals every put shares; true when the put may go on.
  bool MayPut(uint16_t code, uint16_t value);
  // The portable stall's gates before a put or take: false ends it.
  bool MayMoveItems();
  bool RoomToSetUp() const;
};

class TB_StallInOutItemForm : public TStallStockForm {
 public:
  TB_StallInOutItemForm() : TStallStockForm(TStallKind::Personal) {}
};
class TK_StallInOutItemForm : public TStallStockForm {
 public:
  TK_StallInOutItemForm() : TStallStockForm(TStallKind::Portable) {}
};

class TStallPriceForm : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 50, kWidth = 317, kHeight = 449;

  explicit TStallPriceForm(TStallKind kind);
  ~TStallPriceForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Open(TStallStockForm* owner);
  void CloseWindow();
  void Rebuild();
  int IndexOfRow(int16_t code, int16_t value) const;
  void ApplyPendingPrice(int16_t code, int16_t value);
  void EditRowPrice(int32_t row);
  void AskCancelSale(int32_t row);
  void CancelSaleAnswered(bool ok, int32_t row);
  void PriceEntered(int32_t row, int16_t priceItemCode, uint32_t money, int32_t count);
  void ShowRowInfo(int32_t row);

  TStallKind FKind;
  std::array<StallEntry, kStallSlots> FRows{};
  int32_t FRowCount = 0;
  int32_t FHovered = -1;
  TStallStockForm* FOwner = nullptr;
  std::string FPriceLabel, FPriceText;
  TB_ListBox* FList = nullptr;
  Tqel_Button* FCloseButton = nullptr;
};

class TB_SetItemPriceForm : public TStallPriceForm {
 public:
  TB_SetItemPriceForm() : TStallPriceForm(TStallKind::Personal) {}
};
class TK_SetItemPriceForm : public TStallPriceForm {
 public:
  TK_SetItemPriceForm() : TStallPriceForm(TStallKind::Portable) {}
};

class TStallPriceEntryForm : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 350, kTop = 150, kWidth = 250, kHeight = 350;
  using TAnswer =
      std::function<void(int32_t row, int16_t priceItemCode, uint32_t money, int32_t count)>;

  explicit TStallPriceEntryForm(TStallKind kind);
  ~TStallPriceEntryForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Open(int32_t row, const std::string& title, const std::string& priceItemName,
            uint16_t priceItemCount, uint32_t money, TAnswer answer);
  void CloseWindow();
  void ConfirmClicked();

  TStallKind FKind;
  int32_t FRow = -1;
  TAnswer FAnswer;
  std::string FTitle;
  int32_t FTitleX = 0;
  Tqel_Editor* FNameEditor = nullptr;
  Tqel_Editor* FCountEditor = nullptr;
  Tqel_Editor* FMoneyEditor = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

class TB_InputPriceForm : public TStallPriceEntryForm {
 public:
  TB_InputPriceForm() : TStallPriceEntryForm(TStallKind::Personal) {}
};
class TK_InputPriceForm : public TStallPriceEntryForm {
 public:
  TK_InputPriceForm() : TStallPriceEntryForm(TStallKind::Portable) {}
};

class TStallHawkForm : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 100, kTop = 50, kWidth = 522, kHeight = 397;

  explicit TStallHawkForm(TStallKind kind);
  ~TStallHawkForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Open(TStallStockForm* owner);
  void CloseWindow();
  void ConfirmClicked();

  TStallKind FKind;
  TStallStockForm* FOwner = nullptr;
  std::array<Tqel_Editor*, 5> FEditors{};
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

class TB_SetHawkString : public TStallHawkForm {
 public:
  TB_SetHawkString() : TStallHawkForm(TStallKind::Personal) {}
};
class TK_SetHawkString : public TStallHawkForm {
 public:
  TK_SetHawkString() : TStallHawkForm(TStallKind::Portable) {}
};

class TStallTradeForm : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 50, kWidth = 317, kHeight = 449;
  static constexpr int32_t kMaxPlaces = 300;

  explicit TStallTradeForm(TStallKind kind);
  ~TStallTradeForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ShowStallItem(const StallEntry& s);
  void CloseWindow();
  void BuyClicked();
  static int32_t MaxBuyable(const StallEntry& s);

  TStallKind FKind;
  StallEntry FItem{};
  int32_t FMax = 0;
  std::string FRemainingLine, FPriceLine, FPromptLine;
  bool FHovering = false;
  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FBuyButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

class TB_StallTradeForm : public TStallTradeForm {
 public:
  TB_StallTradeForm() : TStallTradeForm(TStallKind::Personal) {}
};
class TK_StallTradeForm : public TStallTradeForm {
 public:
  TK_StallTradeForm() : TStallTradeForm(TStallKind::Portable) {}
};

// The portable stall's cash box: the money in it and an amount to take out.
class Tdosk_InputEditForm_Money : public Tqel_Form {
 public:
  static constexpr int32_t kLeft = 300, kTop = 200, kWidth = 194, kHeight = 133;
  static constexpr uint32_t kMoneyLimit = 6000000;

  Tdosk_InputEditForm_Money();
  ~Tdosk_InputEditForm_Money() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void FocusEditor();
  void CloseWindow();
  void ConfirmClicked();

  Tqel_Editor* FEditor = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

// The open windows of each kind (index: the kind), null when none.
extern std::array<TStallStockForm*, kStallKinds> qel_StallStockForms;
extern std::array<TStallPriceForm*, kStallKinds> qel_StallPriceForms;
extern std::array<TStallPriceEntryForm*, kStallKinds> qel_StallPriceEntryForms;
extern std::array<TStallHawkForm*, kStallKinds> qel_StallHawkForms;
extern std::array<TStallTradeForm*, kStallKinds> qel_StallTradeForms;
extern Tdosk_InputEditForm_Money* qel_StallMoneyForm;

inline size_t StallIndex(TStallKind kind) {
  return kind == TStallKind::Portable ? 1 : 0;
}

// The window of a kind, made and added to the window manager when absent.
TStallPriceForm& EnsureStallPriceForm(TStallKind kind);
TStallPriceEntryForm& EnsureStallPriceEntryForm(TStallKind kind);
TStallHawkForm& EnsureStallHawkForm(TStallKind kind);
TStallTradeForm& EnsureStallTradeForm(TStallKind kind);
// Opens the stock window of a kind (made when absent).
TStallStockForm* OpenStallStock(TStallKind kind);

// Before a scene change or a fight: the personal stall's windows close
// (the portable stall's stay).
void ClosePersonalStallWindows();
// Every stall window goes with the game stage.
void CloseAllStallWindows();

// Drawing and controls the stall windows share.
void StallDraw(int32_t x, int32_t y, uint16_t colour, uint16_t back, const std::string& text,
               bool large = false);
Tqel_Button* StallButton(Tqel_Form* parent, const std::string& picture, int32_t x, int32_t y,
                         int32_t w, int32_t h, std::function<void()> press);
Tqel_Editor* StallEditor(Tqel_Form* parent, const char* picture, int32_t x, int32_t y, int32_t w,
                         int32_t bytes);
// Shows a window modal with the focus on one of its controls.
void ShowStallWindow(Tqel_Form& window, Tqel_GrBasic* focus);
constexpr uint16_t kStallPricedColour = 0xF800;
constexpr uint16_t kStallBagEnlarger = 40943;

