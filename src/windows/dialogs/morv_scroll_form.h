#pragma once
// The base of the scrolled lists that feature windows build on (the
// game-table hall and its dialogs, the martial-arts record list, the
// rankings boards): a window with a close button, line-up and line-down
// buttons and a vertical thumb, keeping the first shown row of a list of
// rows. The close button calls CloseWindow, which each descendant overrides
// to close in its own way; the descendant places and pictures the controls.
#include <cstdint>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_ScrollButton;

class TMorv_ScrollForm : public Tqel_Form {
 public:
  TMorv_ScrollForm();

  // Empty here: a descendant closes itself its own way.
  virtual void CloseWindow() {}
  void LineUp();
  void LineDown();
  // The first row follows the thumb while it is dragged.
  void ThumbMoved();
  // The thumb goes where the first row says.
  void PlaceThumb();
  // The thumb's travel, in the window's client coordinates.
  void SetThumbRange(int32_t lowest, int32_t highest);

  int32_t FVisibleRows = 0;
  int32_t FRowCount = 0;
  int32_t FFirstRow = 0;
  // Two counters and a row index for the descendants.
  int32_t FCounterA = 0;
  int32_t FCounterB = 0;
  int32_t FRowIndex = -1;
  Tqel_Button* FCloseButton = nullptr;
  Tqel_Button* FUpButton = nullptr;
  Tqel_Button* FDownButton = nullptr;
  Tqel_ScrollButton* FThumb = nullptr;
  int32_t FThumbLowest = 0;
  int32_t FThumbHighest = 0;
};
