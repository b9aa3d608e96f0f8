#pragma once
// The special options window: 32 on/off options of the player in two
// columns. Most only live in the character's settings, twelve are also the
// player's switches on the server (request 36), option 23 chooses full
// screen or window for the next start, and option 21 (automatic reconnect)
// asks for the account password when it is switched on. Modal while open.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_ModalButton;

// What the window reads and writes of the game stage: the settings'
// switches, the display flag kept in "Other.dat", the automatic-reconnect
// flag and the reconnect password, which lives only in the stage's memory.
// The game stage installs its answers; without them every switch reads off
// and nothing is kept.
class TSpecialOptionsHost {
 public:
  virtual ~TSpecialOptionsHost() = default;
  // Switch 1..32 (not 23) of the character's settings.
  virtual uint8_t Switch(int32_t /*option*/) const { return 0; }
  virtual void SetSwitch(int32_t /*option*/, uint8_t /*value*/) {}
  virtual bool FullScreen() const { return false; }
  virtual void SetFullScreen(bool /*on*/) {}
  virtual void SetAutoReconnect(bool /*on*/) {}
  // The upper-cased password for the automatic reconnect; the stage keeps
  // it scrambled in memory only.
  virtual void StoreReconnectPassword(const std::string& /*password*/) {}
};
extern TSpecialOptionsHost* qel_SpecialOptionsHost;

class Tqel_SpecialForm : public Tqel_Form {
 public:
  static constexpr int32_t kOptionCount = 32;
  static constexpr int32_t kDisplayOption = 23;
  static constexpr int32_t kReconnectOption = 21;
  static constexpr int32_t kChildFilterOption = 26;

  Tqel_SpecialForm();
  ~Tqel_SpecialForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Load, focus on OK, modal.
  void Open();
  void Load();
  void Save();
  // OK: request 36 with the twelve server switches, the settings saved and
  // the display flag changed for the next start (with a message).
  void Apply();
  // Toggles an option as a click on it does.
  void Toggle(int32_t option);
  // The answer of the reconnect password question.
  void PasswordAnswer(bool ok, const std::string& text);
  // The option 1..32 at a screen point, 0 outside.
  int32_t OptionAt(int32_t x, int32_t y) const;
  // The label shown for an option in its current state (GBK).
  std::string LabelOf(int32_t option) const;
  // Whether the shown label is the option's on label.
  bool ShowsOnLabel(int32_t option) const;

  std::array<uint8_t, kOptionCount + 1> FOptions{};  // 1..32
  std::string FModeLabel;                            // GBK
  int32_t FHoverOption = 0;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

extern Tqel_SpecialForm* qel_SpecialForm;

// The system menu's opener: made on first use, then opened.
void OpenSpecialForm();
// The warning shown in the list dialog after the reconnect password was
// given; false when there is no list dialog. Its OK (CloseWarning)
// closes it and makes the options window modal again.
bool ShowReconnectWarning();
void CloseWarning();
// Ends the window with the game stage (the system menu's teardown).
void FreeSpecialForm();
