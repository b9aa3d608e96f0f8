#pragma once
// The chat channel pop-up of the control bar's channel-menu button: the
// captions of the channels the player can pick.
#include "gui/qel_pop_form.h"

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

// The bar's pop-up, nil outside the game stage.
extern Tqel_ChannelPop* qel_ChannelPop;

// The game stage makes the pop-up with the bar and frees it with the bar.
void BuildChannelPop();
void FreeChannelPop();
