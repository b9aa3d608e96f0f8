#include "windows/dialogs/valent_note_pop.h"

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "platform/surface.h"

namespace {

constexpr int32_t kNoteTextLeft = 20, kNoteTextColour = 31, kNoteLineHeight = 15;
constexpr uint8_t kNoteTextStyle = 1;

}  // namespace

TValentNotePop::TValentNotePop() {
  SetBounds(0, 0, 254, 300);
  Picture = UiPicIndex("add007");
  SetVisible(false);
}

void TValentNotePop::BuildScrollControls() {
  BuildEdgeScrollControls();
  ClickTag = -1;
}

void TValentNotePop::ClearDetail() {
  FDetailLines.clear();
  SetItemCount(0);
  SyncThumb();
}

void TValentNotePop::ShowDetail() {
  SetItemCount(static_cast<int32_t>(FDetailLines.size()));
  SyncThumb();
  ShowAt(kShowLeft, kShowTop);
  SetVisible(true);
}

void TValentNotePop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  DrawUiPic(Picture, Left, Top, false);
  // The track in two pieces: its head under the up button, and from 100
  // down to the foot of the pop-up.
  DrawUiPicRect(BackgroundPic, Left + Width - 16, Top + 100, plat::Rect(0, 0, 15, Height - 49),
                true);
  DrawUiPicRect(BackgroundPic, Left + Width - 16, Top + 15, plat::Rect(0, 0, 15, 190), true);
  if (qel_Chinese && qel_BackSurface)
    for (int32_t r = FirstRow; r < ShownRows; ++r) {
      // The count is the caller's; a line it did not add is not drawn.
      const int64_t n = static_cast<int64_t>(r) + TopIndex;
      if (n < 0 || n >= static_cast<int64_t>(FDetailLines.size())) break;
      qel_Chinese->DrawText(Left + kNoteTextLeft, Top + kRowPitch * r + kFirstRowTop,
                            kNoteTextStyle, kNoteTextColour, 0, Width - kNoteTextLeft,
                            kNoteLineHeight, FDetailLines[static_cast<size_t>(n)], *qel_BackSurface,
                            true);
    }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}
