#include "features/housing/home_lists.h"

#include <utility>

#include "features/housing/quov_home_handle.h"
#include "foundation/tables/game_tables.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/hud/small_buttons.h"

Tquov_PermitFriListForm* qel_PermitFriListForm = nullptr;
Tquov_Game_BoardForm* qel_GameBoardForm = nullptr;

namespace {

constexpr uint16_t kListCyan = 0x07FF, kListYellow = 0xFFE0, kListWhite = 0xFFFF;
constexpr uint16_t kBoardBlue = 0x001F, kBoardRed = 0xF800;

void ListText(int32_t x, int32_t y, uint16_t colour, int32_t wrap, int32_t line,
              const std::string& gbk) {
  if (qel_Chinese && qel_BackSurface && !gbk.empty())
    qel_Chinese->DrawText(x, y, 0, colour, 0, wrap, line, gbk, *qel_BackSurface, true);
}

Tqel_Button* ListButton(Tqel_Form* parent, const char* picture, const char* simplified, int32_t x,
                        int32_t y, int32_t w, int32_t h, TNotifyEvent press) {
  auto* b = new Tqel_Button(parent);
  b->SetBounds(x, y, w, h);
  b->Picture = simplified ? ScriptPicIndex(picture, simplified) : UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

}  // namespace

int BoardGameOfRow(int k) {
  if (k >= 1 && k <= 9) return k;
  if (k >= 10 && k <= 15) return k + 1;
  if (k >= 16 && k <= 30) return k + 2;
  return 0;
}

// --- the shared list

THomeListForm::THomeListForm() {
  SetBorderWidth(8);
  UseFrameSet2();
}

void THomeListForm::AddScrollButtons() {
  ListButton(this, "scr007", nullptr, 230, 60, 12, 12, [this] { RowUp(); });
  ListButton(this, "scr008", nullptr, 230, 318, 12, 12, [this] { RowDown(); });
  FThumb = new Tqel_ScrollButton(this);
  FThumb->SetBounds(231, kThumbTop, 10, 10);
  FThumb->Direction = 1;
  FThumb->SetMinPos(kThumbTop);
  FThumb->SetMaxPos(kThumbBottom);
  FThumb->Picture = UiPicIndex("scr005");
  FThumb->SetVisible(true);
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this] { PlaceThumb(); };
}

void THomeListForm::ThumbMoved() {
  if (FRowCount <= kShownRows) return;
  FFirstRow = (FRowCount - kShownRows) * (FThumb->Top - kThumbTop) / (kThumbBottom - kThumbTop);
  CountRows();
}

void THomeListForm::PlaceThumb() {
  if (FThumb) FThumb->Top = ThumbTop();
}

void THomeListForm::CountRows() {
  FRowCount = static_cast<int>(FRows.size());
  FShownRows = FRowCount < FFirstRow + kShownRows ? FRowCount - FFirstRow : kShownRows;
  if (FShownRows < 0) FShownRows = 0;
}

void THomeListForm::RowUp() {
  if (FFirstRow > 0) --FFirstRow;
  CountRows();
  PlaceThumb();
}

void THomeListForm::RowDown() {
  if (FFirstRow < FRowCount - kShownRows) ++FFirstRow;
  CountRows();
  PlaceThumb();
}

int32_t THomeListForm::ThumbTop() const {
  if (FRowCount <= kShownRows) return kThumbTop;
  return kThumbTop + (kThumbBottom - kThumbTop) * FFirstRow / (FRowCount - kShownRows);
}

void THomeListForm::DrawTrack() const {
  const int32_t track = UiPicIndex("scr004");
  DrawUiPicRect(track, Left + 239, Top + 85, plat::TRect{0, 0, 10, 40}, true);
  DrawUiPicRect(track, Left + 239, Top + 125, plat::TRect{0, 100, 10, 296}, true);
}

void THomeListForm::ShowModalList() {
  CountRows();
  PlaceThumb();
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void THomeListForm::CloseList() {
  FRows.clear();
  DropWindow(this, TCloseModal::Always);
}

// --- the permission list

Tquov_PermitFriListForm::Tquov_PermitFriListForm() {
  SetBounds(290, 85, 260, 350);
  Picture = UiPicIndex("add010");
  auto* close = new Tqel_CloseButton(this);
  close->SetBounds(223, 5, 16, 16);
  close->Picture = UiPicIndex("cls002");
  close->SetVisible(true);
  close->OnPress = [this] { CloseClick(); };
  AddScrollButtons();
  SetVisible(false);
}

Tquov_PermitFriListForm::~Tquov_PermitFriListForm() {
  if (qel_PermitFriListForm == this) qel_PermitFriListForm = nullptr;
}

void Tquov_PermitFriListForm::ShowList() {
  ShowModalList();
}

void Tquov_PermitFriListForm::CloseClick() {
  CloseList();
  if (qel_PermitFriListForm == this) qel_PermitFriListForm = nullptr;
}

void Tquov_PermitFriListForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawTrack();
  ListText(Left + 76, Top + 15, kListCyan, 200, 12, plat::Utf8ToGbk("授权名单"));
  ListText(Left + 40, Top + 50, kListYellow, 220, 12,
           plat::Utf8ToGbk(FOrgGranted == 1 ? "~你已经授权给你的组织~" : "~你尚未授权给你的组织~"));
  ListText(Left + 18, Top + 72, kListCyan, 200, 12, plat::Utf8ToGbk("授 权 人 姓 名"));
  for (int i = 0; i < FShownRows; ++i)
    ListText(Left + 18, Top + 92 + 21 * i, kListWhite, 128, 12,
             FRows[static_cast<size_t>(FFirstRow + i)]);
}

void Tquov_PermitFriListForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

Tquov_PermitFriListForm& EnsurePermitList() {
  if (!qel_PermitFriListForm) {
    qel_PermitFriListForm = new Tquov_PermitFriListForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_PermitFriListForm);
  }
  return *qel_PermitFriListForm;
}

// --- the game board

Tquov_Game_BoardForm::Tquov_Game_BoardForm() {
  SetBounds(100, 50, 300, 400);
  Picture = UiPicIndex("ash004");
  ListButton(this, "flw003", "flw003s", 220, 350, 48, 20, [this] { CloseClick(); });
  AddScrollButtons();
  SetVisible(false);
}

Tquov_Game_BoardForm::~Tquov_Game_BoardForm() {
  if (qel_GameBoardForm == this) qel_GameBoardForm = nullptr;
}

void Tquov_Game_BoardForm::ShowGameList() {
  for (int k = 1; k <= HouseMiniGameNames.Count(); ++k) FRows.push_back(HouseMiniGameNames.At(k));
  ShowModalList();
}

void Tquov_Game_BoardForm::CloseClick() {
  CloseList();
  if (qel_GameBoardForm == this) qel_GameBoardForm = nullptr;
}

int Tquov_Game_BoardForm::RowAt(int32_t x, int32_t y) const {
  for (int i = 0; i < FShownRows; ++i) {
    const std::string& text = FRows[static_cast<size_t>(FFirstRow + i)];
    const int32_t top = Top + 88 + 20 * i;
    if (x >= Left + 30 && x < Left + 12 * static_cast<int32_t>(text.size()) && y >= top &&
        y < top + 16)
      return i;
  }
  return -1;
}

void Tquov_Game_BoardForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int i = RowAt(x, y);
  if (i < 0) return;
  const int game = BoardGameOfRow(FFirstRow + i + 1);
  if (qel_SceneCtrl && game != 0) qel_SceneCtrl->StartMiniGame(game);
  CloseClick();
}

void Tquov_Game_BoardForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  DrawTrack();
  ListText(Left + 50, Top + 30, kBoardBlue, 312, 12, plat::Utf8ToGbk("请 点 选 想 要 玩 的 游 戏"));
  for (int i = 0; i < FShownRows; ++i) {
    const std::string& text = FRows[static_cast<size_t>(FFirstRow + i)];
    ListText(Left + 30, Top + 88 + 20 * i, i == FHoverRow ? kBoardRed : kBoardBlue,
             12 * static_cast<int32_t>(text.size()), 16, text);
  }
}

void Tquov_Game_BoardForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = RowAt(handler.MouseX, handler.MouseY);
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenGameBoard() {
  if (!qel_GameBoardForm) {
    qel_GameBoardForm = new Tquov_Game_BoardForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_GameBoardForm);
  }
  // A board shown again lists its games once.
  qel_GameBoardForm->FRows.clear();
  qel_GameBoardForm->ShowGameList();
}

void MarkHouseBoardOpened() {
  EnsureHomeHandle().FBoardOpened = 1;
  // The scene's end of a mini-game reads this: a game from a house board
  // ends quietly, as one from the board keeper's service does.
  if (qel_SceneCtrl) qel_SceneCtrl->FBoardGameFlag = true;
}
