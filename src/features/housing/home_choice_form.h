#pragma once
// The housing choice dialog: a modal list of text rows, one of which the
// player clicks. What it lists is the housing controller's choice kind:
// ways to grant (0) or revoke (1) house rights, the sign kinds (2), the
// furniture rights ways (3), the own houses to pay house tax for (4), and
// what to do with an own empty lot (5).
#include <cstdint>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_ModalButton;

class Tquov_PickUpForm : public Tqel_Form {
 public:
  Tquov_PickUpForm();
  ~Tquov_PickUpForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowModal();
  void CloseDialog();
  // The row under a point inside the dialog (0-based), -1 for none.
  int RowAt(int32_t x, int32_t y) const;
  // The rows of the current kind; an empty text keeps its row's place.
  std::vector<std::string> Rows() const;
  // FDeedHeld := 1 when bag 3 holds the deed (40840) of that lot's house.
  void MarkDeedHeld(int32_t landMap, int32_t lotNo);
  // The index in bag 3 of the tax item (63063), -1 for none.
  int32_t IndexOfTaxItem() const;

  uint8_t FLotCount = 0;
  uint8_t FHouseCount = 0;
  uint8_t FDeedHeld = 0;
  Tqel_ModalButton* FCancelButton = nullptr;

 private:
  void PayHouseTax(int ownLot);
  void Choose(int row);
  int FHoverRow = -1;
};

extern Tquov_PickUpForm* qel_HomeChoiceForm;

// Creates the dialog when there is none and hands it to the window manager,
// then shows it modal under the controller's current choice kind.
void OpenHomeChoice();
// Frees the dialog when there is one (the own-houses answer without a
// house).
void DropHomeChoice();
// The house class byte of the house-tax request.
uint8_t HouseClassOfStyle(int style);
