#include "gui/kits/kit_hobb_scroll.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_common.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_scroll_bar.h"

namespace {

// The track picture's size: its last ten rows close the track.
constexpr int32_t kTrackPicRows = 296;
constexpr int32_t kTrackEndRows = 10;

}  // namespace

THobb_Scroll::THobb_Scroll(Tqel_Form* owner, uint8_t thumbDirection) : Owner(owner) {
  UpButton = new Tqel_Button(owner);
  DownButton = new Tqel_Button(owner);
  Thumb = new Tqel_ScrollButton(owner);
  UpButton->Visible = DownButton->Visible = Thumb->Visible = true;
  UpButton->OnPress = [this] { ScrollUp(); };
  DownButton->OnPress = [this] { ScrollDown(); };
  Thumb->Direction = thumbDirection;
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { SyncThumb(); };
}

void THobb_Scroll::SetPosition(int32_t p) {
  if (p < 0 || p > Max || p == Position) return;
  First = p * PageSize;
  Last = First + PageSize - 1;
  Position = p;
}

void THobb_Scroll::ScrollUp() {
  if (Position <= 0) return;
  SetPosition(Position - 1);
  SyncThumb();
}

void THobb_Scroll::ScrollDown() {
  if (Position >= Max) return;
  SetPosition(Position + 1);
  SyncThumb();
}

void THobb_Scroll::SetPageSize(int32_t n) {
  PageSize = n;
  First = 0;
  Last = n - 1;
}

void THobb_Scroll::SetMax(int32_t value) {
  Max = value;
  SyncThumb();
}

void THobb_Scroll::ThumbMoved() {
  const int32_t old = Position;
  const int64_t range = static_cast<int64_t>(Thumb->MaxPos) - Thumb->MinPos;
  // A thumb without a range gives no position.
  if (range <= 0) return;
  // The thumb at the very end gives Max + 1, which SetPosition refuses: the
  // position stays where the last step left it.
  const int64_t p =
      (static_cast<int64_t>(Thumb->Top) - Thumb->MinPos) * (static_cast<int64_t>(Max) + 1) / range;
  if (p >= INT32_MIN && p <= INT32_MAX) SetPosition(static_cast<int32_t>(p));
  if (Position != old && OnChange) OnChange();
}

void THobb_Scroll::SyncThumb() {
  if (Max == 0) {
    Thumb->Top = Thumb->MinPos;
    return;
  }
  Thumb->Top = static_cast<int32_t>(
      Thumb->MinPos + (static_cast<int64_t>(Thumb->MaxPos) - Thumb->MinPos) * Position / Max);
  if (OnChange) OnChange();
}

void THobb_Scroll::SetTrackArea(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!Owner) return;
  TrackX = static_cast<uint16_t>(Owner->Left + x);
  TrackY = static_cast<uint16_t>(Owner->Top + y);
  TrackWidth = static_cast<uint16_t>(width);
  TrackHeight = static_cast<uint16_t>(height);
}

void THobb_Scroll::Layout(int32_t x, int32_t y, int32_t w, int32_t h) {
  TrackPicture = KitPic("scr004");
  SetTrackArea(x + 1, y + 16, w, h - 31);
  UpButton->SetBounds(x, y + 1, 12, 12);
  UpButton->Picture = KitPic("scr007");
  DownButton->SetBounds(x, y + h - 12, 12, 12);
  DownButton->Picture = KitPic("scr008");
  Thumb->SetBounds(x + 1, y - 28, 10, 10);
  Thumb->Picture = KitPic("scr005");
  Thumb->SetMinPos(y + 15);
  Thumb->SetMaxPos(y + h - 22);
  TrackEndDrawn = true;
}

void THobb_Scroll::Draw() {
  if (TrackPicture == -1) return;
  DrawUiPicRect(TrackPicture, TrackX, TrackY, plat::Rect(0, 0, TrackWidth, TrackHeight), true);
  if (!TrackEndDrawn) return;
  if (TrackHeight < kTrackPicRows - kTrackEndRows)
    DrawUiPicRect(TrackPicture, TrackX, TrackY + TrackHeight - kTrackEndRows,
                  plat::Rect(0, kTrackPicRows - kTrackEndRows, 10, kTrackPicRows), true);
  else
    DrawUiPicRect(TrackPicture, TrackX, TrackY + TrackHeight - (kTrackPicRows - kTrackEndRows),
                  plat::Rect(0, kTrackEndRows, 10, kTrackPicRows), true);
}

void THobb_Scroll2::RowRange() {
  First = Position;
  Last = std::min(Position + PageSize - 1, Max + PageSize - 1);
}

void THobb_Scroll2::ThumbMoved() {
  THobb_Scroll::ThumbMoved();
  RowRange();
}

void THobb_Scroll2::SyncThumb() {
  THobb_Scroll::SyncThumb();
  RowRange();
}
