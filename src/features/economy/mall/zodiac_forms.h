#pragma once
// The zodiac guessing game of the festival: at an NPC the player registers
// one of the twelve signs (THobb_SelBallForm); when the server announces
// the drawn sign, a lucky ball turns for three seconds and then shows the
// sign's picture for three more (THobb_BallForm).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"

class THobb_Scroll2;
class Tqel_Button;

// The phrase of sign 1..12 (GBK); empty outside.
std::string ZodiacSignPhrase(int32_t sign);

// A window that closes a quarter second after it was asked to, so that
// the click that closed it still shows.
class THobb_CloseForm : public Tqel_Form {
 public:
  static constexpr uint32_t kCloseDelayMs = 250;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void StartClose();

  bool FClosing = false;
  uint32_t FCloseRequestTime = 0;
  std::function<void()> OnClose;
};

class THobb_SelBallForm : public THobb_CloseForm {
 public:
  static constexpr int32_t kSigns = 12, kRowsShown = 8;

  THobb_SelBallForm();
  ~THobb_SelBallForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Show();
  // The OK button: the chosen sign (1..12, 0 for none) to the server.
  void Choose();

  int32_t FChosenRow = -1;
  int32_t FHoveredRow = -1;
  THobb_Scroll2* FScroll = nullptr;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  int32_t FBackground = -1;
};

class THobb_BallForm : public Tqel_Form {
 public:
  static constexpr uint32_t kPhaseMs = 3000;

  THobb_BallForm();
  ~THobb_BallForm() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // A new draw restarts the ball phase with the new sign (1..12).
  void StartDraw(int32_t sign);
  void Reveal();
  void Finish();

  int32_t FBandPic = -1, FLuckPic = -1, FBackPic = -1;
  std::array<int32_t, 12> FSignPics{};
  int32_t FBallPic = -1;
  int32_t FSignPic = -1;
  uint32_t FBallStart = 0;
  uint32_t FResultTime = 0;
  int32_t FSign = 0;
};

extern THobb_SelBallForm* qel_SelBallForm;
extern THobb_BallForm* qel_BallForm;
// Set by the server (message 169 sub-code 212 kind 3) when the draw won a
// prize for the own character; the reveal names the prize and clears it.
extern bool qel_ZodiacPrizePending;

// The NPC's sign registration: the window is made when there is none.
void OpenZodiacSignWindow();
// Message 169 sub-code 212: kind 1 the registration's result, kind 2 the
// drawn sign, kind 3 the prize mark.
void HandleZodiacMessage(uint8_t kind, uint8_t value);
void FreeZodiacWindows();
