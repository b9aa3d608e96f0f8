#include "windows/dialogs/morv_scroll_form.h"

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"

TMorv_ScrollForm::TMorv_ScrollForm() {
  SetBorderWidth(8);
  UseFrameSet2();
  FCloseButton = new Tqel_Button(this);
  FCloseButton->Picture = UiPicIndex("cls002");
  FCloseButton->SetTag(9);
  FCloseButton->OnPress = [this] { CloseWindow(); };
  FUpButton = new Tqel_Button(this);
  FUpButton->OnPress = [this] { LineUp(); };
  FDownButton = new Tqel_Button(this);
  FDownButton->OnPress = [this] { LineDown(); };
  FThumb = new Tqel_ScrollButton(this);
  FThumb->Direction = 1;
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
  for (Tqel_GrBasic* c : {static_cast<Tqel_GrBasic*>(FCloseButton),
                          static_cast<Tqel_GrBasic*>(FUpButton),
                          static_cast<Tqel_GrBasic*>(FDownButton),
                          static_cast<Tqel_GrBasic*>(FThumb)}) {
    c->SetEnabled(true);
    c->SetVisible(true);
  }
}

void TMorv_ScrollForm::SetThumbRange(int32_t lowest, int32_t highest) {
  FThumbLowest = lowest;
  FThumbHighest = highest;
  FThumb->SetMinPos(lowest);
  FThumb->SetMaxPos(highest);
}

void TMorv_ScrollForm::LineUp() {
  if (FFirstRow < 1) return;
  --FFirstRow;
  PlaceThumb();
}

void TMorv_ScrollForm::LineDown() {
  if (FFirstRow >= FRowCount - FVisibleRows) return;
  ++FFirstRow;
  PlaceThumb();
}

void TMorv_ScrollForm::ThumbMoved() {
  if (FVisibleRows >= FRowCount || FThumbHighest <= FThumbLowest) return;
  FFirstRow = (FRowCount - FVisibleRows) * (FThumb->Top - FThumbLowest) /
              (FThumbHighest - FThumbLowest);
}

void TMorv_ScrollForm::PlaceThumb() {
  if (FVisibleRows >= FRowCount) {
    FThumb->Top = FThumbLowest;
    return;
  }
  FThumb->Top =
      FThumbLowest + (FThumbHighest - FThumbLowest) * FFirstRow / (FRowCount - FVisibleRows);
}
