#pragma once
// The small yes/no dialog three features share, each with its question,
// its request on OK and its clean-up: a point in one of five resistance
// attributes (kind 0), the two battle settings toggled on the dialog
// itself (kind 1), and the slot machine's double-or-nothing bet (kind 2).
// One at a time; modal while it exists.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"
#include "windows/dialogs/feature_windows.h"

class TClientRegistry;
class Tqel_Button;
class Tqel_CloseButton;

class Tdosk_OkCancelForm : public Tqel_Form, public TFeatureWindow {
 public:
  enum : uint8_t { kAttributePoint = 0, kBattleSettings = 1, kDoubleOrNothing = 2 };
  static constexpr int32_t kLineLeft = 26, kLineTop = 25, kLineHeight = 20;
  Tdosk_OkCancelForm();
  ~Tdosk_OkCancelForm() override;

  // values: kind, layout (0 full, 1 compact), value.
  void OpenWith(const int32_t* values, size_t count) override;
  void OpenKind(uint8_t kind, uint8_t layout, uint32_t value);
  void ConfirmOK();
  void CloseDialog();
  // The question's text lines for the kind.
  std::string LineText(int line) const;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t FKind = 0;
  uint8_t FLayout = 1;
  uint32_t FValue = 0;
  uint8_t FSavedReinforce = 0, FSavedActive = 0;
  uint8_t FButtonsVisible = 1;
  Tqel_Button* FOKButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_CloseButton* FCloseButton = nullptr;
};

// The open dialog, null when none.
extern Tdosk_OkCancelForm* dosk_OkCancelForm1;

void RegisterOkCancelForm(TClientRegistry& registry);
