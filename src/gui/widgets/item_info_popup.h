#pragma once
// The item description pop-up as the widgets reach it: the pop-up window
// lives with the shared dialogs above the gui and installs itself here
// while it exists. Without it nothing is shown.
#include <cstdint>

class TItemInfoPopup {
 public:
  virtual ~TItemInfoPopup() = default;
  // Builds the description of the item and shows it at the screen point as
  // the window manager's open pop-up; value -1 for none.
  virtual void ShowItemInfo(uint16_t /*code*/, uint16_t /*secondWord*/, uint8_t /*info*/,
                            int32_t /*x*/, int32_t /*y*/, int32_t /*value*/) {}
  // Hides the pop-up.
  virtual void HideItemInfo() {}
};

extern TItemInfoPopup* qel_ItemInfoPopup;
