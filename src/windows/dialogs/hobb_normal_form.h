#pragma once
// The text panel: a picture with one block of text and a close button,
// shown in front and modal until the player closes it. The tips use it
// (mode 0); the quiz's question banner (mode 1) runs a countdown, is not
// modal and closes by itself. One panel is open at a time; a new one
// replaces it.
// SEAM: the equipment preview and the inner core (modes 2..4) come with
// the windows that use them.
#include <array>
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

  // One line of the banner: its text (GBK), place, wrap width, line height,
  // colour and font (0 small, 2 large); the adjustment follows from how
  // many lines the text takes.
  struct TPanelLine {
    std::string Text;
    int32_t X = 0, Y = 0, Wrap = 0, LineHeight = 0;
    uint16_t Colour = 0;
    uint8_t Font = 0;
    uint8_t LineCount = 0;
    int32_t Adjust = 0;
  };
  enum : int { kQuestionNumber, kQuestion, kCountdown, kDoubled, kReward };
  void SetTextLine(int line, const std::string& text, int32_t x, int32_t y, int32_t wrap,
                   int32_t lineHeight, uint16_t colour, uint8_t font);
  // The quiz banner: the question, then its number and whether its reward
  // is doubled.
  void DisplayQuestion(const std::string& text);
  void SetQuestionInfo(uint16_t number, bool doubled);
  void StartCountdown(int32_t seconds);
  std::array<TPanelLine, 5> FLines;
  bool FDoubledShown = false, FRewardShown = false;
  bool FCountdownActive = false;
  int32_t FCountdown = 0;
  uint32_t FCountdownStart = 0;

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
