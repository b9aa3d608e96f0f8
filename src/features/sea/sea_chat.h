#pragma once
// The chat channel controls the sea windows carry while the control bar is
// hidden: a channel button and a channel pop-up that mirror every change
// onto the control bar's own channel button, so that chat sent through the
// bar goes to the channel shown.
#include <cstdint>
#include <functional>

#include "windows/chat/chat_channels.h"
#include "windows/hud/small_buttons.h"

class TMorv_DlgButton : public Tqel_DlgButton {
 public:
  using Tqel_DlgButton::Tqel_DlgButton;
  // Steps through channels 0..6 (0..7 for a GM), one fewer than the bar's
  // own button, and shows the same channel on the bar.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  // Index and caption copied from the control bar's channel button.
  void CopyFromControlBar();
};

class TMorv_ChannelPop : public Tqel_ChannelPop {
 public:
  // 1 the ship part stock, 2 the sailing panel, 3 the boat menu.
  explicit TMorv_ChannelPop(uint8_t kind);
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  uint8_t FKind = 2;
  // The owner's set-channel operation.
  std::function<void(int32_t)> FSetChannel;
};

// Shows a channel on the control bar's button (index and caption).
void MirrorChannelOnControlBar(int32_t index, const std::string& caption);

// The whisper-partner window's name for a sea window: an online player
// becomes the control bar's partner with the chat log's note, and true is
// returned (the window then turns to whispering); anyone else gives the
// notice that he is not in the game.
bool TakeWhisperPartnerByName(const std::string& name);
// The same by role id; a player not online is passed over without a word.
bool TakeWhisperPartner(int32_t roleId);
