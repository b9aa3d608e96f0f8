#pragma once
// The control bar as the options store and the per-character files use it:
// its eight command buttons, the chat channel button, the status and
// shortcut bars, the message-box cycle and the slides of the six system
// buttons. Drawing and input come with the core windows.
#include <cstdint>
#include <string>

class Tqel_Editor;

class Tqel_SysButton {
 public:
  void ToggleSlide() { FSlideOut = !FSlideOut; }
  bool FSlideOut = false;
};

class Tqel_ControlForm {
 public:
  void SetCommandButton(int button, int16_t code) {
    if (button >= 0 && button < 8) FCommandButtons[button] = code;
  }
  void ToggleStatusBars() { FStatusBarsExpanded = !FStatusBarsExpanded; }
  void ToggleShortcutBar() { FShortcutBarShown = !FShortcutBarShown; }
  // The message box cycles through its three states 0..2.
  void CycleMessageBox() { FMessageBoxCycle = static_cast<uint8_t>((FMessageBoxCycle + 1) % 3); }

  int16_t FCommandButtons[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int FChannelTag = 0;  // the channel button's current chat channel
  std::string FChannelCaption;
  bool FStatusBarsExpanded = false;
  bool FShortcutBarShown = true;
  uint8_t FMessageBoxCycle = 0;
  Tqel_SysButton FSysButtons[6];
  // The chat input whose item links go with the chat requests; null until
  // the bar builds its widgets (the bar's child list owns it then).
  Tqel_Editor* FChatEditor = nullptr;

  // The 22 event flags (1..22) that the competition messages set and every
  // element scene load clears; the event scenes show an element only while
  // its flag is set. The scene reads them through the event gate service
  // that control_form.cpp installs for the program's life.
  static constexpr int32_t kEventGateFlagCount = 22;
  uint8_t FEventGateFlags[kEventGateFlagCount + 1] = {};
  // The place name of the map the own man stands on (empty: no place);
  // scene entry sets it through the place text service.
  std::string FPlaceText;
};

// The control bar, nil while the game windows do not exist.
extern Tqel_ControlForm* qel_ControlForm;
