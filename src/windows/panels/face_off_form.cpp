#include "windows/panels/face_off_form.h"

#include <array>
#include <cstdlib>
#include <memory>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "gui/window_drop.h"
#include "net/qel_msg_sender.h"
#include "windows/dialogs/stage_form_life.h"
#include "windows/panels/dosk_face_off_forms.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

Tzuvy_FaceOffForm* qel_FaceOffForm1 = nullptr;

namespace {

constexpr int32_t kFaceTravelStart = 87, kFaceTravelEnd = 138;
constexpr int32_t kFigureTravelStart = 248, kFigureTravelEnd = 299;

bool MerchantValue(uint8_t v) {
  return (v >= 11 && v <= 18) || (v >= 138 && v <= 145);
}

bool RebirthDone() {
  return qel_Role1 && qel_Role1->FThirdTurnDone != 0;
}

}  // namespace

Tzuvy_FaceOffForm::Tzuvy_FaceOffForm() {
  SetBounds(200, 10, 410, 476);
  BorderWidth = 0;
  Picture = UiPicIndex("cfc001");
  Enabled = true;
  Visible = true;
  const Tqel_Man* own = OwnMan();
  FMerchant = own && MerchantValue(own->GetFigureKind());
  FMerchantBody = own && MerchantValue(own->GetBodyFigure());
  if (FMerchant) {
    FFaceMaxM = 14;
    FFaceMaxF = 141;
    FFigureMaxM = 18;
    FFigureMaxF = 145;
    FFace = FFigure = 11;
  } else if (RebirthDone()) {
    FFigureMaxM = 14;
    FFigureMaxF = 140;
  }
  FFaceDown = MakeChooserButton(this, 62, 287, 20, 18, "new007", [this] { FaceDown(); });
  FFaceDown->Enabled = false;
  FFaceUp = MakeChooserButton(this, 165, 287, 20, 18, "new008", [this] { FaceUp(); });
  FFaceThumb = MakeChooserThumb(this, kFaceTravelStart, 286, kFaceTravelEnd);
  FFaceThumb->OnMove = [this] { FaceThumbMoved(); };
  FFaceThumb->OnRelease = [this] { PlaceFaceThumb(); };
  FFigureDown = MakeChooserButton(this, 223, 318, 20, 18, "new007", [this] { FigureDown(); });
  FFigureDown->Enabled = false;
  FFigureUp = MakeChooserButton(this, 326, 318, 20, 16, "new008", [this] { FigureUp(); });
  FFigureThumb = MakeChooserThumb(this, kFigureTravelStart, 317, kFigureTravelEnd);
  FFigureThumb->OnMove = [this] { FigureThumbMoved(); };
  FFigureThumb->OnRelease = [this] { PlaceFigureThumb(); };
  FOkButton = MakeChooserButton(this, 100, 376, 56, 30, "Saf001", [this] { Confirm(); });
  FCancelButton = MakeChooserButton(this, 251, 376, 56, 30, "Saf002", [this] { Cancel(); });
  FStepTime = qel_NowTime;
}

Tzuvy_FaceOffForm::~Tzuvy_FaceOffForm() {
  if (qel_FaceOffForm1 == this) qel_FaceOffForm1 = nullptr;
}

uint8_t Tzuvy_FaceOffForm::BaseOf(uint8_t value) const {
  if (value >= 128) return FMerchantBody ? 138 : 128;
  return FMerchantBody ? 11 : 1;
}

uint8_t Tzuvy_FaceOffForm::FaceMaxOf(uint8_t value) const {
  return value >= 128 ? FFaceMaxF : FFaceMaxM;
}

uint8_t Tzuvy_FaceOffForm::FigureMaxOf(uint8_t value) const {
  return value >= 128 ? FFigureMaxF : FFigureMaxM;
}

void Tzuvy_FaceOffForm::SetArrows(Tqel_Button* down, Tqel_Button* up, uint8_t value, uint8_t max) {
  down->Enabled = value > BaseOf(value);
  up->Enabled = value < max;
}

void Tzuvy_FaceOffForm::Open(uint8_t face, uint8_t figure, uint8_t mode) {
  FMode = mode;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
  FFace = face;
  FFigure = figure;
  if (RebirthDone()) {
    if (figure >= 20 && figure <= 25) FFigure = 1;
    if (figure >= 146 && figure <= 151) FFigure = 128;
  }
  FAction = 2;
  FFrame = 0;
  FStepTime = qel_NowTime;
  SetArrows(FFaceDown, FFaceUp, FFace, FaceMaxOf(FFace));
  SetArrows(FFigureDown, FFigureUp, FFigure, FigureMaxOf(FFigure));
  PlaceFaceThumb();
  PlaceFigureThumb();
}

void Tzuvy_FaceOffForm::FaceUp() {
  const uint8_t max = FaceMaxOf(FFace);
  if (FFace < max) ++FFace;
  SetArrows(FFaceDown, FFaceUp, FFace, max);
  PlaceFaceThumb();
}

void Tzuvy_FaceOffForm::FaceDown() {
  const uint8_t base = BaseOf(FFace);
  if (FFace > base) --FFace;
  SetArrows(FFaceDown, FFaceUp, FFace, FaceMaxOf(FFace));
  PlaceFaceThumb();
}

void Tzuvy_FaceOffForm::FigureUp() {
  const uint8_t max = FigureMaxOf(FFigure);
  if (FFigure < max) {
    ++FFigure;
    // Figures 5 and 131 do not exist.
    if ((FFigure == 5 || FFigure == 131) && FFigure < max) ++FFigure;
  }
  SetArrows(FFigureDown, FFigureUp, FFigure, max);
  PlaceFigureThumb();
}

void Tzuvy_FaceOffForm::FigureDown() {
  const uint8_t base = BaseOf(FFigure);
  if (FFigure > base) {
    --FFigure;
    if ((FFigure == 5 || FFigure == 131) && FFigure > base) --FFigure;
  }
  SetArrows(FFigureDown, FFigureUp, FFigure, FigureMaxOf(FFigure));
  PlaceFigureThumb();
}

void Tzuvy_FaceOffForm::FaceThumbMoved() {
  const uint8_t base = BaseOf(FFace), max = FaceMaxOf(FFace);
  FFace = static_cast<uint8_t>(
      TDosk_PairChooser::ThumbValue(kFaceTravelStart, kFaceTravelEnd, FFaceThumb->Left, base, max));
  SetArrows(FFaceDown, FFaceUp, FFace, max);
}

void Tzuvy_FaceOffForm::PlaceFaceThumb() {
  FFaceThumb->Left = TDosk_PairChooser::ThumbLeft(kFaceTravelStart, kFaceTravelEnd, FFace,
                                                  BaseOf(FFace), FaceMaxOf(FFace));
}

void Tzuvy_FaceOffForm::FigureThumbMoved() {
  const uint8_t base = BaseOf(FFigure), max = FigureMaxOf(FFigure);
  FFigure = static_cast<uint8_t>(TDosk_PairChooser::ThumbValue(kFigureTravelStart, kFigureTravelEnd,
                                                               FFigureThumb->Left, base, max));
  if (FFigure == 5) FFigure = 4;
  if (FFigure == 131) FFigure = 130;
  SetArrows(FFigureDown, FFigureUp, FFigure, max);
}

void Tzuvy_FaceOffForm::PlaceFigureThumb() {
  FFigureThumb->Left = TDosk_PairChooser::ThumbLeft(kFigureTravelStart, kFigureTravelEnd, FFigure,
                                                    BaseOf(FFigure), FigureMaxOf(FFigure));
}

uint8_t Tzuvy_FaceOffForm::ShownFigure() const {
  const bool shifted = (FFigure >= 9 && FFigure <= 14) || (FFigure >= 135 && FFigure <= 140);
  return RebirthDone() && shifted ? static_cast<uint8_t>(FFigure + 11) : FFigure;
}

Tzuvy_FaceOffForm::TPortrait Tzuvy_FaceOffForm::PortraitOf(uint8_t face) {
  const int32_t sex = face >= 128 ? 1 : 0;
  if (MerchantValue(face)) {
    int32_t n = 0;
    if (face == 11 || face == 138)
      n = 1;
    else if (face == 12 || face == 139)
      n = 3;
    else
      n = face < 128 ? face - 8 : face - 135;
    return TPortrait{sex, 4, n};
  }
  return TPortrait{sex, 0, face < 128 ? face : face - 127};
}

void Tzuvy_FaceOffForm::StepPreview() {
  if (qel_NowTime - FStepTime <= 100) return;
  ++FFrame;
  const bool longer = FFigure == 1 || FFigure == 2 || FFigure == 128;
  auto change = [this](uint8_t action) {
    FAction = action;
    FFrame = 0;
  };
  if (longer) {
    if (FAction == 2 && FFrame >= 12)
      change(static_cast<uint8_t>(4 + std::rand() % 3));
    else if (FAction == 3 && FFrame >= 12)
      change(2);
    else if (FAction >= 4 && FAction <= 6 && FFrame >= 15)
      change(3);
  } else {
    if (FAction == 2 && FFrame > 6)
      change(4);
    else if (FAction == 3 && FFrame > 6)
      change(2);
    else if (FAction >= 4 && FAction <= 6 && FFrame > 6)
      change(3);
  }
  FStepTime = qel_NowTime;
}

void Tzuvy_FaceOffForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  StepPreview();
  if (qel_MainRole && qel_BackSurface) {
    std::array<uint16_t, 3> parts{};
    qel_MainRole->DrawRoleOnSurface(Left + 285, Top + 238, this, ShownFigure(), FAction, 4, FFrame,
                                    parts, *qel_BackSurface, plat::Rect(0, 0, 0, 0), 0, 0);
  }
  if (qel_CachePicDB) {
    const TPortrait p = PortraitOf(FFace);
    DrawUiPic(qel_CachePicDB->PortraitPic(p.Sex, p.Group, p.Number), Left + 65, Top + 142, true);
  }
}

void Tzuvy_FaceOffForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void Tzuvy_FaceOffForm::Confirm() {
  const uint8_t mode = FMode == 3 ? 1 : FMode;
  if (qel_MsgSender) qel_MsgSender->SendFaceChange(ShownFigure(), FFace, mode);
  CloseWindow();
}

void Tzuvy_FaceOffForm::Cancel() {
  // The third rebirth is not finished without a new look.
  if (FMode == 3 && qel_Role1) qel_Role1->FThirdTurnDone = 0;
  CloseWindow();
}

void Tzuvy_FaceOffForm::CloseWindow() {
  if (qel_FaceOffForm1 == this) qel_FaceOffForm1 = nullptr;
  DropWindow(this, TCloseModal::Always);
}

void OpenFaceOffForm(uint8_t face, uint8_t figure, uint8_t mode) {
  if (!qel_FaceOffForm1) {
    qel_FaceOffForm1 = new Tzuvy_FaceOffForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_FaceOffForm1);
  }
  qel_FaceOffForm1->Open(face, figure, mode);
}

void FreeFaceOffForm() {
  FreeGlobalForm(qel_FaceOffForm1);
}
