#pragma once
// The tournament prize window: a top-three finisher of a martial division
// orders his three prize items by dragging icons between the three order
// pictures and a grid of the other candidates, then confirms; the order
// goes to the server as a competition request. Made once, hidden after.
#include <array>
#include <cstdint>
#include <vector>

#include "features/economy/prize_image.h"
#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ModalButton;
class Tqel_ScrollButton;

class Tqel_PrizeForm : public Tqel_Form {
 public:
  static constexpr int32_t kGridColumns = 6, kGridRows = 3;

  Tqel_PrizeForm();
  ~Tqel_PrizeForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ClearSlots();
  void ShowPrizes(int32_t count, const std::vector<uint16_t>& items, uint8_t division);
  void Confirm();
  void PrizeDropped(Tqel_Image* source, Tqel_HoverTarget* target);

  std::array<Tqel_PrizeImage*, kGridColumns * kGridRows> FGrid{};
  std::array<Tqel_PrizeImage*, 3> FOrder{};
  Tqel_ScrollButton* FThumb = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_ModalButton* FCloseButton = nullptr;
};

extern Tqel_PrizeForm* qel_PrizeForm;

// Made once and kept.
Tqel_PrizeForm& PrizeForm();
void FreeTournamentPrizeForm();
