#pragma once
// The inner-power menu "施展内功": restore jing, qi or shen, heal an
// internal injury, lightness, forcing points open or poison out, medicine,
// and the two optional arts' cures. A click checks the role, sends one
// inner-power request (98) and closes the menu; the point-healing cure
// first picks its patient. One menu at a time, reached through
// Morv_UseForce1, modal while open.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TMorv_UseForce : public Tqel_Form {
 public:
  static constexpr uint8_t kNone = 100;

  TMorv_UseForce();
  ~TMorv_UseForce() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void AddOptionalEntries();
  void CloseForm();
  // The inner power the art 1002 cure needs at a level (0: none).
  static int32_t CureNeed(int32_t level);
  // The entry under a point relative to the window, -1 for none.
  int32_t EntryAt(int32_t x, int32_t y) const;

  uint16_t FClicked = kNone;
  uint8_t FLastEntry = 7;
  uint8_t FCureEntry = kNone;
  uint8_t FHealEntry = kNone;
  Tqel_Button* FClose = nullptr;

 private:
  void RunEntry(int32_t entry);
  bool HasForce();
};

extern TMorv_UseForce* Morv_UseForce1;

// The command panel's inner-power command: made, filled and made modal.
TMorv_UseForce* OpenUseForceWindow();
