#pragma once
// The chat settings kept in the option store: the text colour of eight
// chat channels (the channel colour window, with its colour chooser) and
// which channels the next-channel command stops at (the hot-key window).
// Colours are RGB565 and take effect at once; the hot-key window works on
// a copy that only its OK writes back.
#include <array>
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_ModalButton;

constexpr int32_t kChatSettingChannels = 8;
// The colours "重设" restores, in the windows' channel order.
constexpr std::array<uint16_t, kChatSettingChannels> kDefaultChannelColours = {
    0x07FE, 0x07D2, 0x07E0, 0x9FE0, 0xFE04, 0xF01F, 0xFFE0, 0xF816};

class TMorv_SetNoteColor : public Tqel_Form {
 public:
  TMorv_SetNoteColor();
  ~TMorv_SetNoteColor() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Open();
  void CloseWindow();

  int32_t FSelected = -1;
  Tqel_Button* FCloseButton = nullptr;
};

class TMorv_SelectColor : public Tqel_Form {
 public:
  TMorv_SelectColor();
  ~TMorv_SelectColor() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void OpenForChannel(uint8_t channel);
  // The editors' values checked and the colour composed again: a value at
  // or above its limit empties its editor.
  void FollowEditors();
  void OkClick();
  void CloseWindow();

  uint8_t FChannel = 0;
  uint16_t FColour = 0;
  uint8_t FRed = 0, FGreen = 0, FBlue = 0;
  std::array<Tqel_Editor*, 3> FEditors{};
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  void ShowComponents();
};

class TMorv_ChannelHotKey : public Tqel_Form {
 public:
  TMorv_ChannelHotKey();
  ~TMorv_ChannelHotKey() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void Open();
  void OkClick();

  std::array<uint8_t, kChatSettingChannels> FFlags{};
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

extern TMorv_SetNoteColor* Morv_SetNoteColor1;
extern TMorv_SelectColor* Morv_SelectColor1;
extern TMorv_ChannelHotKey* Morv_ChannelHotKey1;

// The chat log pop-up's colour entry and command 1011: made when absent,
// added and opened.
void OpenChannelColours();
void OpenChannelHotKeys();
void FreeChatSettingWindows();
