#pragma once
// The text panel: a picture with one block of text and a close button,
// shown in front and modal until the player closes it. The tips use it
// (mode 0). One panel is open at a time; a new one replaces it.
// SEAM: the panel's other modes come with the windows that use them.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_CloseButton;

class THobb_NormalForm : public Tqel_Form {
 public:
  explicit THobb_NormalForm(int32_t mode);
  ~THobb_NormalForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void SetPicture(const std::string& name);
  void SetText(const std::string& text, uint16_t colour, int fontType, int32_t top, int32_t left);
  void SetLineGap(int32_t pixels) { FLineGap = pixels; }
  // Takes the panel into the window manager, in front and modal.
  void Display();
  // Closes and frees the open panel, if any.
  static void CloseWindow();

  int32_t FMode = 0;
  std::string FText;
  uint16_t FTextColour = 0xFFFF;
  int FFontType = 0;
  int32_t FTextTop = 0, FTextLeft = 0;
  int32_t FLineGap = 0;
  Tqel_CloseButton* FCloseButton = nullptr;
};

// The open panel, null when none is.
extern THobb_NormalForm* qel_HobbNormalForm;
// Makes the panel that replaces an open one; the caller fills and shows it.
THobb_NormalForm& NewHobbNormalForm(int32_t mode);
