#pragma once
// The chat channel pop-up of the control bar's channel-menu button: the
// captions of the channels the player can pick.
#include <cstdint>
#include <functional>

#include "gui/widgets/qel_pop_form.h"

class Tqel_ChannelPop : public Tqel_PopForm {
 public:
  Tqel_ChannelPop();
  ~Tqel_ChannelPop() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The rows shown: 8 channels, or the 3 of the cross-server link.
  int32_t RowCount() const;
  // The row under a screen point, -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t FHoverRow = -1;
};

// The dialog in which the player chooses the channels to receive: twelve
// labels in two columns (switches 1..8 and 10..13; switch 9 keeps its
// stored value), OK and Cancel. OK stores the switches and sends them.
class Tqel_ModalButton;
class Tqel_ChannelForm : public Tqel_Form {
 public:
  static constexpr int kSwitchCount = 13;
  static constexpr int kLabelCount = 12;

  Tqel_ChannelForm();
  ~Tqel_ChannelForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Loads the switches, focuses OK and makes the dialog modal.
  void Open();
  void LoadSwitches();
  void StoreSwitches();
  void OKClick();
  // The label (1..12) under a screen point, 0 for none; its switch number.
  int32_t LabelAt(int32_t x, int32_t y) const;
  static int32_t SwitchOfLabel(int32_t label) { return label <= 8 ? label : label + 1; }

  uint8_t FSwitches[kSwitchCount + 1] = {};  // 1..13
  int32_t FHoverLabel = 0;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

// The bar's pop-up, nil outside the game stage.
extern Tqel_ChannelPop* qel_ChannelPop;
// The window whose chat line takes the pop-up's row while the control bar
// is hidden (the hero battle's panel installs it while it exists).
extern std::function<void(int32_t)> qel_ChannelPopTaker;
// The same window's whisper partner: a chosen player (a chat-log line, a
// click on his character) goes to it while the control bar is hidden.
extern std::function<void(int32_t)> qel_TalkTargetTaker;
// The same window's whisper partner typed in the whisper-partner input;
// true when the window is shown and took the name.
extern std::function<bool(const std::string&)> qel_TalkNameTaker;

// The game stage makes the pop-up with the bar and frees it with the bar.
void BuildChannelPop();
void FreeChannelPop();
