#include "gui/kits/kit_hobb_controls.h"

#include <vector>

#include "foundation/tables/window_tables.h"
#include "foundation/util/frame_clock.h"
#include "gui/widgets/grid_item_source.h"
#include "gui/widgets/item_info_popup.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"

namespace {

constexpr uint16_t kLit = 0xFFE0;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint32_t kItemImageInfoDelayMs = 400;
// The carried items are the own role's third bag.
constexpr int kCarriedBag = 3;

bool InsideScreenRect(const Tqel_GrBasic& w, int32_t x, int32_t y) {
  return x >= w.Left && y >= w.Top && x < SatAdd(w.Left, w.Width) && y < SatAdd(w.Top, w.Height);
}

}  // namespace

// ------------------------------------------------------------ buttons

void THobb_AddButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Button::MouseDown(shift, x, y);
  if (OnTagPress) OnTagPress(ClickTag);
}

void THobb_AddButton::RightMouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_Button::RightMouseDown(shift, x, y);
  if (OnTagRightPress) OnTagRightPress(ClickTag);
}

void THobb_TabButton::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  Tqel_TabButton::MouseDown(shift, x, y);
  if (OnTagPress) OnTagPress(ClickTag);
}

// ------------------------------------------------------------ THobb_ItemImage

THobb_ItemImage::THobb_ItemImage(Tqel_GrBasic* parent) : Tqel_Image(parent) {
  Picture = 0;
  DragDisabled = true;
}

void THobb_ItemImage::SetItem(uint16_t item, uint16_t value, uint8_t kind, int32_t infoValue,
                              uint8_t infoByte) {
  Picture = item;
  ItemValue = value;
  InfoKind = kind;
  InfoValue = infoValue;
  InfoByte = infoByte;
  DragDisabled = item == 0;
}

void THobb_ItemImage::MouseEnter() {
  Tqel_Image::MouseEnter();
  if (Hovering) return;
  HoverStart = qel_NowTime;
  Hovering = true;
}

void THobb_ItemImage::MouseLeave() {
  Tqel_Image::MouseLeave();
  Hovering = false;
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(nullptr);
}

void THobb_ItemImage::MouseDown(TShiftState, int32_t, int32_t) {
  // Never the inherited drag start: this picture stays where it is.
  if (OnPress) OnPress(ClickTag);
}

void THobb_ItemImage::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (OnRightPress) OnRightPress(ClickTag);
}

void THobb_ItemImage::Paint() {
  if (InfoKind != static_cast<uint8_t>(THobbInfoKind::Hidden)) Tqel_Image::Paint();
  if (Dragging || !Hovering) return;
  if (qel_NowTime - HoverStart <= kItemImageInfoDelayMs) return;
  Hovering = false;  // once per stay of the mouse
  if (!qel_ItemInfoPopup) return;
  const uint16_t code = static_cast<uint16_t>(Picture);
  if (InfoKind == static_cast<uint8_t>(THobbInfoKind::Plain))
    qel_ItemInfoPopup->ShowItemInfo(code, ItemValue, InfoByte, Left, Top, -1);
  else if (InfoKind == static_cast<uint8_t>(THobbInfoKind::WithValue))
    qel_ItemInfoPopup->ShowItemInfo(code, ItemValue, InfoByte, Left, Top, InfoValue);
}

// -------------------------------------------------------------- THobb_StrBtn

THobb_StrBtn::THobb_StrBtn(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  FontColor = kWhite;
}

void THobb_StrBtn::SetText(const std::string& text, uint8_t large, uint8_t style) {
  Text = text;
  LargeFont = large;
  TextStyle = style;
  const int64_t cell = large == 1 ? 12 : 8;
  const int64_t x = (static_cast<int64_t>(Width) - static_cast<int64_t>(text.size()) * cell) / 2;
  TextX = x < 0 ? 0 : static_cast<int32_t>(x);
}

void THobb_StrBtn::Paint() {
  if (!qel_Chinese || !qel_BackSurface) return;
  const uint16_t colour = Pressed ? kLit : CurrentColor;
  if (LargeFont == 1)
    qel_Chinese->DrawLargeText(SatAdd(Left, TextX), Top, TextStyle, colour, 0, Width, Height, Text,
                               *qel_BackSurface, true);
  else
    qel_Chinese->DrawText(SatAdd(Left, TextX), Top, 0, colour, 0, Width, Height, Text,
                          *qel_BackSurface, true);
}

void THobb_StrBtn::PaintAndHitTest(Tqel_MenuHandler& handler) {
  // Active, not Visible, decides whether the button is there.
  if (!Active) return;
  if (InsideScreenRect(*this, handler.MouseX, handler.MouseY)) {
    handler.Hovered = this;
    CurrentColor = kLit;
  } else {
    CurrentColor = FontColor;
  }
  Paint();
}

void THobb_StrBtn::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (InsideScreenRect(*this, x, y)) Pressed = true;
  if (OnPress) OnPress(ButtonId);
}

// ------------------------------------------------------------- THobb_ShowBar

THobb_ShowBar::THobb_ShowBar(Tqel_GrBasic* parent, int32_t picture) : Tqel_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  Picture = picture;
}

void THobb_ShowBar::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const bool hovered = qel_MenuHandler && qel_MenuHandler->Hovered == this;
  qel_Chinese->DrawText(SatAdd(Left, 20), SatAdd(Top, 15), 0, hovered ? kLit : kWhite, 0, Width,
                        Height, Text, *qel_BackSurface, true);
}

void THobb_ShowBar::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Active) return;
  if (InsideScreenRect(*this, handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Paint();
}

void THobb_ShowBar::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (InsideScreenRect(*this, x, y)) Pressed = true;
  if (OnPress) OnPress(BarId);
}

// ------------------------------------------------------------- free routines

std::string FormatDuration(uint32_t n) {
  const uint32_t parts[4] = {n / 86400, n / 3600 % 24, n / 60 % 60, n % 60};
  // TimeUnitNames: day, hour, minute, second, then the text for none.
  std::string out;
  for (int i = 0; i < 4; ++i)
    if (parts[i] != 0) out += std::to_string(parts[i]) + TimeUnitNames.At(i + 1);
  return out.empty() ? TimeUnitNames.At(5) : out;
}

int32_t FindBagItem(int16_t code) {
  if (!qel_GridItemSource) return -1;
  const std::vector<TGridSourceEntry> carried = qel_GridItemSource->BagEntries(kCarriedBag);
  for (size_t i = 0; i < carried.size(); ++i)
    if (carried[i].ItemCode == static_cast<uint16_t>(code)) return static_cast<int32_t>(i);
  return -1;
}
