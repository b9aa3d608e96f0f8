#include "gui/widgets/qel_button.h"

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"

namespace {

constexpr uint32_t kPressedFrameMs = 250;

// The hover test of a picture button: inside the bounds and on an opaque
// pixel of the frame shown, so transparent corners take no clicks.
void HitTestFrame(Tqel_GrBasic& b, Tqel_MenuHandler& handler, int32_t pressed) {
  const TRect r = b.ScreenRect();
  const int32_t dx = handler.MouseX - r.Left, dy = handler.MouseY - r.Top;
  if (dx < 0 || dy < 0 || dx >= b.Width || dy >= b.Height) return;
  if (UiPicOpaqueAt(b.Picture, dx + pressed * b.Width, dy)) handler.Hovered = &b;
}

void DrawStripFrame(const Tqel_GrBasic& b, int32_t pressed, bool keyed) {
  if (b.Picture == -1) return;
  const TPoint o = b.ParentOrigin();
  DrawUiPicRect(b.Picture, o.X + b.Left, o.Y + b.Top,
                plat::Rect(pressed * b.Width, 0, pressed * b.Width + b.Width, b.Height), keyed);
}

}  // namespace

// --------------------------------------------------------------- Tqel_Button

Tqel_Button::Tqel_Button(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Picture = -1;
  Enabled = true;
  SetFontType(0);
  FontColor = 0x0841;
}

void Tqel_Button::SetFontType(uint8_t type) {
  if (type > 2) return;
  FontType = type;
  CellWidth = kCellWidth[type];
  LineHeight = kLineHeight[type];
}

void Tqel_Button::LayoutCaption() {
  CaptionY = Top + (Height - LineHeight) / 2;
  CaptionX = Left + (Width - static_cast<int32_t>(Caption.size()) * CellWidth) / 2;
}

void Tqel_Button::SetTop(int32_t v) {
  Tqel_GrBasic::SetTop(v);
  LayoutCaption();
}
void Tqel_Button::SetLeft(int32_t v) {
  Tqel_GrBasic::SetLeft(v);
  LayoutCaption();
}
void Tqel_Button::SetWidth(int32_t v) {
  Tqel_GrBasic::SetWidth(v);
  LayoutCaption();
}
void Tqel_Button::SetHeight(int32_t v) {
  Tqel_GrBasic::SetHeight(v);
  LayoutCaption();
}
void Tqel_Button::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqel_GrBasic::SetBounds(left, top, width, height);
  LayoutCaption();
}
void Tqel_Button::SetCaption(const std::string& text) {
  Caption = text;
  LayoutCaption();
}

void Tqel_Button::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Pressed == 1) return;
  PressTick = qel_NowTime;
  Pressed = 1;
  if (OnPress) OnPress();
  if (OnClickTag) OnClickTag(ClickTag);
}

void Tqel_Button::RightMouseDown(TShiftState, int32_t, int32_t) {
  if (Enabled && OnRightPress) OnRightPress();
}

bool Tqel_Button::PressedFrameEnded() {
  if (Pressed != 1 || qel_NowTime - PressTick <= kPressedFrameMs) return false;
  Pressed = 0;
  return true;
}

void Tqel_Button::SetVisibleDroppingPress(bool value) {
  if (!value) Pressed = 0;
  Tqel_Button::SetVisible(value);
}

void Tqel_Button::DrawFrame(bool keyed) {
  DrawStripFrame(*this, Pressed, keyed);
}

void Tqel_Button::DrawCaption() {
  if (Caption.empty() || !qel_Chinese || !qel_BackSurface) return;
  // The small size whatever the font type: only the centring uses its cell.
  const TPoint o = ParentOrigin();
  qel_Chinese->DrawText(o.X + CaptionX, o.Y + CaptionY, 0, FontColor, BackColor, Width, LineHeight,
                        Caption, *qel_BackSurface, true);
}

void Tqel_Button::Paint() {
  PressedFrameEnded();
  DrawFrame(true);
  DrawCaption();
}

void Tqel_Button::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestFrame(*this, handler, Pressed);
}

// -------------------------------------------------------- Tqel_DoCloseButton

void Tqel_DoCloseButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Pressed == 1) return;
  PressTick = qel_NowTime;
  Pressed = 1;
}

void Tqel_DoCloseButton::Paint() {
  if (PressedFrameEnded()) {
    if (Parent && qel_MenuHandler) qel_MenuHandler->QueueHide(Parent);
    if (OnPress) OnPress();
  }
  DrawFrame(true);
}

// ----------------------------------------------------------- modal buttons

void Tqel_ModalButton::Paint() {
  if (PressedFrameEnded() && Parent && qel_MenuHandler) qel_MenuHandler->QueueHide(Parent);
  DrawFrame(true);
  DrawCaption();
}

void Tqel_ModalButton2::Paint() {
  PressedFrameEnded();
  DrawFrame(Transparent != 0);
  DrawCaption();
}

// ----------------------------------------------------------- Tqel_DragButton

Tqel_DragButton::Tqel_DragButton(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Enabled = true;
}

void Tqel_DragButton::MouseDown(TShiftState, int32_t, int32_t) {
  if (!Enabled || Pressed == 1) return;
  PressTick = qel_NowTime;
  Pressed = 1;
}

void Tqel_DragButton::MouseDrag(TShiftState, int32_t x, int32_t y) {
  Dragging = true;
  Left = x - Width / 2;
  Top = y - Height / 2;
}

void Tqel_DragButton::MouseUp(TShiftState, int32_t, int32_t) {
  if (Dragging) {
    if (OnDrop) OnDrop(this, qel_MenuHandler ? qel_MenuHandler->Hovered : nullptr);
  } else if (OnClick) {
    OnClick(ClickTag);
  }
  Dragging = false;
}

void Tqel_DragButton::Paint() {
  if (Pressed == 1 && qel_NowTime - PressTick > kPressedFrameMs) Pressed = 0;
  DrawStripFrame(*this, Pressed, true);
}

void Tqel_DragButton::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestFrame(*this, handler, Pressed);
}
