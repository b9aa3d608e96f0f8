#pragma once
// Small pop-ups that open at the mouse and close on the next press
// elsewhere. Tqel_PopForm is a plain one (a menu of a few entries);
// TMorv_PopForm is a scrolling list with an up button, a down button and a
// thumb along its right edge, on which the feature pop-ups (channels, ranks,
// invitations, stalls...) are built. The window manager keeps at most one
// open pop-up of each kind.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

class Tqel_PopForm : public Tqel_Form {
 public:
  using Tqel_Form::Tqel_Form;
};

// Places the pop-up at (x, y) unless either is 0, then makes it the window
// manager's current pop-up (the one open before is hidden).
void ShowPopupAt(Tqel_GrBasic* popup, int32_t x, int32_t y);

class TMorv_PopForm : public Tqel_Form {
 public:
  TMorv_PopForm() = default;

  // The same placement, then the window manager's current scrolling pop-up.
  void ShowAt(int32_t x, int32_t y);
  // Creates the scroll parts; the derived pop-up calls it after its bounds.
  virtual void BuildScrollControls();
  // The scroll parts with the narrow track of the feature lists: the track
  // "cwugon21" along the right edge, its arrows "cwugon22" and "cwugon23"
  // and the thumb "cwugon24"; no row is chosen.
  void BuildEdgeScrollControls();
  void SetItemCount(int32_t n);
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  void SyncThumb();

  int32_t ItemCount = 0;
  int32_t SelectedRow = -1;
  int32_t FirstRow = 0;
  int32_t ShownRows = 0;
  int32_t TopIndex = 0;
  int32_t BackgroundPic = -1;
  uint8_t VisibleRows = 0;
  // Children of the pop-up, freed with it.
  Tqel_Button* UpButton = nullptr;
  Tqel_Button* DownButton = nullptr;
  Tqel_ScrollButton* Thumb = nullptr;

  // Rows are 20 pixels apart, the first 10 below the top.
  static constexpr int32_t kRowPitch = 20;
  static constexpr int32_t kFirstRowTop = 10;
};
