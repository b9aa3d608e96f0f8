#include "features/sea/time_bar.h"

#include <algorithm>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"

void TMorv_TimeBar::Setup(uint8_t style, const plat::TRect& bar, const plat::TRect& frame,
                          uint16_t frameColour, uint16_t progressColour, int16_t duration) {
  FStyle = style;
  FDuration = duration;
  FFullWidth = bar.Right - bar.Left;
  // A bar of no duration is full at once (see Update), rather than
  // dividing by it.
  FRate = duration > 0 ? static_cast<double>(FFullWidth) / duration * 2.0 : 0.0;
  FFrameRect = frame;
  const int32_t start = style == 2 ? bar.Right : bar.Left;
  FProgressRect = {bar.Left, bar.Top, start, bar.Bottom};
  FProgressStartRight = start;
  FRestRect = {start, bar.Top, bar.Right, bar.Bottom};
  FFrameColour = frameColour;
  FProgressColour = progressColour;
  if (style == 3) {
    FPicture1 = UiPicIndex("tbr001");
    FPicture2 = UiPicIndex("tbr002");
  } else if (style == 4) {
    FPicture1 = UiPicIndex("seaf45");
  }
  FStep = 1;
  FDone = FProgressRect.Right - FProgressRect.Left >= FFullWidth;
  FStartTime = qel_NowTime;
}

void TMorv_TimeBar::Update() {
  FElapsed = qel_NowTime - FStartTime;
  if (FProgressRect.Right - FProgressRect.Left < FFullWidth) {
    const int32_t full = FProgressRect.Left + FFullWidth;
    if (FDuration <= 0) {
      FProgressRect.Right = full;
    } else {
      FStep = static_cast<int32_t>(FElapsed * FRate / 2000.0);
      FProgressRect.Right = std::min(FProgressStartRight + FStep, full);
    }
    // The whole step since the start is added to the white remainder on
    // every update, so it runs ahead of the progress edge (and is gone
    // before the bar is full).
    FRestRect.Left += FDuration <= 0 ? FFullWidth : FStep;
    if (FRestRect.Left > FRestRect.Right) FRestRect.Right = FRestRect.Left;
  }
  FDone = FProgressRect.Right - FProgressRect.Left == FFullWidth;
}

void TMorv_TimeBar::Draw() {
  if (FStyle != 2) Update();
  plat::Surface* s = qel_BackSurface;
  if (s && (FStyle == 1 || FStyle == 2)) s->FillRect(FFrameRect, FFrameColour);
  if (s && FStyle <= 2) {
    s->FillRect(FProgressRect, FProgressColour);
    s->FillRect(FRestRect, 0xFFFF);
  }
  if (FStyle == 3) {
    DrawUiPic(FPicture2, FFrameRect.Left, FFrameRect.Top, true);
    if (!FProgressRect.IsEmpty()) DrawUiPicRect(FPicture1, FFrameRect.Left + 6, FFrameRect.Top + 3, FProgressRect, true);
  } else if (FStyle == 4 && !FProgressRect.IsEmpty()) {
    DrawUiPicRect(FPicture1, FFrameRect.Left, FFrameRect.Top + 442, FProgressRect, true);
  }
}
