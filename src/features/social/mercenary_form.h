#pragma once
// The house-owner list window: one entry at a time with arrows to page
// through a list, and OK and Cancel below. In its house-style mode (6) it
// shows the twenty house styles one by one, kept inside the styles the
// clicked empty lot may carry, and OK orders the shown style built there.
// SEAM: modes 0, 1 and 2 (the active mercenary, mercenaries for hire and
// mercenaries to claim, with the action-mode list) come with the
// mercenary windows; until then only the house styles are shown.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/home_tables.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;

class Tzuvy_MercenaryForm : public Tqel_Form {
 public:
  static constexpr uint8_t kHouseStyleMode = 6;

  Tzuvy_MercenaryForm();
  ~Tzuvy_MercenaryForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Mode 6 shows the styles 1..20 from the shown one; the window comes to
  // the front and is modal.
  void ShowMode(uint8_t mode);
  void Confirm();
  void Hide();
  void PreviousEntry();
  void NextEntry();

  uint8_t FMode = 0;
  int32_t FFirstIndex = 0, FLastIndex = 0;
  int32_t FShownIndex = 0;
  // Mode 6: the styles the clicked lot may carry, the lot's number on its
  // land map, and the shown style's cell in "home07".
  int32_t FGroupFirst = 0, FGroupLast = 0;
  uint8_t FClickedLotNo = 0;
  TLotRect FPictureCell;

  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Button* FPrevButton = nullptr;
  Tqel_Button* FNextButton = nullptr;

 private:
  void UpdateArrows();
};

extern Tzuvy_MercenaryForm* Zuvy_MercenaryForm1;

// The housing controller's opener: the first style of the clicked lot's
// group (1, 7, 12 or 17) and the lot's number. Another first style opens
// nothing (false).
bool ShowHouseStyles(int32_t firstStyle, uint8_t lotNo);
void FreeMercenaryForm();

// The window's line cutting: whole characters (a byte above 127 starts a
// two-byte one) up to and including the first that ends past `limit`
// bytes, while the rest is at least `limit` long; a shorter rest is the
// last line.
std::vector<std::string> CutMercenaryLines(const std::string& text, size_t limit);
// The description of a house style 1..20 (GBK); empty for another number.
std::string HouseKindText(int32_t style);
