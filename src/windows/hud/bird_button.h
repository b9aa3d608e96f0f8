#pragma once
// The mail bird: an animated messenger in the bottom-right corner of the
// control bar. It flies in when the server reports waiting mail and then
// rests; a click on the resting bird asks for the mailbox (mail waiting) or
// opens the mail composer. A child of the bar, it places itself in screen
// coordinates: above the second message box while that is shown, lower
// down while it is hidden.
#include <cstdint>

#include "gui/widgets/qel_grbasic.h"

class TNetMsgReader;
class Tqel_StageCtrl;

class Tqel_BirdButton : public Tqel_GrBasic {
 public:
  static constexpr int32_t kFrameWidth = 132, kFrameHeight = 158;
  static constexpr uint32_t kFrameStepMs = 120;

  explicit Tqel_BirdButton(Tqel_GrBasic* bar);

  // On: the bird flies in again from frame 0 ("yu029"); off: "yu030", the
  // bird keeps its kind and frame.
  void SetMailWaiting(bool waiting);
  // The bar's bird button: a present bird is sent away, an absent or sent
  // one comes back; either starts its animation again.
  void ToggleBird();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Where the bird is drawn and where the resting bird takes clicks.
  plat::TRect FrameRect() const;
  plat::TRect ClickRect() const;

  uint8_t FBirdKind = 0;  // 0 none, 1 present (rests at 12), 2 sent away (rests at 7)
  int32_t FFrame = 0;
  uint32_t FLastFrameTime = 0;
  uint8_t FMailWaiting = 0;
  uint32_t FMailTime = 0;
  // 0 no mail window, 1 the mailbox list, 2 a letter, 3 the composer.
  uint8_t FMailWindowState = 0;
  uint8_t FAllRead = 1;
  int32_t FPicture = -1;  // UI picture drawn (a strip of 132 x 158 frames)

 private:
  bool MessageBoxShown() const;
  int32_t MessageBoxTop() const;
};

// Server message 63, a mail notice: a 32-bit sender id and a byte. Sender 0
// reports whether mail waits (byte not 0); byte 255 from another sender is a
// full mailbox and leaves the bird alone; any other notice is a new letter.
void HandleMailNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void ApplyMailNotice(TNetMsgReader& body);
