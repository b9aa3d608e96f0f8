#pragma once
// The trainer's dialog in which the player picks the life skill the active
// Q-pet is to develop next; a skill the pet has already developed is
// refused with a notice and the dialog stays.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class Tquov_SelSkillForm : public Tqel_Form {
 public:
  static constexpr int32_t kSkills = 6;
  Tquov_SelSkillForm();
  ~Tquov_SelSkillForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void ShowModal();
  void CloseWindow();
  // The skill row under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  Tqel_Button* FCloseButton = nullptr;
};

extern Tquov_SelSkillForm* quov_SelSkillForm1;

// The trainer NPC's service, its checks passed: the dialog, made once.
void OpenPetSkillChoice();
// The dialog goes with the game stage.
void FreePetSkillChoice();
