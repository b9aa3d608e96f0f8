#pragma once
// The practice chooser of the crafting life skills: the grades (sun, moon,
// star) of one skill that the own character has, each opening the recipe
// list of its practice tool.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

class TB_PracticeSKillForm : public Tqel_Form {
 public:
  struct TLine {
    std::string Text;  // GBK, empty for a grade the role lacks
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  };
  explicit TB_PracticeSKillForm(uint8_t skill = 2);
  ~TB_PracticeSKillForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The chooser for a skill, made and registered when none exists; an
  // existing one is kept, whatever its skill.
  static TB_PracticeSKillForm& Open(uint8_t skill);
  void ShowModal();
  void CloseForm();
  // The line (0..2) under a screen point, -1 when none.
  int32_t LineAt(int32_t x, int32_t y) const;
  void ChooseLine(int32_t line);

  // The practice tool of a skill's grade (1..3), 0 for another skill.
  static uint16_t PracticeTool(uint8_t skill, uint8_t grade);

  uint8_t FSkill = 0;
  Tqel_Button* FCloseButton = nullptr;
  std::array<TLine, 3> FLines;
};

extern TB_PracticeSKillForm* B_PracticeSKillForm;
