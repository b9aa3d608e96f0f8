#include "gui/kits/kit_list_box.h"

#include <algorithm>
#include <cmath>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_common.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/small_derived_widgets.h"

namespace {

constexpr int32_t kListRowHeight = 16;
constexpr size_t kItemTextBytes = 30;
constexpr uint16_t kDefaultItemColour = 0x0841;
constexpr uint16_t kSelectedBack = 0x07FF;

// The text cut to at most `bytes` bytes without leaving half a two-byte
// character at the end.
std::string CutToBytes(const std::string& text, size_t bytes) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t step = static_cast<uint8_t>(text[i]) > 0x7E ? 2 : 1;
    if (i + step > bytes) break;
    i += step;
  }
  return text.substr(0, std::min(i, text.size()));
}

// The top of the window the box sits in: the thumb's grab is measured from
// it, not from the window's client area.
int32_t WindowTopOf(const Tqel_GrBasic& box) {
  const Tqel_GrBasic* w = &box;
  while (w->Parent) w = w->Parent;
  return w == &box ? 0 : w->Top;
}

}  // namespace

TB_ListBox::TB_ListBox(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Enabled = true;
  UpButton = new Tqel_Button(this);
  DownButton = new Tqel_Button(this);
  Track = new TB_Image(this);
  Thumb = new TB_Image(this);
  for (Tqel_GrBasic* part :
       {static_cast<Tqel_GrBasic*>(UpButton), static_cast<Tqel_GrBasic*>(DownButton),
        static_cast<Tqel_GrBasic*>(Track), static_cast<Tqel_GrBasic*>(Thumb)})
    part->Visible = true;
  UpButton->OnPress = [this] { ScrollBy(-1); };
  DownButton->OnPress = [this] {
    if (static_cast<int64_t>(TopIndex) < Count() - VisibleRowCount()) ScrollBy(1);
  };
  Track->OnPress = [this](int32_t, int32_t) { TrackPressed(); };
  Thumb->OnPress = [this](int32_t, int32_t) {
    if (!qel_MenuHandler) return;
    ThumbDragging = true;
    DragOffset = SatAdd(SatAdd(qel_MenuHandler->MouseY, -static_cast<int64_t>(WindowTopOf(*this)),
                               -static_cast<int64_t>(Top)),
                        -static_cast<int64_t>(Thumb->Top));
  };
  Thumb->OnRelease = [this](int32_t, int32_t) { ThumbDragging = false; };
  Picture = KitPic("lote02");
  Tqel_GrBasic::SetBounds(0, 0, 263, 312);
  SetUpButton("ash013", TRect{245, 7, 12, 12});
  SetTrack("ash011", TRect{246, 7, 10, 296});
  SetThumb("tel006", TRect{246, 19, 10, 10});
  SetDownButton("ash014", TRect{245, 293, 12, 12});
}

void TB_ListBox::LayoutRows() {
  RowRects.clear();
  const int32_t rows = std::max(0, (Height - 2 * Margin) / kListRowHeight);
  const int32_t right = Track->Left - Margin;
  for (int32_t i = 0; i < rows; ++i)
    RowRects.push_back(
        TRect{Margin, Margin + kListRowHeight * i, right, Margin + kListRowHeight * (i + 1)});
}

void TB_ListBox::SetBackground(const std::string& picture, const TRect& b) {
  Picture = KitPic(picture);
  Tqel_GrBasic::SetBounds(b.Left, b.Top, b.Right, b.Bottom);
  LayoutRows();
}

void TB_ListBox::SetUpButton(const std::string& picture, const TRect& r) {
  UpButton->Picture = KitPic(picture);
  UpButton->SetBounds(r.Left, r.Top, r.Right, r.Bottom);
}

void TB_ListBox::SetDownButton(const std::string& picture, const TRect& r) {
  DownButton->Picture = KitPic(picture);
  DownButton->SetBounds(r.Left, r.Top, r.Right, r.Bottom);
}

void TB_ListBox::SetTrack(const std::string& picture, const TRect& r) {
  Track->Picture = KitPic(picture);
  Track->SetBounds(r.Left, r.Top, r.Right, r.Bottom);
  LayoutRows();
}

void TB_ListBox::SetThumb(const std::string& picture, const TRect& r) {
  Thumb->Picture = KitPic(picture);
  Thumb->SetBounds(r.Left, r.Top, r.Right, r.Bottom);
}

void TB_ListBox::MoveTo(int32_t x, int32_t y) {
  // The parts sit on the box and move with it.
  Left = x;
  Top = y;
}

int32_t TB_ListBox::AddItem(const std::string& text) {
  TB_ListItem item;
  item.Text = text.substr(0, kItemTextBytes);
  Items.push_back(std::move(item));
  ItemCount = Count();
  PlaceThumb();
  return Count() - 1;
}

void TB_ListBox::Clear() {
  Items.clear();
  ItemCount = 0;
  TopIndex = 0;
  Thumb->Top = UpButton->Top + UpButton->Height;
}

void TB_ListBox::DeleteItem(int32_t index) {
  if (index < 0 || index >= Count()) return;
  Items.erase(Items.begin() + index);
  ItemCount = Count();
}

void TB_ListBox::ResetCapacity(int32_t n) {
  Items.assign(static_cast<size_t>(std::max(0, n)), TB_ListItem{});
  ItemCount = Count();
}

TB_ListItem TB_ListBox::GetItem(int32_t index) const {
  if (index < 0 || index >= Count()) return {};
  return Items[static_cast<size_t>(index)];
}

void TB_ListBox::SetItem(int32_t index, const TB_ListItem& item) {
  if (index < 0 || index >= Count()) return;
  Items[static_cast<size_t>(index)] = item;
  Items[static_cast<size_t>(index)].Text.resize(std::min(item.Text.size(), kItemTextBytes));
}

void TB_ListBox::SetItemText(int32_t index, const std::string& text) {
  if (index < 0 || index >= Count()) return;
  Items[static_cast<size_t>(index)].Text = text.substr(0, kItemTextBytes);
}

void TB_ListBox::SetItemColor(int32_t index, uint16_t colour) {
  if (index < 0 || index >= Count()) return;
  Items[static_cast<size_t>(index)].Color = colour;
}

void TB_ListBox::SetTopIndex(uint32_t value) {
  TopIndex = value;
  PlaceThumb();
}

int32_t TB_ListBox::ThumbFreeRange() const {
  return DownButton->Top - (UpButton->Top + UpButton->Height) - Thumb->Height;
}

// No free track (parts laid over each other) moves nothing.
void TB_ListBox::TopIndexFromThumb() {
  const int32_t free = ThumbFreeRange();
  if (Count() < 2 || free <= 0) return;
  const int32_t upBottom = UpButton->Top + UpButton->Height;
  const int32_t top = RoundHalfEven(static_cast<double>(Count() - VisibleRowCount()) *
                                    (Thumb->Top - upBottom) / free);
  TopIndex = static_cast<uint32_t>(std::max(0, top));
}

void TB_ListBox::PlaceThumb() {
  const int32_t n = Count(), v = VisibleRowCount();
  if (n <= v || n <= 1) return;
  const int32_t upBottom = UpButton->Top + UpButton->Height;
  Thumb->Top = upBottom + RoundHalfEven(static_cast<double>(TopIndex) * ThumbFreeRange() / (n - v));
}

void TB_ListBox::ScrollBy(int64_t rows) {
  const int64_t top = static_cast<int64_t>(TopIndex) + rows;
  TopIndex = static_cast<uint32_t>(std::max<int64_t>(0, top));
  PlaceThumb();
}

void TB_ListBox::TrackPressed() {
  if (!qel_MenuHandler) return;
  const int32_t thumbTop = SatAdd(ScreenRect().Top, Thumb->Top);
  const int32_t v = VisibleRowCount();
  if (qel_MenuHandler->MouseY < thumbTop) {
    ScrollBy(-v);
    return;
  }
  // A page down moves twice the shown rows; past the end it stops on the
  // last page (never above the first row when the list is short).
  int64_t top = static_cast<int64_t>(TopIndex) + 2 * v;
  if (top >= Count()) top = std::max(0, Count() - v);
  TopIndex = static_cast<uint32_t>(top);
  PlaceThumb();
}

void TB_ListBox::Paint() {
  const TRect box = ScreenRect();
  if (Picture >= 0)
    DrawUiPicRect(Picture, box.Left, box.Top, plat::Rect(0, 0, Width, Height), true);
  RowIsHot = false;
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY : -1;
  for (int32_t i = 0; i < VisibleRowCount() && static_cast<int64_t>(TopIndex) + i < Count(); ++i) {
    const TB_ListItem& item = Items[static_cast<size_t>(TopIndex + i)];
    const TRect r = RowRects[static_cast<size_t>(i)];
    const int32_t width = r.Right - r.Left;
    const TRect s =
        plat::Rect(box.Left + r.Left, box.Top + r.Top, box.Left + r.Right, box.Top + r.Bottom);
    uint16_t back = item.Selected ? kSelectedBack : 0;
    if (HotTrack && mx >= s.Left && mx < s.Right && my >= s.Top && my < s.Bottom) {
      back = HotColor;
      ThumbDragging = false;
      if (OnHoverRow) OnHoverRow(static_cast<int32_t>(TopIndex) + i);
      RowIsHot = true;
    }
    // Drawn see-through: a plain row (background 0) shows the box's picture
    // behind its text, as a hot or selected row shows its own colour.
    qel_Chinese->DrawText(s.Left, s.Top, 0, item.Color ? item.Color : kDefaultItemColour, back,
                          width, kListRowHeight,
                          CutToBytes(item.Text, static_cast<size_t>(std::max(0, width / 8))),
                          *qel_BackSurface, true);
  }
}

void TB_ListBox::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (!RowIsHot && OnHoverRow) OnHoverRow(-1);
  HitTestSelf(handler);
  Track->PaintAndHitTest(handler);
  UpButton->PaintAndHitTest(handler);
  DownButton->PaintAndHitTest(handler);
  Thumb->PaintAndHitTest(handler);
  if (ThumbDragging) {
    const int32_t upBottom = UpButton->Top + UpButton->Height;
    const int32_t lowest = DownButton->Top - Thumb->Height;
    const int64_t top =
        static_cast<int64_t>(handler.MouseY) - WindowTopOf(*this) - Top - DragOffset;
    Thumb->Top =
        static_cast<int32_t>(std::clamp<int64_t>(top, upBottom, std::max(upBottom, lowest)));
    TopIndexFromThumb();
  }
}

int32_t TB_ListBox::RowAt(int32_t x, int32_t y) const {
  const TRect box = ScreenRect();
  for (int32_t i = 0; i < VisibleRowCount() && static_cast<int64_t>(TopIndex) + i < Count(); ++i) {
    const TRect r = RowRects[static_cast<size_t>(i)];
    if (x >= box.Left + r.Left && x < box.Left + r.Right && y >= box.Top + r.Top &&
        y < box.Top + r.Bottom)
      return static_cast<int32_t>(TopIndex) + i;
  }
  return -1;
}

void TB_ListBox::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Enabled || Items.empty()) return;
  RowHit = false;
  const int32_t index = RowAt(x, y);
  if (index >= 0) {
    RowHit = true;
    if (OnPressRow) OnPressRow(index);
    TB_ListItem& pressed = Items[static_cast<size_t>(index)];
    const uint8_t toggled = pressed.Selected ? 0 : 1;
    if (SelectMode == TListSelectMode::Single)
      for (TB_ListItem& item : Items) item.Selected = 0;
    pressed.Selected = toggled;
    LastPressed = index;
  }
  if (AfterPress) AfterPress();
}

void TB_ListBox::RightMouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Enabled || Items.empty()) return;
  const int32_t index = RowAt(x, y);
  if (index >= 0 && OnRightPressRow) OnRightPressRow(index);
  if (AfterRightPress) AfterRightPress();
}

void TB_ListBox::DblClick() {
  if (Enabled && RowHit && OnDblClick) OnDblClick();
}

TB_Label::TB_Label(Tqel_GrBasic* parent) : Tqel_Label(parent) {
  Enabled = true;
}

void TB_Label::MouseDown(TShiftState, int32_t x, int32_t) {
  if (Enabled && OnClick) OnClick(ClickTag, x);
}
