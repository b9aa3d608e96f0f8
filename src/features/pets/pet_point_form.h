#pragma once
// The growth-point window of the Q-pet status window: the active pet's
// unspent growth points spent on learning, strength, stamina and speed,
// sent in one request. The server owns the values: cancelling leaves the
// pet record as it was.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_CloseButton;

class Tzuvy_PetPointForm : public Tqel_Form {
 public:
  static constexpr uint8_t kMaxValue = 200;
  Tzuvy_PetPointForm();
  ~Tzuvy_PetPointForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // From the active pet record: its points and its four attributes.
  void Reset();
  void Open();
  // Attribute 1 learning, 2 strength, 3 stamina, 4 speed.
  void PlusClick(int attribute);
  void MinusClick(int attribute);
  // Sends the changes (when there are any) and closes.
  void Confirm();
  void CloseWindow();
  // Two bytes per changed attribute: its number and the rise.
  std::string ChangeList() const;

  uint8_t FPointsLeft = 0;
  std::array<uint8_t, 4> FBase{}, FNew{}, FMax{};
  Tqel_CloseButton* FCloseButton = nullptr;
  std::array<Tqel_Button*, 4> FPlus{}, FMinus{};
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
};

// The one growth-point window, made on first use and kept until the game
// stage ends.
Tzuvy_PetPointForm& EnsurePetPointForm();
void FreePetPointForm();
