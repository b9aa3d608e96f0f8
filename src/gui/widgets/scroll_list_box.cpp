#include "gui/widgets/scroll_list_box.h"

#include <algorithm>

#include "gui/text/markup_text.h"
#include "gui/widgets/morv_scroll_bar.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"

TScrollListBox::TScrollListBox(Tqel_GrBasic* window) : Tqel_ListBox(nullptr) {
  FScrollBar = new TMorv_ScrollBar(window);
  if (window) window->AddChild(this);
  // The list box's own set-up again, now that the bar exists to follow it.
  SetBounds(Left, Top, Width, Height);
  SetFontType(FontType);
}

void TScrollListBox::PlaceScrollBar() {
  TMorv_ScrollBar& bar = *FScrollBar;
  bar.ItemHeight = static_cast<uint8_t>(std::clamp(RowPitch(), 0, 255));
  bar.SetBounds(SatAdd(Left, Width, -static_cast<int64_t>(bar.TrackWidth)), Top, bar.TrackWidth,
                Height);
  // Placing the bar resets its count; the lines stay.
  bar.SetItemCount(static_cast<int32_t>(Lines.size()) - 1);
}

void TScrollListBox::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqel_ListBox::SetBounds(left, top, width, height);
  if (FScrollBar) PlaceScrollBar();
}

void TScrollListBox::SetFontType(uint8_t type) {
  Tqel_ListBox::SetFontType(type);
  if (FScrollBar) PlaceScrollBar();
}

void TScrollListBox::SetLineSpacing(int32_t pixels) {
  LineSpacing = pixels;
  PlaceScrollBar();
}

void TScrollListBox::AddItem(const std::string& text) {
  Tqel_ListBox::AddItem(text);
  FScrollBar->SetItemCount(static_cast<int32_t>(Lines.size()) - 1);
}

void TScrollListBox::Clear() {
  Tqel_ListBox::Clear();
  FScrollBar->ScrollToTop();
}

void TScrollListBox::SetVisible(bool value) {
  Tqel_ListBox::SetVisible(value);
  FScrollBar->SetVisibleAll(value);
}

int32_t TScrollListBox::TopLine() const {
  return FScrollBar->Position;
}

void TScrollListBox::SetTrack(const std::string& picture, int32_t width, int32_t pictureHeight) {
  FScrollBar->SetTrackPic(picture);
  FScrollBar->TrackWidth = static_cast<uint16_t>(std::clamp(width, 0, 0xFFFF));
  FScrollBar->TrackPicHeight = static_cast<uint16_t>(std::clamp(pictureHeight, 0, 0xFFFF));
  PlaceScrollBar();
}

void TScrollListBox::SetUpButton(const std::string& picture, int32_t width, int32_t height) {
  FScrollBar->SetUpButtonPic(picture);
  FScrollBar->UpButton().SetWidth(width);
  FScrollBar->UpButton().SetHeight(height);
  PlaceScrollBar();
}

void TScrollListBox::SetDownButton(const std::string& picture, int32_t width, int32_t height) {
  FScrollBar->SetDownButtonPic(picture);
  FScrollBar->DownButton().SetWidth(width);
  FScrollBar->DownButton().SetHeight(height);
  PlaceScrollBar();
}

void TScrollListBox::SetThumb(const std::string& picture, int32_t width, int32_t height) {
  FScrollBar->SetThumbPic(picture);
  FScrollBar->Thumb().SetWidth(width);
  FScrollBar->Thumb().SetHeight(height);
  PlaceScrollBar();
}

TRect TScrollListBox::RowTextRect(int32_t row, const std::string& text) const {
  const TPoint o = ParentOrigin();
  const int32_t x = SatAdd(o.X, Left, kTextLeft);
  const int32_t y = SatAdd(o.Y, Top, static_cast<int64_t>(row) * RowPitch() + kTextTop);
  return TRect{x, y, SatAdd(x, static_cast<int64_t>(text.size()) * CellWidth),
               SatAdd(y, RowPitch())};
}

void TScrollListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  const int32_t first = FScrollBar->Position;
  const int32_t count = static_cast<int32_t>(Lines.size());
  // Rows 0..visible rows: one more row than the bar counts.
  const int32_t rows = FScrollBar->VisibleRows + 1;
  for (int32_t r = 0; r < rows; ++r) {
    const int64_t i = static_cast<int64_t>(first) + r;
    if (i < 0 || i >= count) continue;
    const std::string& line = Lines[static_cast<size_t>(i)];
    if (i == Selected) continue;
    const TRect at = RowTextRect(r, line);
    DrawMarkupText(at.Left, at.Top, Width, line, FontType, BackColor, NormalColor);
    if (!HoverHighlight) continue;
    // Only a row under the mouse needs its plain text: the plain text's
    // area starts where the line does and is as high as the row.
    if (handler.MouseX < at.Left || handler.MouseY < at.Top || handler.MouseY >= at.Bottom)
      continue;
    const std::string plain = StripMarkup(line);
    const TRect area = RowTextRect(r, plain);
    if (area.Contains(handler.MouseX, handler.MouseY) && qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawText(area.Left, area.Top, 0, HoverColor, HoverBackColor, Width, LineHeight,
                            plain, *qel_BackSurface, true);
  }
  if (Selected >= first && Selected < count && Selected - static_cast<int64_t>(first) < rows &&
      qel_Chinese && qel_BackSurface) {
    const std::string plain = StripMarkup(Lines[static_cast<size_t>(Selected)]);
    const TRect at = RowTextRect(Selected - first, plain);
    qel_Chinese->DrawText(at.Left, at.Top, 0, SelectedColor, SelectedBackColor, Width, LineHeight,
                          plain, *qel_BackSurface, false);
  }
  // The bar keeps its own area.
  const TPoint o = ParentOrigin();
  const TRect own{SatAdd(o.X, Left), SatAdd(o.Y, Top),
                  SatAdd(o.X, Left, static_cast<int64_t>(Width) - FScrollBar->Width),
                  SatAdd(o.Y, Top, Height)};
  if (own.Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
}

void TScrollListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Selectable) return;
  const int32_t first = FScrollBar->Position;
  const int32_t count = static_cast<int32_t>(Lines.size());
  const int32_t rows = FScrollBar->VisibleRows + 1;
  // Measured on the plain text, as the hover is, so a press lands where the
  // highlight showed.
  for (int32_t r = 0; r < rows; ++r) {
    const int64_t i = static_cast<int64_t>(first) + r;
    if (i < 0 || i >= count) continue;
    if (RowTextRect(r, StripMarkup(Lines[static_cast<size_t>(i)])).Contains(x, y)) {
      Selected = static_cast<int32_t>(i);
      break;
    }
  }
  if (OnSelect) OnSelect(Selected);
}
