#pragma once
// The house selling stall: the occupant's window, with the own bags on the
// left and the stall's list on the right, and the visitor's window, with
// the stall's list and a cart of 12 slots. Prices go through the housing
// input dialog and take-backs through its confirmation dialog; the server
// decides every transaction.
#include <array>
#include <cstdint>
#include <string>

#include "features/economy/item_slot_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_ScrollBar;
class Tqel_ScrollButton;
class Tqel_TabButton;
class Tquov_FurnitureItemImage;

struct TSaleEntry {
  std::string Name;  // at most 10 bytes
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t BasePrice = 0;
  int32_t Price = 0;
  uint8_t Used = 0;
  uint8_t Chosen = 0;
  uint8_t EntryNo = 0;  // the server's 1-based number
};

struct TCartEntry {
  std::string Name;
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t BasePrice = 0;
  int32_t Price = 0;
  uint8_t EntryNo = 0;
};

constexpr int kStallEntries = 30;
constexpr int kCartEntries = 12;
constexpr int kStallRowsShown = 10;

// One bag slot of the occupant's window: entry (first row of the current
// tab + row) x 5 + column of the current bag.
// It shows the item's description after the mouse rests on it, and a
// press of the occupant starts a drag of its icon and asks the price.
class Tquov_ItemImage : public TItemSlotImage {
 public:
  Tquov_ItemImage(Tqel_GrBasic* parent, int32_t column, int32_t row);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The bag and index shown; false when the slot shows no usable item.
  bool Shown(int& bag, int& index) const;
  int32_t FColumn = 0, FRow = 0;
};

// Pixel step of the scroll thumb over the 222-pixel track of a stall
// window: one page needs no scrolling, beyond it each hidden row gets an
// equal share of the track.
inline int StallScrollStep(int rows) {
  return rows <= 10 ? 222 : 222 / (rows - 10);
}

class Tquov_ChandleryForm : public Tqel_Form {
 public:
  Tquov_ChandleryForm();
  ~Tquov_ChandleryForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowStall();
  void AddSaleEntry(const std::string& name, uint16_t code, int32_t price, int32_t basePrice,
                    uint8_t grade, uint16_t value);
  // The take-back answer: the entry of the controller's take-back row goes
  // and the later ones move up.
  void RemoveTakenBack();
  void TabClick(int tab);
  void RecountBagRows();
  // The current tab's first bag row follows the bag scroll bar.
  void BagScrolled();
  void RecountRows();
  void CloseClick();
  // The first listed row follows the dragged thumb; the thumb follows it.
  void ThumbMoved();
  void PlaceThumb();
  // The listed row under a window point, -1 for none.
  int RowAt(int32_t x, int32_t y) const;

  std::array<TSaleEntry, kStallEntries> FEntries{};
  int FFirstRow = 0;
  int FRowsListed = 0;
  int FScrollStep = 222;
  int FSelectedRow = -1;
  int FTab = 1;
  std::array<int, 5> FBagFirstRow{};
  std::array<int, 5> FBagHighestRow{};
  std::array<Tqel_TabButton*, 4> FTabs{};
  Tqel_ScrollBar* FBagScroll = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;

 private:
  // The bag scroll bar's range: 0 .. the current tab's highest first row.
  void SetBagScrollRange();
  int FHoverRow = -1;
};

class Tquov_Chandlery_BuyerForm : public Tqel_Form {
 public:
  Tquov_Chandlery_BuyerForm();
  ~Tquov_Chandlery_BuyerForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowStall();
  void Choose(int row);
  void BuyClick();
  void CancelClick();
  void CloseClick();
  void RebuildCart();
  void RecountRows();
  void ThumbMoved();
  void PlaceThumb();
  int RowAt(int32_t x, int32_t y) const;
  // The purchase answer: the named entries lose their marks and the cart
  // empties.
  void PurchaseAnswered(const std::string& records);

  std::array<TSaleEntry, kStallEntries> FEntries{};
  std::array<TCartEntry, kCartEntries> FCart{};
  uint8_t FCartCount = 0;
  int32_t FCartTotal = 0;
  int FFirstRow = 0;
  int FRowsListed = 0;
  int FScrollStep = 222;
  int FLastClicked = -1;
  std::array<Tquov_FurnitureItemImage*, kCartEntries> FCartSlots{};
  Tqel_Button* FBuyButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  // Frames behind the money and the cart total; their text is not read.
  Tqel_Editor* FMoneyBox = nullptr;
  Tqel_Editor* FTotalBox = nullptr;

 private:
  int FHoverRow = -1;
};

extern Tquov_ChandleryForm* qel_ChandleryForm;
extern Tquov_Chandlery_BuyerForm* qel_ChandleryBuyerForm;
