#pragma once
// The party's portraits in a row at the screen's top left corner: the
// leader first, then each member, drawn in every frame in which the player
// belongs to a party. In a battle each portrait gets a life bar under it.
// Resting the mouse on a portrait shows the character's name.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Man;

class TPelk_GroupPicForm : public Tqel_Form {
 public:
  static constexpr int32_t kLifeBarWidth = 36;

  TPelk_GroupPicForm();

  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowHint() override;

  // The life bar's width for a role in the running battle: life x 36 /
  // maximum life of its unit (the last matching unit), 0 without one.
  static int32_t GetLifeWidth(int32_t roleId);
  // Whether the role holds a token in the running battle.
  static bool IsTokenHolder(int32_t roleId);
  // The left edge of slot k (0 the leader).
  static int32_t SlotLeft(int32_t k) { return 38 * k + 2; }
  // The bar's colour for a width: green from 27, red up to 9, else yellow.
  static uint16_t LifeColour(int32_t width);

 private:
  void DrawPortrait(const Tqel_Man* man, int32_t x);
  void DrawBattleMarks(int32_t roleId, int32_t x);
};

// The game stage's party portraits.
extern TPelk_GroupPicForm* qel_GroupPicForm;
void BuildGroupPicForm();
void FreeGroupPicForm();
