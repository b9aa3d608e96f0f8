#pragma once
// A page of item icons in cells that the owner lays out (the little-ghost
// window's 5 x 4 cells): tracks the cell under the mouse, shows the item
// description after the mouse rests two seconds on one cell, and reports
// presses by item index. The owner scrolls by setting Page (in rows).
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/widgets/qel_grbasic.h"

struct TB_ItemEntry {
  uint16_t ItemCode = 0;
  uint16_t Value = 0;  // the item's second word
  uint8_t Grade = 0;
  bool operator==(const TB_ItemEntry&) const = default;
};

// A cell's rectangle relative to the parent window's client origin.
struct TB_CellRect {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

class TB_ItemGrid : public Tqel_GrBasic {
 public:
  using TIndexEvent = std::function<void(int32_t index)>;

  explicit TB_ItemGrid(Tqel_GrBasic* parent = nullptr);

  void Paint() override {}
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseHover() override;

  // Cells per page; the owner fills CellRects afterwards. Page becomes 1.
  void SetLayout(uint8_t columns, uint8_t rows);
  void AddItem(const TB_ItemEntry& item) { Items.push_back(item); }
  void DeleteItem(int32_t index);
  void Clear();
  TB_ItemEntry GetItem(int32_t index) const;
  int32_t Count() const { return static_cast<int32_t>(Items.size()); }
  // The item index under the window manager's mouse point, or -1.
  int32_t CellAtMouse() const;

  uint32_t HoverStartTick = 0;
  bool LayoutSet = false;
  uint8_t Columns = 0, Rows = 0;
  std::vector<TB_ItemEntry> Items;
  int32_t HoveredIndex = -1;
  bool InfoShown = false;
  TIndexEvent OnDblClick, OnMouseDown, OnMouseUp, OnRightMouseDown;
  std::vector<std::vector<TB_CellRect>> CellRects;  // [row][column]
  uint8_t Page = 0;                                 // first row shown, from 1; 0 without a layout

 private:
  void Fire(const TIndexEvent& event) const;
  int32_t FirstShown() const { return (Page - 1) * Columns; }
};
