#include "windows/panels/back_music_form.h"

#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sound/sound_form.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/dialogs/shared_dialogs.h"
#include "windows/dialogs/stage_form_life.h"

uint8_t qel_CustomMusic = 0;
std::string qel_CustomMusicName;
TB_SetBackMusicForm* qel_BackMusicForm = nullptr;

namespace {

struct TMusicRow {
  const char* Title;  // UTF-8 source text
  const char* Music;  // empty: the map's own
};
constexpr std::array<TMusicRow, TB_SetBackMusicForm::kRowCount> kMusicRows{{
    {"《江湖路》", "scene1"},
    {"《勇闯海波浪》", "sea"},
    {"《群侠聚苍澜》", "bak001"},
    {"《天涯任我行》", "scene2"},
    {"《风起云涌震九州》", "fight3"},
    {"《石破天惊憾武林》", "fight"},
    {"《预设值》", ""},
}};

constexpr int32_t kRowLeft = 70, kFirstRowTop = 75, kRowPitch = 25, kRowWidth = 150,
                  kRowHeight = 20;
constexpr uint16_t kMusicRowInk = 31, kMusicRowHoverInk = 2113, kMusicRowHoverBack = 2016;
constexpr uint16_t kMusicTitleInk = 1344;
constexpr int32_t kCloseButtonTag = 9;

Tqel_Button* MusicButton(TB_SetBackMusicForm* form, const char* picture, int32_t x, int32_t y,
                         int32_t width, int32_t height, TNotifyEvent press) {
  auto* b = new Tqel_Button(form);
  b->SetBounds(x, y, width, height);
  b->Picture = UiPicIndex(picture);
  b->OnPress = std::move(press);
  b->SetVisible(true);
  return b;
}

}  // namespace

TB_SetBackMusicForm::TB_SetBackMusicForm() {
  SetBounds(300, 80, 295, 326);
  Picture = UiPicIndex("Cwugon2");
  FPlay = [](const std::string& name) { PlayMusic(name); };
  FCloseButton = MusicButton(this, "cls002", 268, 12, 16, 16, [this] { Cancel(); });
  FCloseButton->Tag = kCloseButtonTag;
  FConfirmButton = MusicButton(this, "yes001", 50, 260, 48, 20, [this] { Confirm(); });
  FCancelButton = MusicButton(this, "yes002", 190, 260, 48, 20, [this] { Cancel(); });
  SetVisible(true);
}

TB_SetBackMusicForm::~TB_SetBackMusicForm() {
  if (qel_BackMusicForm == this) qel_BackMusicForm = nullptr;
}

std::string TB_SetBackMusicForm::MapMusicName() {
  const char* music = MusicOfKind(qel_SceneCtrl ? qel_SceneCtrl->FMusicKind : 0);
  return music ? music : std::string();
}

int32_t TB_SetBackMusicForm::RowAt(int32_t x, int32_t y) const {
  if (x < Left + kRowLeft || x >= Left + kRowLeft + kRowWidth) return -1;
  for (int32_t i = 0; i < kRowCount; ++i) {
    const int32_t top = Top + kFirstRowTop + kRowPitch * i;
    if (y >= top && y < top + kRowHeight) return i;
  }
  return -1;
}

void TB_SetBackMusicForm::MakeModal() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TB_SetBackMusicForm::SelectRow(int32_t row) {
  if (row < 0 || row >= kRowCount) return;
  FSelected = row;
  if (row == kMapMusicRow) {
    const std::string map = MapMusicName();
    if (!map.empty()) FPlay(map);
  } else {
    FPlay(kMusicRows[static_cast<size_t>(row)].Music);
  }
}

void TB_SetBackMusicForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  SelectRow(RowAt(x, y));
}

void TB_SetBackMusicForm::Confirm() {
  if (FSelected < 0 || FSelected >= kMapMusicRow) {
    qel_CustomMusic = 0;
    return RestoreAndClose();
  }
  if (!qel_OKCancelForm) return;
  TB_SetBackMusicForm* self = this;
  qel_OKCancelForm->Ask(
      FSelected,
      plat::Utf8ToGbk("现在选择的是") +
          plat::Utf8ToGbk(kMusicRows[static_cast<size_t>(FSelected)].Title),
      [self](bool ok, int32_t row) {
        // The chooser may have gone meanwhile (a new game stage).
        if (qel_BackMusicForm == self) self->OnConfirmAnswer(ok, row);
      });
}

void TB_SetBackMusicForm::OnConfirmAnswer(bool yes, int32_t row) {
  qel_CustomMusic = yes ? 1 : 0;
  if (!yes || row < 0 || row >= kMapMusicRow) return RestoreAndClose();
  qel_CustomMusicName = std::string(kMusicRows[static_cast<size_t>(row)].Music).substr(0, kMusicNameBytes);
  Close();
}

void TB_SetBackMusicForm::Cancel() {
  RestoreAndClose();
}

void TB_SetBackMusicForm::RestoreAndClose() {
  const std::string name = qel_CustomMusic ? qel_CustomMusicName : MapMusicName();
  if (!name.empty()) FPlay(name);
  Close();
}

void TB_SetBackMusicForm::Close() {
  SetVisible(false);
  if (qel_MenuHandler && qel_MenuHandler->ModalWindow == this)
    qel_MenuHandler->SetModal(false, nullptr);
  // Only the opener's chooser frees itself; another one's maker owns it.
  if (qel_BackMusicForm != this) return;
  qel_BackMusicForm = nullptr;
  DropWindow(this, TCloseModal::IfHeld, TUnmanaged::Free);
}

void TB_SetBackMusicForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 60, Top + 40, 0, kMusicTitleInk, 0, 200, 20,
                               plat::Utf8ToGbk("请选择音乐类别"), *qel_BackSurface, true);
}

void TB_SetBackMusicForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (qel_Chinese && qel_BackSurface) {
    const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
    for (int32_t i = 0; i < kRowCount; ++i) {
      const bool hot = i == hovered;
      qel_Chinese->DrawText(Left + kRowLeft, Top + kFirstRowTop + kRowPitch * i, 0,
                            hot ? kMusicRowHoverInk : kMusicRowInk, hot ? kMusicRowHoverBack : 0,
                            200, 20, plat::Utf8ToGbk(kMusicRows[static_cast<size_t>(i)].Title),
                            *qel_BackSurface, !hot);
    }
  }
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

void OpenBackMusicForm() {
  if (!qel_BackMusicForm) {
    qel_BackMusicForm = new TB_SetBackMusicForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_BackMusicForm);
  }
  qel_BackMusicForm->MakeModal();
}

void FreeBackMusicForm() {
  FreeGlobalForm(qel_BackMusicForm);
}
