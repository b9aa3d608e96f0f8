#pragma once
// The occupant's window for the house he stands in: owner, style, address,
// price, house tax, loan instalment and instalments left beside the style's
// picture; buttons to rent out, sell, grant and revoke rights, pay a loan
// instalment, choose a sign, and open or close the door; and the furniture
// items of bag 3 in 12 slots, one of which starts laying it out.
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;
class Tqel_ScrollButton;

// Item codes run above 32767: both words are kept unsigned.
struct TFurnitureEntry {
  uint16_t Code = 0;
  uint16_t Value = 0;
  uint8_t Grade = 0;
  int32_t Serial = 0;
};

// One 36 x 36 slot of the house window's and the house stalls' lists; the
// controller's slot mode says which list it shows.
class Tquov_FurnitureItemImage : public Tqel_GrBasic {
 public:
  Tquov_FurnitureItemImage(Tqel_GrBasic* parent, int32_t column, int32_t row);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // The entry it shows; false for an empty slot.
  bool Entry(TFurnitureEntry& e) const;

  int32_t FColumn = 0, FRow = 0;
  uint8_t FHovering = 0;
  uint32_t FHoverStart = 0;
  int16_t FValue = 0;
  int32_t FSerial = 0;
};

class Tquov_homeAttForm : public Tqel_Form {
 public:
  static constexpr int kFurnitureRoom = 240;
  Tquov_homeAttForm();
  ~Tquov_homeAttForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ShowModal();
  void CloseWindow();
  void ResetList();
  void RebuildFurnitureList();
  void RowUpClick();
  void RowDownClick();
  void PageBackClick();
  void PageForwardClick();

  std::array<TFurnitureEntry, kFurnitureRoom> FFurniture{};
  int32_t FFurnitureCount = 0;
  int32_t FTopRow = 0, FRowCount = 0;
  uint8_t FVisibleRows = 3;
  uint8_t FPage = 1, FPageCount = 1;
  // The sign kind chosen in the choice dialog, 0..5, or 6 for no sign; the
  // sign name's input reads it.
  uint8_t FSignKind = 0;
  // The thumbs only show where the list and the pager stand.
  Tqel_ScrollButton* FRowThumb = nullptr;
  Tqel_ScrollButton* FPageThumb = nullptr;
  std::array<Tquov_FurnitureItemImage*, 12> FSlots{};
  Tqel_CloseButton* FCloseButton = nullptr;
  // rent, sell, grant, revoke, loan, sign, open door, close door
  std::array<Tqel_Button*, 8> FButtons{};

 private:
  void CreateSlots();
  void PlacePageThumb();
};

extern Tquov_homeAttForm* qel_HomeAttForm;

// Furniture items 49501..49522 and their models; 0 for any other item.
int FurnitureModelOfItem(int code);
// Command 2022: inside a house, for its occupant, the window opens modal;
// otherwise the refusal is shown.
bool OpenHouseWindowCommand();
// Closed when the house is sold.
void CloseHouseWindow();
// Entering a land map keeps the window open with its list made again.
void RefreshHouseWindow();
