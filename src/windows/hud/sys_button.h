#pragma once
// The column of six system buttons at the screen's right edge: five open
// the main windows of the game stage (martial arts, status, inventory,
// command panel, system menu), the small sixth slides the whole column up
// out of the screen and back. Each is a window of its own; the game stage
// makes the six and keeps them in qel_SysButtons.
#include <array>
#include <cstdint>
#include <vector>

#include "gui/widgets/qel_button.h"

class Tqel_SysButton : public Tqel_Button {
 public:
  // The slide's far end: the five window buttons above the screen, the
  // toggle at y 6.
  static constexpr int32_t kSlideEnd = -309;

  // tag 0..5: the button's role, bounds and pictures.
  explicit Tqel_SysButton(int32_t tag);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Reverses the slide from wherever the column stands, timed from now.
  void ToggleSlide();
  // Step 2 of the frame: the offset from the time since the last toggle.
  void StepSlide();
  // The frame of the picture strip (0..8).
  int32_t Frame() const { return Pressed; }

  int32_t FSlideOffset = 0;
  uint8_t FSlidUp = 0;
  uint32_t FSlideStart = 0;
  uint8_t FHovering = 0;
  uint32_t FAnimTime = 0;
  int32_t FTogglePicture = -1;
  // Paints counted in the pressed frame.
  int32_t FPaintCount = 0;

 private:
  void OpenWindow();
};

// The six buttons of the game stage; all null outside it and on the
// cross-server battle server.
extern std::array<Tqel_SysButton*, 6> qel_SysButtons;
// Windows that full-screen scenes hide and show again together with the six
// buttons (the important-message ticker); each joins while it lives.
std::vector<Tqel_GrBasic*>& HudCompanionWindows();

// Made, registered and shown when the game stage starts, unless the link is
// on the cross-server battle server; freed when it ends.
void BuildSysButtons();
void FreeSysButtons();
// The toggle button's and the Esc key's slide of all six.
void ToggleSysButtonSlides();
// Whether the column is up (or going up): the first button's flag, as the
// menu settings file keeps it. Setting it also sets the other five.
bool SysButtonsSlidUp();
void SetSysButtonsSlidUp(bool up);

// The column and the windows it opens that the game stage makes hidden:
// the status window, the merchant status window and the system menu.
// After the control bar, so the menu settings file finds the buttons.
void BuildHudWindows();
void FreeHudWindows();

// The windows the buttons hide when they open another one; each may be
// absent. The martial-arts window is not among them yet.
void HideStatusWindows();
