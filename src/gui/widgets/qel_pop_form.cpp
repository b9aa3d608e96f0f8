#include "gui/widgets/qel_pop_form.h"

#include <algorithm>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"

namespace {

void Place(Tqel_GrBasic& popup, int32_t x, int32_t y) {
  if (x == 0 || y == 0) return;
  popup.SetLeft(x);
  popup.SetTop(y);
}

// Height / 20 to the nearest whole number, halves to the even neighbour.
int32_t RowsOfHeight(int32_t height) {
  const int32_t q = height / 20, r = height % 20;
  if (r * 2 > 20 || (r * 2 == 20 && (q & 1))) return q + 1;
  return q;
}

}  // namespace

void ShowPopupAt(Tqel_GrBasic* popup, int32_t x, int32_t y) {
  if (!popup) return;
  Place(*popup, x, y);
  if (qel_MenuHandler) qel_MenuHandler->SetPopup(popup);
}

void TMorv_PopForm::ShowAt(int32_t x, int32_t y) {
  Place(*this, x, y);
  if (qel_MenuHandler) qel_MenuHandler->SetScrollPopup(this);
}

void TMorv_PopForm::BuildScrollControls() {
  FirstRow = 0;
  ShownRows = 0;
  TopIndex = 0;
  SelectedRow = -1;
  BackgroundPic = UiPicIndex("ash011");

  // Built again (a pop-up resized by its feature), the old parts go first.
  delete UpButton;
  delete DownButton;
  delete Thumb;

  UpButton = new Tqel_Button(this);
  UpButton->SetBounds(Width - 18, 4, 15, 15);
  UpButton->Picture = UiPicIndex("npg001");
  UpButton->OnPress = [this] { ScrollUp(); };

  DownButton = new Tqel_Button(this);
  DownButton->SetBounds(Width - 18, Height - 19, 15, 15);
  DownButton->Picture = UiPicIndex("npg002");
  DownButton->OnPress = [this] { ScrollDown(); };

  Thumb = new Tqel_ScrollButton(this);
  Thumb->SetBounds(Width - 15, 20, 10, 10);
  Thumb->Picture = UiPicIndex("scr005");
  Thumb->Direction = 1;
  Thumb->SetMinPos(20);
  Thumb->SetMaxPos(Height - 31);
  Thumb->OnMove = [this] { ThumbMoved(); };
  Thumb->OnRelease = [this] { SyncThumb(); };

  // A pop-up too low for one row shows none rather than wrapping the count.
  VisibleRows = static_cast<uint8_t>(std::clamp(RowsOfHeight(Height) - 2, 0, 255));
  ClickTag = 0;
}

void TMorv_PopForm::BuildEdgeScrollControls() {
  TMorv_PopForm::BuildScrollControls();
  BackgroundPic = UiPicIndex("cwugon21");
  UpButton->SetBounds(Width - 16, 2, 15, 15);
  UpButton->Picture = UiPicIndex("cwugon22");
  DownButton->SetBounds(Width - 16, Height - 17, 15, 15);
  DownButton->Picture = UiPicIndex("cwugon23");
  Thumb->SetBounds(Width - 15, 20, 13, 13);
  Thumb->Picture = UiPicIndex("cwugon24");
}

void TMorv_PopForm::SetItemCount(int32_t n) {
  TopIndex = 0;
  ItemCount = n;
  ShownRows = std::min<int32_t>(n, VisibleRows);
}

void TMorv_PopForm::ScrollUp() {
  if (TopIndex < 1) return;
  --TopIndex;
  SyncThumb();
}

void TMorv_PopForm::ScrollDown() {
  if (TopIndex >= ItemCount - VisibleRows) return;
  ++TopIndex;
  SyncThumb();
}

void TMorv_PopForm::ThumbMoved() {
  if (!Thumb || VisibleRows >= ItemCount) return;
  const int64_t span = static_cast<int64_t>(Thumb->MaxPos) - Thumb->MinPos;
  if (span <= 0) return;
  TopIndex = static_cast<int32_t>(static_cast<int64_t>(ItemCount - VisibleRows) *
                                  (Thumb->Top - Thumb->MinPos) / span);
}

void TMorv_PopForm::SyncThumb() {
  if (!Thumb) return;
  if (VisibleRows >= ItemCount) {
    Thumb->Top = Thumb->MinPos;
    return;
  }
  const int64_t span = static_cast<int64_t>(Thumb->MaxPos) - Thumb->MinPos;
  Thumb->Top = static_cast<int32_t>(Thumb->MinPos + span * TopIndex / (ItemCount - VisibleRows));
}
