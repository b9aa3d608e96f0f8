#include "gui/widgets/qel_list_box.h"

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"

Tqel_ListBox::Tqel_ListBox(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetBounds(0, 0, 50, 50);
  SetFontType(0);
}

void Tqel_ListBox::SetFontType(uint8_t type) {
  if (type > 2) return;
  FontType = type;
  FontCellSize(type, CellWidth, LineHeight);
}

void Tqel_ListBox::Clear() {
  Lines.clear();
  Selected = -1;
}

void Tqel_ListBox::AddItem(const std::string& text) {
  Lines.push_back(text);
  if (!AutoSize) return;
  SetHeight(SatAdd(Height, LineHeight, 5));
  const int64_t textWidth = static_cast<int64_t>(text.size()) * CellWidth + 16;
  if (textWidth > Width) SetWidth(SatAdd(textWidth, 0));
}

TRect Tqel_ListBox::LineRect(int32_t i) const {
  const TPoint o = ParentOrigin();
  const int32_t px = SatAdd(o.X, Left), py = SatAdd(o.Y, Top);
  const int64_t n = static_cast<int64_t>(Lines[static_cast<size_t>(i)].size());
  return TRect{px + kTextLeft, SatAdd(py, kTextTop, static_cast<int64_t>(i) * LineHeight),
               SatAdd(px, kTextLeft, n * CellWidth),
               SatAdd(py, kTextTop, (static_cast<int64_t>(i) + 1) * LineHeight)};
}

void Tqel_ListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const TRect box = ScreenRect();
  if (qel_BackSurface) {
    plat::Surface& s = *qel_BackSurface;
    s.FillRect(plat::Rect(box.Left, box.Top, box.Right, box.Bottom), 0x07E0);
    // The base draws in the small size whatever the font type, with its
    // colours as constants; derived boxes use the colour fields.
    for (int32_t i = 0; i < static_cast<int32_t>(Lines.size()); ++i) {
      if (i == Selected || !qel_Chinese) continue;
      const TRect r = LineRect(i);
      const bool hovered = r.Contains(handler.MouseX, handler.MouseY);
      qel_Chinese->DrawText(r.Left, r.Top, 0, hovered ? 0x07E0 : 0xF800, hovered ? 0xF800 : 0,
                            Width, LineHeight, Lines[static_cast<size_t>(i)], s, true);
    }
    if (Selected >= 0 && Selected < static_cast<int32_t>(Lines.size()) && qel_Chinese) {
      const TRect r = LineRect(Selected);
      qel_Chinese->DrawText(r.Left, r.Top, 0, 0xFFE0, 0x001F, Width, LineHeight,
                            Lines[static_cast<size_t>(Selected)], s, false);
    }
  }
  HitTestSelf(handler);
}

void Tqel_ListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  for (int32_t i = 0; i < static_cast<int32_t>(Lines.size()); ++i) {
    if (LineRect(i).Contains(x, y)) {
      Selected = i;
      break;
    }
  }
  // Reported also when no line was hit: the old selection again.
  if (OnSelect) OnSelect(Selected);
}
