#pragma once
// The safe box's code dialog: every safe-box operation that needs the code
// (apply, withdraw one piece, withdraw a quantity, stop renting) asks it
// here. The code is typed masked, goes to the server once and is wiped from
// the editor at once; it is never logged.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_PasswdEditor;
class Tqel_ModalButton;
class TClientRegistry;

class Tquov_ApplyStrongBox : public Tqel_Form {
 public:
  enum : uint8_t { kApply = 0, kWithdrawOne = 1, kWithdrawCount = 2, kStopRenting = 3 };
  Tquov_ApplyStrongBox();
  ~Tquov_ApplyStrongBox() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ShowMode(uint8_t mode);
  // OK or Enter: the mode's request with the typed code, then Close.
  void Confirm();
  void Close();

  uint8_t FMode = kApply;
  Tqel_PasswdEditor* FCode = nullptr;
  Tqel_ModalButton* FOk = nullptr;
  Tqel_ModalButton* FCancel = nullptr;
  int32_t PicIndex = -1;
};

extern Tquov_ApplyStrongBox* qel_ApplyStrongBox;

// Makes the dialog when missing and shows it in the mode.
void OpenSafeBoxCode(uint8_t mode);

// The game stage ends: the dialog goes at once, its editor wiped.
void FreeSafeBoxCode();

void RegisterSafeBox(TClientRegistry& registry);
