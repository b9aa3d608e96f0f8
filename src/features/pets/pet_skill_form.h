#pragma once
// The Q-pet's skills: its job skill and its six life skills with level and
// proficiency. A click on a life skill the pet has sends it on that errand:
// the errand window takes over.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_CloseButton;

class Tquov_PetSkillForm : public Tqel_Form {
 public:
  static constexpr int kLifeSkills = 6;
  Tquov_PetSkillForm();
  ~Tquov_PetSkillForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Reads the active pet's skills; modal.
  void Open();
  // Frees the window.
  void CloseWindow();
  // The row under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t FJobSkill = 0;
  std::string FJobSkillName;
  int32_t FJobProficiency = 0;
  int32_t FJobLevel = 0;
  std::array<int32_t, kLifeSkills> FLifeProficiency{};
  std::array<uint8_t, kLifeSkills> FLifeLevel{};
  int32_t FFirstRow = 0, FLastRow = 0, FRowOffset = 0;
  int32_t FChosen = -1;
  Tqel_CloseButton* FCloseButton = nullptr;
};

extern Tquov_PetSkillForm* quov_PetSkillForm1;

// The status window's skills door: built when none exists, then opened.
void OpenPetSkillForm();
// The window goes with the game stage.
void FreePetSkillForm();
