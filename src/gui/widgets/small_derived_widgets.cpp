#include "gui/widgets/small_derived_widgets.h"

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"

namespace {
constexpr uint16_t kMailTab = 9, kMailPageUp = 33, kMailPageDown = 34;
}  // namespace

TPelk_Editor::TPelk_Editor(Tqel_GrBasic* parent) : Tqel_Editor(parent) {
  if (qel_CachePicDB) CaretPic = qel_CachePicDB->IndexOfPic("crt001");
}

void TPelk_Editor::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == kMailTab || key == kMailPageUp || key == kMailPageDown) return;
  Tqel_Editor::KeyDown(key, shift);
}

void TPelk_Image::Paint() {
  const TPoint o = ParentOrigin();
  DrawUiPic(Picture, SatAdd(o.X, Left), SatAdd(o.Y, Top), false);
}

TB_Image::TB_Image(Tqel_GrBasic* parent) : Tqel_GrBasic(parent) {
  Enabled = true;
  BackColor = 0;
  FontColor = 0x0841;
  Picture = -1;
}

void TB_Image::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqel_GrBasic::SetBounds(left, top, width, height);
  SourceRect = plat::Rect(0, 0, Width, Height);
}

void TB_Image::SetCaption(const std::string& text) {
  CaptionText = text;
  CaptionWidth = static_cast<int32_t>(text.size()) * 8;
  const TPoint o = ParentOrigin();
  CaptionScreenY = SatAdd(o.Y, Top, (Height - CaptionLineHeight) / 2);
  switch (CaptionAlignment) {
    case 0:
      CaptionScreenX = SatAdd(o.X, Left);
      break;
    case 2:
      CaptionScreenX = SatAdd(o.X, Left, Width - CaptionWidth);
      break;
    default:
      CaptionScreenX = SatAdd(o.X, Left, (Width - CaptionWidth) / 2);
      break;
  }
}

void TB_Image::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible || Picture < 0) return;
  const TPoint o = ParentOrigin();
  DrawUiPicRect(Picture, SatAdd(o.X, Left), SatAdd(o.Y, Top), SourceRect, true);
  if (!CaptionText.empty() && qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(CaptionScreenX, CaptionScreenY, 0, FontColor, BackColor, CaptionWidth,
                          CaptionLineHeight, CaptionText, *qel_BackSurface, true);
  HitTestSelf(handler);
}

void TB_Image::MouseDown(TShiftState, int32_t x, int32_t) {
  if (Enabled && OnPress) OnPress(ClickTag, x);
}

void TB_Image::MouseUp(TShiftState, int32_t x, int32_t) {
  if (Enabled && OnRelease) OnRelease(ClickTag, x);
}

void Tquov_FloatForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  if (!Movable || !plat::PtInRect(GetBounds(), x, y)) return;
  Dragging = true;
  GrabX = x - Left;
  GrabY = y - Top;
}

void Tquov_FloatForm::MouseDrag(TShiftState, int32_t x, int32_t y) {
  if (!Dragging) return;
  SetLeft(x - GrabX);
  SetTop(y - GrabY);
}

void Tquov_FloatForm::MouseUp(TShiftState, int32_t, int32_t) {
  Dragging = false;
}
