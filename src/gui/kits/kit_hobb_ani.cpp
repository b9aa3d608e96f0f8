#include "gui/kits/kit_hobb_ani.h"

#include "foundation/util/frame_clock.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_back_surface.h"

THobb_Ani::THobb_Ani(Tqel_MrgFile& archive, const std::string& entry, int32_t columns, int32_t rows)
    : Sheet(LoadPalettePicture(archive, entry)), Columns(columns), Rows(rows), Mode(1), Source(1) {
  // A sheet without columns or rows has no cells: its cell stays empty.
  FrameWidth = columns > 0 ? Sheet->FWidth / columns : 0;
  FrameHeight = rows > 0 ? Sheet->FHeight / rows : 0;
  FrameRect = plat::TRect{0, 0, FrameWidth, FrameHeight};
}

THobb_Ani::THobb_Ani(int32_t picture, int32_t frameWidth, int32_t frameHeight, int32_t columns,
                     int32_t rows)
    : SheetPicture(picture),
      Columns(columns),
      Rows(rows),
      FrameRect{0, 0, frameWidth, frameHeight},
      FrameWidth(frameWidth),
      FrameHeight(frameHeight),
      Mode(0),
      Source(2) {}

THobb_Ani::~THobb_Ani() {
  Running = false;
}

void THobb_Ani::Start(int32_t x, int32_t y, uint32_t interval, uint32_t duration) {
  Running = true;
  Interval = interval;
  Duration = duration;
  X = x;
  Y = y;
  StartTick = qel_NowTime;
  LastFrameTick = 0;  // the first Animate steps at once
  FrameCounter = 0;
}

void THobb_Ani::Animate() {
  if (!Running) return;
  Step();
  Draw();
}

void THobb_Ani::Step() {
  if (!Running) return;
  const int64_t cells = static_cast<int64_t>(Columns) * Rows;
  if (qel_NowTime - LastFrameTick > Interval && cells > 0 && Columns > 0) {
    LastFrameTick = qel_NowTime;
    if (FrameCounter >= cells) FrameCounter = static_cast<int32_t>(FrameCounter % cells);
    const int32_t row = FrameCounter / Columns, column = FrameCounter % Columns;
    FrameRect = plat::TRect{column * FrameWidth, row * FrameHeight, (column + 1) * FrameWidth,
                            (row + 1) * FrameHeight};
    ++FrameCounter;
  }
  switch (static_cast<THobbAniMode>(Mode)) {
    case THobbAniMode::Once:
      if (FrameCounter == Columns - 1) {
        Running = false;
        if (OnEnd) OnEnd();
      }
      break;
    case THobbAniMode::Timed:
      if (Duration != 0 && qel_NowTime - StartTick > Duration) {
        Running = false;
        if (OnEnd) OnEnd();
      }
      break;
    case THobbAniMode::Rising:
      Y -= 3;
      if (Y < RiseEndY) Running = false;
      // Every call: owners take it as a step notice and test Running.
      if (OnEnd) OnEnd();
      break;
    default:
      break;
  }
}

void THobb_Ani::Draw() {
  if (Source == 1 && Sheet)
    DrawSourceRect(qel_FrameBuffer, X, Y, *Sheet, FrameRect, Keying::On);
  else if (Source == 2)
    DrawUiPicRect(SheetPicture, X, Y, FrameRect, true);
}
