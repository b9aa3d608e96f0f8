#pragma once
// The own horse's menu: rename it or discard it. A right click on the own
// horse on the map opens it; the server's answers come as message 172.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_ModalButton;

class Tqel_HorseNameForm : public Tqel_Form {
 public:
  static constexpr int kOptions = 2;
  Tqel_HorseNameForm();
  ~Tqel_HorseNameForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowMenu();
  // 0 asks the new name, 1 asks to confirm the discard.
  void OkClick();
  // The option under a screen point, -1 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;

  int32_t FChosen = 0;  // 0 rename, 1 discard
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

extern Tqel_HorseNameForm* qel_HorseNameForm;

// Made on first use and kept; then shown.
void OpenHorseMenu();
void FreeHorseNameForm();
