#pragma once
// The two single-instance panels of the second widget kit. The choice
// panel (made and registered at start-up) shows a blue title and a list of
// choices; hovering a choice highlights it and a press reports it. The hint
// panel (made on its first use) shows up to ten lines centred on the mouse
// with a close button. Both are modal while shown and are hidden by their
// own Shown flag, not by the window manager's visibility.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_form.h"

class Tqel_Button;

// One row of the choice panel; X, Y, W, H relative to the panel.
struct THobb_StrList {
  std::string Text;
  int32_t X = 0, Y = 0, W = 0, H = 0;
  uint32_t Color = 0;  // RGB565 in the low word
};

class THobb_SelectForm : public Tqel_Form {
 public:
  using TChooseEvent = std::function<void(int32_t mode, int32_t choice)>;

  THobb_SelectForm();
  ~THobb_SelectForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // texts[0] is the title, the others the choices.
  void Show(const std::vector<std::string>& texts, TChooseEvent onChoose);
  // Hides the panel and reports the selected row (0 when none was).
  void Choose();

  bool Shown = false;
  TChooseEvent OnChoose;
  int32_t Selected = 0;  // row 0 is the title and never selected
  std::vector<THobb_StrList> Rows;
};

extern THobb_SelectForm* qel_SelectForm;

class THobb_ShowHint : public Tqel_Form {
 public:
  static constexpr int kLineCount = 10;
  static constexpr size_t kLineBytes = 128;

  THobb_ShowHint();
  ~THobb_ShowHint() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Makes the one panel (registered) on the first call. Only the lines that
  // both `lines` and the panel hold are shown, at most count of them.
  static void Show(const std::vector<std::string>& lines, int32_t count);
  void Close();
  // At program exit.
  static void FreeGlobal();

  bool Shown = false;
  uint8_t FirstLine = 0;
  uint8_t LastLine = 0;  // one past the last line shown
  Tqel_Button* CloseButton = nullptr;
  std::array<std::string, kLineCount> Lines;
};

extern THobb_ShowHint* qel_ShowHint;
