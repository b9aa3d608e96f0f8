#include "gui/widgets/qel_label.h"

#include <algorithm>

#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_form.h"
#include "gui/qel_menu_handler.h"

uint16_t BlinkColorOf(uint16_t c) {
  const int r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  // Rotate the channels; a colour the rotation leaves alone (black, and
  // a few greys) is brightened instead so that it still blinks.
  const uint16_t rotated = static_cast<uint16_t>(((g >> 1) << 11) | ((2 * b) << 5) | r);
  if (rotated != c) return rotated;
  return static_cast<uint16_t>((std::min(31, 2 * (g >> 1)) << 11) | (b << 5) | std::min(31, 2 * r));
}

namespace {

// Advances a caption's blink and gives the colour to draw with.
uint16_t BlinkStep(bool blink, bool& phase, uint32_t& tick, uint16_t fontColor,
                   uint16_t blinkColor) {
  if (blink && qel_NowTime - tick > 250) {
    tick = qel_NowTime;
    phase = !phase;
  }
  return blink && phase ? blinkColor : fontColor;
}

}  // namespace

// ---------------------------------------------------------------- Tqel_Label

Tqel_Label::Tqel_Label(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  BackColor = 0xFFFF;
  Transparent = 1;
}

void Tqel_Label::Measure() {
  if (FontType > 2) return;
  TextWidth = Tqel_Chinese::TextWidth(static_cast<TTextSize>(FontType), Caption, TextStyle);
  LineHeight = kLineHeight[FontType];
}

void Tqel_Label::SetPos(int32_t left, int32_t top) {
  Left = left;
  Top = top;
  SetAutoSize(AutoSize);
}

void Tqel_Label::SetAlignment(uint8_t a) {
  Alignment = a;
  TRect client{0, 0, 800, 600};
  if (auto* form = dynamic_cast<Tqel_Form*>(Parent)) client = form->GetClientRect();
  const int32_t w = client.Right - client.Left;
  CaptionY = LineHeight < Height ? (Height - LineHeight) / 2 : 0;
  if (a == 0) {
    CaptionX = 0;
  } else if (a == 1) {
    CaptionX = (Width - TextWidth) / 2;
    Left = (w - Width) / 2;
  } else if (a == 2) {
    CaptionX = Width - TextWidth;
    Left = Left + Width - TextWidth;
  }
}

void Tqel_Label::SetTop(int32_t v) {
  Tqel_GrBasic::SetTop(v);
  SetAlignment(Alignment);
}

void Tqel_Label::SetLeft(int32_t v) {
  Tqel_GrBasic::SetLeft(v);
  SetAlignment(Alignment);
}

void Tqel_Label::SetAutoSize(bool value) {
  AutoSize = value;
  if (!value) return;
  Measure();
  Width = TextWidth;
  Height = LineHeight;
  SetAlignment(Alignment);
}

void Tqel_Label::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  Measure();
  SetAlignment(Alignment);
  if (AutoSize) {
    Width = TextWidth;
    Height = LineHeight;
  }
}

void Tqel_Label::SetFontColor(uint16_t c) {
  if (c == FontColor) return;
  FontColor = c;
  BlinkColor = BlinkColorOf(FontColor);
}

void Tqel_Label::SetBackColor(uint16_t c) {
  if (c == BackColor) return;
  BackColor = c;
  BlinkColor = BlinkColorOf(FontColor);
}

void Tqel_Label::SetFontType(uint8_t type) {
  if (type == FontType) return;
  FontType = type;
  Measure();
  if (AutoSize) {
    Width = TextWidth;
    Height = LineHeight;
  }
  SetAlignment(Alignment);
}

void Tqel_Label::Paint() {
  const uint16_t colour = BlinkStep(Blink, BlinkPhase, BlinkTick, FontColor, BlinkColor);
  if (!qel_Chinese || !qel_BackSurface) return;
  const TPoint o = ParentOrigin();
  qel_Chinese->DrawSized(FontType, o.X + Left + CaptionX, o.Y + Top + CaptionY, TextStyle, colour,
                         BackColor, TextWidth, LineHeight, Caption, *qel_BackSurface,
                         Transparent != 0);
}

void Tqel_Label::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

// ----------------------------------------------------------- Tqel_FixedLabel

Tqel_FixedLabel::Tqel_FixedLabel(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  SetFontType(0);
  BackColor = 0xFFFF;
  Transparent = 1;
}

void Tqel_FixedLabel::SetAlignment(uint8_t a) {
  Alignment = a;
  CaptionY = LineHeight < Height ? (Height - LineHeight) / 2 : 0;
  const int32_t w = static_cast<int32_t>(Caption.size()) * CellWidth;
  if (a == 0)
    CaptionX = 0;
  else if (a == 1)
    CaptionX = (Width - w) / 2;
  else if (a == 2)
    CaptionX = Width - w;
}

void Tqel_FixedLabel::SetTop(int32_t v) {
  Tqel_GrBasic::SetTop(v);
  if (AutoAlign) SetAlignment(Alignment);
}

void Tqel_FixedLabel::SetLeft(int32_t v) {
  Tqel_GrBasic::SetLeft(v);
  if (AutoAlign) SetAlignment(Alignment);
}

void Tqel_FixedLabel::SetCaption(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  if (AutoAlign) SetAlignment(Alignment);
}

void Tqel_FixedLabel::SetFontColor(uint16_t c) {
  if (c == FontColor) return;
  FontColor = c;
  BlinkColor = BlinkColorOf(FontColor);
}

void Tqel_FixedLabel::SetBackColor(uint16_t c) {
  if (c == BackColor) return;
  BackColor = c;
  BlinkColor = BlinkColorOf(FontColor);
}

void Tqel_FixedLabel::SetFontType(uint8_t type) {
  if (type <= 2) {
    FontType = type;
    CellWidth = kCellWidth[type];
    LineHeight = kLineHeight[type];
  }
  if (AutoAlign) SetAlignment(Alignment);
}

void Tqel_FixedLabel::Paint() {
  const uint16_t colour = BlinkStep(Blink, BlinkPhase, BlinkTick, FontColor, BlinkColor);
  if (!qel_Chinese || !qel_BackSurface) return;
  const TPoint o = ParentOrigin();
  qel_Chinese->DrawSized(FontType, o.X + Left + CaptionX, o.Y + Top + CaptionY, 0, colour,
                         BackColor, Width, LineHeight, Caption, *qel_BackSurface, Transparent != 0);
}

void Tqel_FixedLabel::PaintAndHitTest(Tqel_MenuHandler&) {
  // Never hovered: clicks pass to the window below.
  if (Visible) Paint();
}

// --------------------------------------------------------------- TMorv_Label

void TMorv_Label::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void TMorv_Label::ShowHint() {
  if (!qel_BackSurface) return;
  const TRect r = ScreenRect();
  const int32_t boxW = 8 * static_cast<int32_t>(Hint.size()) + 4;
  qel_BackSurface->FillRect(plat::Rect(r.Left, r.Top + 20, r.Left + boxW, r.Top + 39), 0xFFE0);
  if (qel_Chinese)
    qel_Chinese->DrawText(r.Left + 2, r.Top + 22, 0, 0x0841, 0, boxW, 19, Hint, *qel_BackSurface,
                          true);
}

// ------------------------------------------------------------- record kind 1

void RegisterLabelRecordKind() {
  Tqel_Form::RegisterChildRecordKind(
      {1, [](Tqel_Form* parent) -> Tqel_GrBasic* { return new Tqel_Label(parent); },
       [](const Tqel_GrBasic* w) { return dynamic_cast<const Tqel_Label*>(w) != nullptr; }});
}

namespace {
// Any program that uses labels links this file, so window records can
// create them from the start.
struct LabelKindRegistrar {
  LabelKindRegistrar() { RegisterLabelRecordKind(); }
} labelKindRegistrar;
}  // namespace
