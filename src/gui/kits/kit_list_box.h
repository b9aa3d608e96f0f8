#pragma once
// The list control of the B kit: rows of 16 pixels on its own background
// picture, with up and down buttons, a track that pages and a thumb that
// drags, single or multiple selection by toggling, a colour per item and
// hot tracking of the row under the mouse. Also the label that reports
// presses.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_label.h"

class Tqel_Button;
class TB_Image;

struct TB_ListItem {
  std::string Text;  // at most 30 bytes
  uint8_t Selected = 0;
  uint16_t Color = 0;  // 0: the default 0x0841
  bool operator==(const TB_ListItem&) const = default;
};

enum class TListSelectMode : uint8_t { Single = 0, Multiple = 1 };

class TB_ListBox : public Tqel_GrBasic {
 public:
  using TIndexEvent = std::function<void(int32_t index)>;

  explicit TB_ListBox(Tqel_GrBasic* parent = nullptr);

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  int32_t AddItem(const std::string& text);
  void Clear();
  void DeleteItem(int32_t index);
  // n zeroed items.
  void ResetCapacity(int32_t n);
  TB_ListItem GetItem(int32_t index) const;
  void SetItem(int32_t index, const TB_ListItem& item);
  void SetItemText(int32_t index, const std::string& text);
  void SetItemColor(int32_t index, uint16_t colour);
  void SetTopIndex(uint32_t value);
  // A picture name of "" keeps the box without picture; the rectangle is
  // (left, top, width, height) in the parent's client coordinates.
  void SetBackground(const std::string& picture, const TRect& bounds);
  // The parts' rectangles are (left, top, width, height) relative to the box.
  void SetUpButton(const std::string& picture, const TRect& r);
  void SetDownButton(const std::string& picture, const TRect& r);
  void SetTrack(const std::string& picture, const TRect& r);
  void SetThumb(const std::string& picture, const TRect& r);
  void MoveTo(int32_t x, int32_t y);

  int32_t VisibleRowCount() const { return static_cast<int32_t>(RowRects.size()); }

  Tqel_Button* UpButton = nullptr;
  Tqel_Button* DownButton = nullptr;
  TB_Image* Track = nullptr;
  TB_Image* Thumb = nullptr;
  uint8_t Margin = 10;
  std::vector<TRect> RowRects;  // relative to the box
  std::vector<TB_ListItem> Items;
  int64_t ItemCount = 0;
  bool ThumbDragging = false;
  uint32_t TopIndex = 0;
  int32_t DragOffset = 0;
  bool RowHit = false;
  TListSelectMode SelectMode = TListSelectMode::Single;
  int32_t LastPressed = -1;
  TIndexEvent OnPressRow, OnRightPressRow, OnHoverRow;
  TNotifyEvent AfterPress, AfterRightPress, OnDblClick;
  bool HotTrack = false;
  uint16_t HotColor = 0xFD55;
  bool RowIsHot = false;

 private:
  void LayoutRows();
  int32_t RowAt(int32_t x, int32_t y) const;
  int32_t ThumbFreeRange() const;
  void TopIndexFromThumb();
  void PlaceThumb();
  void ScrollBy(int64_t rows);
  void TrackPressed();
  int32_t Count() const { return static_cast<int32_t>(Items.size()); }
};

class TB_Label : public Tqel_Label {
 public:
  explicit TB_Label(Tqel_GrBasic* parent = nullptr);
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  std::function<void(int32_t tag, int32_t x)> OnClick;
};
