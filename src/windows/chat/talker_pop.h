#pragma once
// The whisper partners: the pop-up listing the last ten players who
// whispered to the player, and the dialog where the player names the next
// partner (typed, or picked from the pop-up) and hands it to the chat bar
// in use.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_ModalButton;

class Tqel_TalkerPop : public Tqel_PopForm {
 public:
  static constexpr int32_t kMaxTalkers = 10;

  Tqel_TalkerPop();

  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  // Puts the name of the row under the mouse into the dialog's editor.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Remembers a whisperer: one already listed keeps his place and name;
  // past ten the oldest is dropped.
  void AddTalker(int32_t id, const std::string& name);
  // The row (0-based) under a screen point, or -1.
  int32_t RowAt(int32_t x, int32_t y) const;
  // A name as listed: below 12 bytes whole, else its first 11 bytes (10
  // when byte 11 starts a double-byte character).
  static std::string ShortName(const std::string& name);

  int32_t FTalkerCount = 0;
  std::array<std::string, kMaxTalkers> FTalkerNames{};
  std::array<int32_t, kMaxTalkers> FTalkerIds{};
};

class Tqel_SelectTalkerForm : public Tqel_Form {
 public:
  static constexpr int32_t kMaxNameBytes = 16;

  Tqel_SelectTalkerForm();

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Opens the dialog with an empty editor in focus.
  void ResetInput();
  // OK: the typed name goes to the chat bar in use.
  void ConfirmClick();
  // Enter in the editor presses OK.
  void EnterPressed();
  void ListButtonClick();

  Tqel_Editor* FEditor = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  Tqel_Button* FListButton = nullptr;
};

// The game stage's two windows, hidden until asked for.
extern Tqel_TalkerPop* qel_TalkerPop;
extern Tqel_SelectTalkerForm* qel_SelectTalkerForm;
// A window that takes the chosen name before the control bar does (the
// ship part stock window while it exists); true when it took it.
extern std::function<bool(const std::string&)> qel_TalkerNameTaker;
void BuildTalkerWindows();
void FreeTalkerWindows();
