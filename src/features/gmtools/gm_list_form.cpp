#include "features/gmtools/gm_list_form.h"

#include <algorithm>

#include "features/gmtools/gm_form.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

TLorn_LockForm* Lorn_LockForm = nullptr;
TLorn_ShowAtrForm* Lorn_ShowAtrForm = nullptr;

namespace {

constexpr int32_t kWidth = 280, kHeight = 368;
constexpr int32_t kThumbMin = 78, kThumbMax = kHeight - 50;

Tqel_Button* PictureButton(Tqel_Button* b, const char* pic, int32_t x, int32_t y, int32_t w,
                           int32_t h) {
  b->SetBounds(x, y, w, h);
  b->Picture = UiPicIndex(pic);
  b->SetVisible(true);
  b->SetEnabled(true);
  return b;
}

}  // namespace

TLorn_GMListForm::TLorn_GMListForm(int32_t closeX, int32_t thumbSpan) : FThumbSpan(thumbSpan) {
  SetBounds(300, 64, kWidth, kHeight);
  SetBorderWidth(8);
  Picture = UiPicIndex("add015");
  FTrackPic = UiPicIndex("scr004");
  FCloseButton = PictureButton(new Tqel_Button(this), "cls002", closeX, 5, 16, 16);
  FCloseButton->OnPress = [this] { Close(); };
  FUpButton = PictureButton(new Tqel_Button(this), "scr007", 230, 60, 12, 12);
  FUpButton->OnPress = [this] { ScrollUp(); };
  FDownButton = PictureButton(new Tqel_Button(this), "scr008", 230, kHeight - 32, 12, 12);
  FDownButton->OnPress = [this] { ScrollDown(); };
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(231, kThumbMin, 10, 10);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbMin);
  FThumb->SetMaxPos(kThumbMax);
  FThumb->SetVisible(true);
  FThumb->SetEnabled(true);
  FThumb->OnMove = [this] { ThumbMoved(); };
  UseFrameSet2();
  SetVisible(false);
}

TLorn_GMListForm::~TLorn_GMListForm() = default;

void TLorn_GMListForm::Text(int32_t x, int32_t y, uint16_t colour, int32_t back, int32_t wrap,
                            int32_t lineHeight, const std::string& gbk) {
  if (!qel_BackSurface) return;
  if (back >= 0)
    qel_BackSurface->FillRect(plat::Rect(x, y, x + 214, y + 16), static_cast<uint16_t>(back));
  if (qel_Chinese)
    qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, lineHeight, gbk, *qel_BackSurface, true);
}

void TLorn_GMListForm::Open() {
  FRowCount = static_cast<int32_t>(FRows.size());
  FThumbStep = FRowCount > kRows ? FThumbSpan / (FRowCount - kRows) : FThumbSpan;
  FFirstRow = std::clamp(FFirstRow, 0, std::max(FRowCount - kRows, 0));
  FVisibleRows = FRowCount < FFirstRow + kRows ? FRowCount - FFirstRow : kRows;
  if (FSelectedRow >= FRowCount) FSelectedRow = -1;
  PlaceThumb();
  SetVisible(true);
  if (!qel_MenuHandler) return;
  qel_MenuHandler->UnqueueHide(this);
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TLorn_GMListForm::Close() {
  if (FClosing) return;
  FClosing = true;
  Forget();
  SetVisible(false);
  // Without a window manager nobody holds the window: its owner frees it.
  DropWindow(this);
}

void TLorn_GMListForm::RowClicked(int32_t entry) {
  FSelectedRow = entry;
}

int32_t TLorn_GMListForm::RowAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t top = Top + kRowTop + kRowStep * i;
    if (x >= Left + 10 && x < Left + 224 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void TLorn_GMListForm::PlaceThumb() {
  const int32_t top = FRowCount > kRows
                          ? kThumbMin + (kThumbMax - kThumbMin) * FFirstRow / (FRowCount - kRows)
                          : kThumbMin;
  FThumb->SetBounds(FThumb->Left, top, FThumb->Width, FThumb->Height);
}

void TLorn_GMListForm::ScrollUp() {
  if (FFirstRow >= 1) --FFirstRow;
  PlaceThumb();
}

void TLorn_GMListForm::ScrollDown() {
  if (FFirstRow < FRowCount - kRows) ++FFirstRow;
  PlaceThumb();
}

void TLorn_GMListForm::ThumbMoved() {
  if (FRowCount <= kRows) return;
  FFirstRow = std::clamp((FThumb->Top - kThumbMin) * (FRowCount - kRows) / (kThumbMax - kThumbMin),
                         0, FRowCount - kRows);
}

void TLorn_GMListForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawUiPicRect(FTrackPic, Left + 239, Top + 85, plat::Rect(0, 0, 10, 40), true);
  DrawUiPicRect(FTrackPic, Left + 239, Top + 125, plat::Rect(0, 100, 10, 296), true);
  PaintHeader();
}

void TLorn_GMListForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t e = FFirstRow + i;
    if (e < 0 || e >= static_cast<int32_t>(FRows.size())) continue;
    const int32_t y = Top + kRowTop + kRowStep * i;
    const std::string& row = FRows[static_cast<size_t>(e)];
    if (i == hovered)
      Text(Left + 10, y, 0xFFE0, 0xF800, 300, 20, row);
    else if (e == FSelectedRow)
      Text(Left + 10, y, 0xFFE0, -1, 300, 20, row);
    else
      Text(Left + 10, y, 0xFFFF, -1, 300, 20, row);
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void TLorn_GMListForm::MouseDown(TShiftState shift, int32_t x, int32_t y) {
  const int32_t row = RowAt(x, y);
  if (row < 0) return Tqel_Form::MouseDown(shift, x, y);
  RowClicked(FFirstRow + row);
}

// ------------------------------------------------------------ the lists

TLorn_LockForm::TLorn_LockForm() : TLorn_GMListForm(253, 222) {
  Lorn_LockForm = this;
}

TLorn_LockForm::~TLorn_LockForm() {
  if (Lorn_LockForm == this) Lorn_LockForm = nullptr;
}

void TLorn_LockForm::PaintHeader() {
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawText(Left + 15, Top + 15, 0, 0x07FF, 0, 300, 16,
                          plat::Utf8ToGbk("玩家ID    被锁原因    剩余时间"), *qel_BackSurface, true);
}

void TLorn_LockForm::Forget() {
  if (Lorn_LockForm == this) Lorn_LockForm = nullptr;
}

void TLorn_ShowAtrForm::Forget() {
  if (Lorn_ShowAtrForm == this) Lorn_ShowAtrForm = nullptr;
}

TLorn_ShowAtrForm::TLorn_ShowAtrForm() : TLorn_GMListForm(253, 222) {
  Lorn_ShowAtrForm = this;
}

TLorn_ShowAtrForm::~TLorn_ShowAtrForm() {
  if (Lorn_ShowAtrForm == this) Lorn_ShowAtrForm = nullptr;
}

void TLorn_ShowAtrForm::RowClicked(int32_t entry) {
  PickRow(entry);
}

void TLorn_ShowAtrForm::PickRow(int32_t entry) {
  // The picked player is a character on the own map by rank, whatever the
  // sheet shows; without the command window there is no one to tell, and
  // the click does nothing at all.
  if (!Lorn_GMForm) return;
  FSelectedRow = entry;
  const std::vector<int32_t> ids = SameMapRoleIds();
  if (entry >= 0 && entry < static_cast<int32_t>(ids.size()))
    Lorn_GMForm->FPickedId = ids[static_cast<size_t>(entry)];
  OpenGmPicker();
}

std::vector<int32_t> SameMapRoleIds() {
  std::vector<int32_t> ids;
  if (!qel_Mans || !qel_Mans->MyRole) return ids;
  const uint16_t map = qel_Mans->MyRole->NowMap;
  ids.push_back(qel_Mans->MyRole->FRoleID);
  for (int i = 0; i < qel_Mans->FManCount; ++i) {
    const Tqel_Man* m = qel_Mans->GetMan(i);
    if (!m || m == qel_Mans->MyRole || m->NowMap != map) continue;
    ids.push_back(m->FRoleID);
  }
  return ids;
}

namespace {

template <class T>
T& Fresh(T*& global) {
  if (!global) {
    global = new T();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(global);
  }
  global->FRows.clear();
  return *global;
}

}  // namespace

TLorn_LockForm& FreshLockForm() {
  return Fresh(Lorn_LockForm);
}

TLorn_ShowAtrForm& FreshShowAtrForm() {
  return Fresh(Lorn_ShowAtrForm);
}
