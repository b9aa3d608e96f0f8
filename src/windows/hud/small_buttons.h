#pragma once
// Small widgets many windows share: the chat channel button, the standard
// close button, the card and cart picture buttons with their yellow hint
// box, and the clickable martial-arts text line.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_label.h"

// The main window's three region flags; while any is set the channel
// button wraps after channel 6. The main window sets the first two at
// start-up, the third stays clear.
extern std::array<uint8_t, 3> qel_RegionFlags;

// Fills the yellow hint box of a control at screen point (x, y): 8 pixels a
// byte and 4 more wide, 19 high, the hint at +2, +2 in 0x0841.
void DrawYellowHint(int32_t x, int32_t y, const std::string& hint);

// The chat channel button: each press moves to the next channel and shows
// its name, then puts the focus into the chat editor of its bar.
class Tqel_DlgButton : public Tqel_Button {
 public:
  explicit Tqel_DlgButton(Tqel_GrBasic* parent = nullptr);
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The channel after `channel` by the wrap rules of the link, the GM flag
  // and the region flags.
  static int32_t NextChannel(int32_t channel);

  std::array<std::string, 9> FChannelCaptions;
  int32_t FChannel = 0;
  // The editor the press focuses (the owner's chat editor), and what the
  // owner keeps of the new channel.
  Tqel_GrBasic* FChatEditor = nullptr;
  std::function<void(int32_t)> OnChannelChanged;
};

// The standard close button of a window: tag 9; its press event runs at
// once and 250 ms later it queues its window for hiding, except for the
// windows that close themselves (they set FLeavesWindowOpen).
class Tqel_CloseButton : public Tqel_Button {
 public:
  explicit Tqel_CloseButton(Tqel_GrBasic* parent = nullptr);
  void Paint() override;
  void SetVisible(bool value) override { SetVisibleDroppingPress(value); }
  bool FLeavesWindowOpen = false;
};

// A picture button that reports its click tag and shows a yellow hint.
class Tqel_CardButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void ShowHint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  std::function<void(int32_t)> FOnCardClick;
};

// A picture button whose caption shows under it while the mouse rests on
// it, with a yellow hint; the stage's cart buttons are windows of this kind.
class TMorv_CartButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void ShowHint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  std::function<void(int32_t)> FOnTagClick;
};

// A clickable line of the martial-arts window: a selection mark, hover
// colours, and in battle its hint beside it.
class Tqel_WugonLabel : public Tqel_Label {
 public:
  explicit Tqel_WugonLabel(Tqel_GrBasic* parent = nullptr);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetSelected(bool on);
  // The hit rectangle: 8 x FColumns wide, one line high or two when the
  // caption is longer than FColumns bytes.
  TRect HitRect() const;

  int32_t FColumns = 10;
  uint8_t FSelected = 0;
  uint16_t FNormalColor = 0xFFFF;
  uint16_t FSelectedColor = 0xFFE0;
  uint16_t FHoverColor = 0x07E0;
  uint16_t FHoverBackColor = 0xF800;
  std::function<void(int32_t)> FOnLabelClick;
  int32_t FMarkPicture = -1;
};
