#include "gui/widgets/morv_scroll_bar.h"

#include <algorithm>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"

namespace {

// Picture 0 counts as none for the track and its highlight.
bool HasTrackPic(int32_t pic) {
  return pic > 0;
}

}  // namespace

TMorv_ScrollBar::TMorv_ScrollBar(Tqel_GrBasic* window) : Tqel_GrBasic(nullptr) {
  Tqel_GrBasic* owner = window ? window : this;
  FUpButton = new Tqel_Button(owner);
  FDownButton = new Tqel_Button(owner);
  FThumb = new Tqel_ScrollButton(owner);
  Enabled = true;
  TrackPic = UiPicIndex("cwugon21");
  BackgroundPic = UiPicIndex("vscrBG");
  // The bar's height is still 0, so the down button and the thumb's lowest
  // point sit above the window until the owner sets the bounds.
  FUpButton->SetBounds(230, 60, 15, 15);
  FUpButton->Picture = UiPicIndex("cwugon22");
  FDownButton->SetBounds(230, 0, 15, 15);
  FDownButton->Top = Height - 32;
  FDownButton->Picture = UiPicIndex("cwugon23");
  FThumb->SetBounds(231, 78, 13, 13);
  FThumb->Picture = UiPicIndex("cwugon24");
  FThumb->Direction = 1;
  FThumb->MinPos = 78;
  FThumb->MaxPos = Height - 50;
  FThumb->Visible = true;
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { SyncThumb(); };
  FUpButton->OnPress = [this] { StepUp(); };
  FDownButton->OnPress = [this] { StepDown(); };
  if (window) window->AddChild(this);
}

void TMorv_ScrollBar::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Tqel_GrBasic::SetBounds(left, top, width, height);
  FUpButton->SetLeft(left);
  FUpButton->SetTop(top);
  FDownButton->SetLeft(left);
  FDownButton->SetTop(SatAdd(top, height, -static_cast<int64_t>(FDownButton->Height)));
  Layout();
}

void TMorv_ScrollBar::SetUpButtonBounds(int16_t left, int16_t top, int16_t width, int16_t height) {
  FUpButton->SetBounds(left, top, width, height);
  Layout();
}

void TMorv_ScrollBar::SetDownButtonBounds(int16_t left, int16_t top, int16_t width,
                                          int16_t height) {
  FDownButton->SetBounds(left, top, width, height);
  Layout();
}

void TMorv_ScrollBar::SetThumbBounds(int16_t left, int16_t top, int16_t width, int16_t height) {
  FThumb->SetBounds(left, top, width, height);
}

void TMorv_ScrollBar::Layout() {
  const Tqel_Button& up = *FUpButton;
  const Tqel_Button& down = *FDownButton;
  const int32_t trackTop = SatAdd(up.Top, up.Height);
  FThumb->Left = up.Left;
  FThumb->Top = SatAdd(trackTop, 3);
  FThumb->MinPos = FThumb->Top;
  const int32_t length = SatAdd(down.Top, -static_cast<int64_t>(trackTop), -4);
  TrackLength = static_cast<uint16_t>(length);
  FThumb->MaxPos = SatAdd(trackTop, length, 2 - static_cast<int64_t>(FThumb->Height));
  // A track longer than 20 rows and shorter than its picture keeps the top
  // of the picture and its last 20 rows; a longer one keeps the top 20 rows
  // short of the picture and more of its bottom.
  const int32_t p = TrackPicHeight;
  if (length > 20 && length < p) {
    TopSliceHeight = static_cast<uint16_t>(length - 20);
    BottomSliceStart = static_cast<uint16_t>(p - 20);
  } else {
    TopSliceHeight = static_cast<uint16_t>(std::max(p - 20, 0));
    BottomSliceStart = static_cast<uint16_t>(std::clamp(2 * p - 20 - length, 0, 0xFFFF));
  }
  TrackX = up.Left;
  TrackY = SatAdd(trackTop, 2);
  // An item height of 0 or a track shorter than one item still shows one
  // row, so the owner never divides by zero rows.
  VisibleRows = std::max<int32_t>(1, length / std::max<int32_t>(1, ItemHeight));
  SetItemCount(0);
}

void TMorv_ScrollBar::SetItemCount(int32_t count) {
  ItemCount = count;
  ShownRows = count < Position + VisibleRows && VisibleRows >= count ? count : VisibleRows;
  if (count >= 0 && count <= 10)
    RepeatInterval = 200;
  else if (count >= 11 && count <= 20)
    RepeatInterval = 150;
  else if (count >= 21 && count <= 30)
    RepeatInterval = 100;
  else
    RepeatInterval = 60;
}

void TMorv_ScrollBar::ScrollToTop() {
  Position = 0;
  FThumb->Top = SatAdd(FUpButton->Top, FUpButton->Height, 3);
}

void TMorv_ScrollBar::ScrollToEnd() {
  if (VisibleRows >= ItemCount) return;
  Position = 0;
  FThumb->Top = FThumb->MinPos;
  // Each step moves the thumb towards its lowest point, which it reaches at
  // the last position; the bound only guards against a broken layout.
  for (int64_t guard = 0; FThumb->Top < FThumb->MaxPos && guard <= ItemCount; ++guard) {
    StepDown();
    SyncThumb();
  }
}

void TMorv_ScrollBar::StepUp() {
  if (Position < 1) return;
  --Position;
  SyncThumb();
}

void TMorv_ScrollBar::StepDown() {
  if (Position >= static_cast<int64_t>(ItemCount) - VisibleRows) return;
  ++Position;
  SyncThumb();
}

void TMorv_ScrollBar::SyncThumb() {
  if (VisibleRows >= ItemCount) {
    FThumb->Top = FThumb->MinPos;
    return;
  }
  const int64_t range = static_cast<int64_t>(FThumb->MaxPos) - FThumb->MinPos;
  const int64_t span = static_cast<int64_t>(ItemCount) - VisibleRows;
  FThumb->Top = SatAdd(FThumb->MinPos, range * Position / span);
}

void TMorv_ScrollBar::ThumbMoved() {
  if (VisibleRows >= ItemCount) return;
  const int64_t range = static_cast<int64_t>(FThumb->MaxPos) - FThumb->MinPos;
  if (range == 0) return;
  const int64_t span = static_cast<int64_t>(ItemCount) - VisibleRows;
  const int64_t p = span * (static_cast<int64_t>(FThumb->Top) - FThumb->MinPos) / range;
  Position = static_cast<int32_t>(std::clamp<int64_t>(p, INT32_MIN, INT32_MAX));
}

void TMorv_ScrollBar::SetUpButtonPic(const std::string& name) {
  FUpButton->Picture = UiPicIndex(name);
}
void TMorv_ScrollBar::SetDownButtonPic(const std::string& name) {
  FDownButton->Picture = UiPicIndex(name);
}
void TMorv_ScrollBar::SetThumbPic(const std::string& name) {
  FThumb->Picture = UiPicIndex(name);
}
void TMorv_ScrollBar::SetTrackPic(const std::string& name) {
  TrackPic = UiPicIndex(name);
}
void TMorv_ScrollBar::SetBackgroundPic(const std::string& name) {
  BackgroundPic = UiPicIndex(name);
}

void TMorv_ScrollBar::SetVisibleAll(bool visible) {
  FUpButton->SetVisible(visible);
  FDownButton->SetVisible(visible);
  FThumb->SetVisible(visible);
  SetVisible(visible);
}

void TMorv_ScrollBar::Paint() {
  if (!Visible || !HasTrackPic(TrackPic)) return;
  const TPoint o = ParentOrigin();
  const int32_t x = SatAdd(o.X, TrackX), y = SatAdd(o.Y, TrackY);
  DrawUiPicRect(TrackPic, x, y, plat::Rect(0, 0, TrackWidth, TopSliceHeight), true);
  DrawUiPicRect(TrackPic, x, SatAdd(y, TopSliceHeight),
                plat::Rect(0, BottomSliceStart, TrackWidth, TrackPicHeight), true);
}

TRect TMorv_ScrollBar::AreaAbove(int32_t gap) const {
  return TRect{TrackX, TrackY, SatAdd(TrackX, TrackWidth), SatAdd(FThumb->Top, -gap)};
}

TRect TMorv_ScrollBar::AreaBelow(int32_t gap) const {
  return TRect{TrackX, SatAdd(FThumb->Top, FThumb->Height, gap), SatAdd(TrackX, TrackWidth),
               SatAdd(TrackY, TrackLength)};
}

void TMorv_ScrollBar::MouseDown(TShiftState, int32_t x, int32_t y) {
  const TPoint o = ParentOrigin();
  const int32_t px = SatAdd(x, -static_cast<int64_t>(o.X));
  const int32_t py = SatAdd(y, -static_cast<int64_t>(o.Y));
  if (AreaAbove(0).Contains(px, py)) {
    StepUp();
    UpHeld = true;
    LastRepeatTime = qel_NowTime;
  } else if (AreaBelow(0).Contains(px, py)) {
    StepDown();
    DownHeld = true;
    LastRepeatTime = qel_NowTime;
  } else {
    UpHeld = false;
    DownHeld = false;
  }
}

void TMorv_ScrollBar::MouseUp(TShiftState, int32_t, int32_t) {
  UpHeld = false;
  DownHeld = false;
}

void TMorv_ScrollBar::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const TPoint o = ParentOrigin();
  const Tqel_Button& up = *FUpButton;
  const bool highlight = HasTrackPic(BackgroundPic) && VisibleRows < ItemCount;
  // The repeat runs from painting: a step on the first frame after the
  // interval has passed.
  if (UpHeld) {
    if (qel_NowTime - LastRepeatTime > RepeatInterval) {
      StepUp();
      LastRepeatTime = qel_NowTime;
    }
    if (highlight) {
      const int32_t rows = SatAdd(FThumb->Top, -static_cast<int64_t>(up.Top), -up.Height);
      DrawUiPicRect(BackgroundPic, SatAdd(o.X, Left), SatAdd(o.Y, TrackY),
                    plat::Rect(0, 0, TrackWidth, std::max(rows, 0)), true);
    }
  }
  if (DownHeld) {
    if (qel_NowTime - LastRepeatTime > RepeatInterval) {
      StepDown();
      LastRepeatTime = qel_NowTime;
    }
    if (highlight) {
      // The picture's bottom meets the bottom of the track.
      const int32_t first = SatAdd(FThumb->Top, -static_cast<int64_t>(up.Top),
                                   -4 + static_cast<int64_t>(BackgroundPicHeight) - TrackLength);
      // Rows before the picture's first are not drawn; the rest keep their
      // place.
      const int32_t skipped = first < 0 ? -first : 0;
      DrawUiPicRect(BackgroundPic, SatAdd(o.X, Left),
                    SatAdd(o.Y, FThumb->Top, static_cast<int64_t>(FThumb->Height) - 1 + skipped),
                    plat::Rect(0, first + skipped, TrackWidth, BackgroundPicHeight), true);
    }
  }
  const int32_t mx = SatAdd(handler.MouseX, -static_cast<int64_t>(o.X));
  const int32_t my = SatAdd(handler.MouseY, -static_cast<int64_t>(o.Y));
  if (AreaAbove(2).Contains(mx, my) || AreaBelow(2).Contains(mx, my)) handler.Hovered = this;
}
