#pragma once
// A text list box with a track scroll bar along its right edge. Lines may
// carry colour blocks of the markup drawer: normal lines are drawn with
// them, the hovered and the selected line as plain text in the box's
// highlight colours. The bar decides which lines are shown: its item count
// is the line count less one, so at its last position the last line sits in
// the bottom row.
#include <cstdint>
#include <string>

#include "gui/widgets/qel_list_box.h"

class TMorv_ScrollBar;

class TScrollListBox : public Tqel_ListBox {
 public:
  // The bar goes on the window first, then the box.
  explicit TScrollListBox(Tqel_GrBasic* window);

  void SetVisible(bool value) override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetFontType(uint8_t type) override;
  void Clear() override;
  void AddItem(const std::string& text) override;

  void SetLineSpacing(int32_t pixels);
  int32_t TopLine() const;
  void SetTrack(const std::string& picture, int32_t width, int32_t pictureHeight);
  void SetUpButton(const std::string& picture, int32_t width, int32_t height);
  void SetDownButton(const std::string& picture, int32_t width, int32_t height);
  void SetThumb(const std::string& picture, int32_t width, int32_t height);

  TMorv_ScrollBar& ScrollBar() { return *FScrollBar; }
  int32_t RowPitch() const { return LineHeight + LineSpacing; }
  // Row i's plain-text area on the screen for line text: from the text's
  // start, bytes x cell width wide, one row pitch high.
  TRect RowTextRect(int32_t row, const std::string& text) const;

  int32_t LineSpacing = 0;

 private:
  // The bar along the right edge, as tall as the box, rows one pitch high.
  void PlaceScrollBar();

  TMorv_ScrollBar* FScrollBar = nullptr;
};
