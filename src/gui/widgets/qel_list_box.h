#pragma once
// A plain list of text lines in a window: the line under the mouse is
// highlighted, a press selects a line and reports its index. It has no
// scroll bar; derived list boxes add scrolling, markup and check marks and
// read its colour fields.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gui/widgets/qel_grbasic.h"

class Tqel_ListBox : public Tqel_GrBasic {
 public:
  explicit Tqel_ListBox(Tqel_GrBasic* parent = nullptr);

  // All drawing happens in PaintAndHitTest.
  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  virtual void SetFontType(uint8_t type);
  virtual void Clear();
  virtual void AddItem(const std::string& text);

  // Line i's rectangle on the screen: only the text itself takes the mouse.
  TRect LineRect(int32_t i) const;

  int32_t Selected = -1;
  bool AutoSize = true;
  // Read only by the scrolling list box: whether the line under the mouse
  // is drawn in the hover colour.
  bool HoverHighlight = true;
  bool Selectable = true;
  uint8_t FontType = 0;
  std::vector<std::string> Lines;
  std::function<void(int32_t)> OnSelect;
  uint16_t NormalColor = 0xF800;
  uint16_t HoverColor = 0x07E0;
  uint16_t HoverBackColor = 0xF800;
  uint16_t SelectedColor = 0xFFE0;
  uint16_t SelectedBackColor = 0x001F;
  int32_t CellWidth = 8;
  int32_t LineHeight = 15;

  // Lines start this far from the box's left and top.
  static constexpr int32_t kTextLeft = 20;
  static constexpr int32_t kTextTop = 10;
};
