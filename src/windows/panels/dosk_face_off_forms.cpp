#include "windows/panels/dosk_face_off_forms.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/sprites/mainrole.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "gui/widgets/qel_scroll_bar.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "windows/dialogs/stage_form_life.h"

TDosk_FaceOffForm* qel_ChildFaceOffForm = nullptr;
TDosk_FaceOffForm2* qel_StallFaceOffForm = nullptr;

namespace {

// Past this many milliseconds the preview takes its next step.
constexpr uint32_t kStepMs = 100;
constexpr uint8_t kFemale = 128;
// The child's looks go out as appearance change type 2.
constexpr uint8_t kChildLooks = 2;
constexpr uint8_t kStallSub = 45;
constexpr uint16_t kTitleColour = 0xFC00;

}  // namespace

Tqel_Button* MakeChooserButton(Tqel_Form* w, int32_t x, int32_t y, int32_t width, int32_t height,
                               const char* picture, TNotifyEvent press) {
  auto* b = new Tqel_Button(w);
  b->SetBounds(x, y, width, height);
  b->Picture = UiPicIndex(picture);
  b->Enabled = true;
  b->Visible = true;
  b->OnPress = std::move(press);
  return b;
}

Tqel_ScrollButton* MakeChooserThumb(Tqel_Form* w, int32_t x, int32_t y, int32_t end) {
  auto* t = new Tqel_ScrollButton(w);
  t->SetBounds(x, y, 24, 20);
  t->Picture = UiPicIndex("new009");
  t->Direction = 0;
  t->SetMinPos(x);
  t->SetMaxPos(end);
  t->Enabled = true;
  t->Visible = true;
  return t;
}

namespace {

bool IsFemale(uint8_t v) {
  return v >= kFemale;
}

// The value of lo..hi nearest to v, or of a second range when that is
// nearer (ties keep the first).
uint8_t NearestOfTwo(uint8_t v, uint8_t lo1, uint8_t hi1, uint8_t lo2, uint8_t hi2) {
  auto clampTo = [v](uint8_t lo, uint8_t hi) { return v < lo ? lo : v > hi ? hi : v; };
  const uint8_t a = clampTo(lo1, hi1), b = clampTo(lo2, hi2);
  return std::abs(v - b) < std::abs(v - a) ? b : a;
}

}  // namespace

// ------------------------------------------------------------------ the base

TDosk_PairChooser::TDosk_PairChooser(int32_t left) {
  SetBounds(left, 10, 410, 476);
  BorderWidth = 0;
  Enabled = true;
  SetVisible(true);
  FPrevUpperBtn =
      MakeChooserButton(this, 62, 287, 20, 18, "new007", [this] { PrevUpperClicked(); });
  FPrevUpperBtn->Enabled = false;
  FNextUpperBtn =
      MakeChooserButton(this, 165, 287, 20, 18, "new008", [this] { NextUpperClicked(); });
  FUpperThumb = MakeChooserThumb(this, kUpperMin, 286, kUpperMax);
  FUpperThumb->OnMove = [this] { UpperThumbDragged(); };
  FUpperThumb->OnRelease = [this] { UpperThumbReleased(); };
  FPrevLowerBtn =
      MakeChooserButton(this, 223, 318, 20, 18, "new007", [this] { PrevLowerClicked(); });
  FPrevLowerBtn->Enabled = false;
  FNextLowerBtn =
      MakeChooserButton(this, 326, 318, 20, 16, "new008", [this] { NextLowerClicked(); });
  FLowerThumb = MakeChooserThumb(this, kLowerMin, 317, kLowerMax);
  FLowerThumb->OnMove = [this] { LowerThumbDragged(); };
  FLowerThumb->OnRelease = [this] { LowerThumbReleased(); };
  FOKBtn = MakeChooserButton(this, 100, 376, 56, 30, "Saf001", [this] { Confirm(); });
  FCancelBtn = MakeChooserButton(this, 251, 376, 56, 30, "Saf002", [this] { Cancel(); });
}

int32_t TDosk_PairChooser::ThumbLeft(int32_t min, int32_t max, int32_t v, int32_t lo, int32_t hi) {
  if (hi <= lo) return min;
  return min + (max - min) * (v - lo) / (hi - lo);
}

int32_t TDosk_PairChooser::ThumbValue(int32_t min, int32_t max, int32_t left, int32_t lo,
                                      int32_t hi) {
  if (max <= min) return lo;
  return (left - min) * (hi - lo) / (max - min) + lo;
}

void TDosk_PairChooser::SetArrows(Tqel_Button* prev, Tqel_Button* next, bool prevOn, bool nextOn) {
  prev->Enabled = prevOn;
  next->Enabled = nextOn;
}

void TDosk_PairChooser::TakeInput() {
  if (!qel_MenuHandler) return;
  qel_MenuHandler->SetFocus(this);
  qel_MenuHandler->SetModal(true, this);
}

void TDosk_PairChooser::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
}

void TDosk_PairChooser::Confirm() {
  SendChoice();
  if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
}

void TDosk_PairChooser::Cancel() {
  if (qel_MenuHandler) qel_MenuHandler->QueueHide(this);
}

bool TDosk_PairChooser::TakeStep() {
  if (qel_NowTime - FLastTick <= kStepMs) return false;
  ++FFrame;
  return true;
}

void TDosk_PairChooser::StepShortCycle() {
  if (!TakeStep()) return;
  if (FFrame >= 7) {
    if (FPhase == 2)
      FPhase = 4;
    else if (FPhase == 3)
      FPhase = 2;
    else if (FPhase >= 4 && FPhase <= 6)
      FPhase = 3;
    FFrame = 0;
  }
  FLastTick = qel_NowTime;
}

void TDosk_PairChooser::StepLongCycle() {
  if (!TakeStep()) return;
  if (FPhase == 2 && FFrame == 12) {
    FPhase = static_cast<uint8_t>(4 + std::rand() % 3);
    FFrame = 0;
  } else if (FPhase == 3 && FFrame == 12) {
    FPhase = 2;
    FFrame = 0;
  } else if (FPhase >= 4 && FPhase <= 6 && FFrame == 15) {
    FPhase = 3;
    FFrame = 0;
  }
  FLastTick = qel_NowTime;
}

void TDosk_PairChooser::DrawFigure(uint8_t figureCode) {
  if (!qel_MainRole || !qel_BackSurface) return;
  std::array<uint16_t, 3> parts{};
  qel_MainRole->DrawRoleOnSurface(Left + 285, Top + 238, this, figureCode, FPhase, 4, FFrame, parts,
                                  *qel_BackSurface, plat::Rect(0, 0, 0, 0), 0, 0);
}

// ----------------------------------------------------------- the child's looks

TDosk_FaceOffForm::TDosk_FaceOffForm() : TDosk_PairChooser(200) {
  FBackPic = UiPicIndex("cfc001");
  Picture = FBackPic;
}

TDosk_FaceOffForm::~TDosk_FaceOffForm() {
  if (qel_ChildFaceOffForm == this) qel_ChildFaceOffForm = nullptr;
}

uint8_t TDosk_FaceOffForm::NearestFace(uint8_t v) const {
  return NearestOfTwo(v, 1, FMaxFace, kFemale, FMaxFaceFemale);
}

uint8_t TDosk_FaceOffForm::NearestFigure(uint8_t v) const {
  uint8_t f = NearestOfTwo(v, 1, FMaxFigure, kFemale, FMaxFigureFemale);
  // Figures 5 and 131 do not exist; the one below stands in.
  if (f == 5 || f == 131) --f;
  return f;
}

void TDosk_FaceOffForm::FaceArrows() {
  const bool f = IsFemale(FFace);
  SetArrows(FPrevFaceBtn, FNextFaceBtn, FFace != (f ? kFemale : 1),
            FFace != (f ? FMaxFaceFemale : FMaxFace));
}

void TDosk_FaceOffForm::FigureArrows() {
  const bool f = IsFemale(FFigure);
  SetArrows(FPrevFigureBtn, FNextFigureBtn, FFigure != (f ? kFemale : 1),
            FFigure != (f ? FMaxFigureFemale : FMaxFigure));
}

void TDosk_FaceOffForm::Open(uint8_t face, uint8_t figure, uint8_t mode) {
  TakeInput();
  FMode = mode;
  FFace = NearestFace(face);
  FFigure = NearestFigure(figure);
  FaceArrows();
  FigureArrows();
  PlaceFaceThumb();
  PlaceFigureThumb();
}

void TDosk_FaceOffForm::NextFace() {
  if (FFace == (IsFemale(FFace) ? FMaxFaceFemale : FMaxFace)) return;
  ++FFace;
  FaceArrows();
  PlaceFaceThumb();
}

void TDosk_FaceOffForm::PrevFace() {
  if (FFace == (IsFemale(FFace) ? kFemale : 1)) return;
  --FFace;
  FaceArrows();
  PlaceFaceThumb();
}

void TDosk_FaceOffForm::NextFigure() {
  if (FFigure == (IsFemale(FFigure) ? FMaxFigureFemale : FMaxFigure)) return;
  if (FFigure == 4 || FFigure == 130) ++FFigure;
  ++FFigure;
  FigureArrows();
  PlaceFigureThumb();
}

void TDosk_FaceOffForm::PrevFigure() {
  if (FFigure == (IsFemale(FFigure) ? kFemale : 1)) return;
  if (FFigure == 6 || FFigure == 132) --FFigure;
  --FFigure;
  FigureArrows();
  PlaceFigureThumb();
}

void TDosk_FaceOffForm::FaceThumbMoved() {
  const bool f = IsFemale(FFace);
  FFace = static_cast<uint8_t>(ThumbValue(kUpperMin, kUpperMax, FFaceThumb->Left, f ? kFemale : 1,
                                          f ? FMaxFaceFemale : FMaxFace));
  FaceArrows();
}

void TDosk_FaceOffForm::PlaceFaceThumb() {
  const bool f = IsFemale(FFace);
  FFaceThumb->Left =
      ThumbLeft(kUpperMin, kUpperMax, FFace, f ? kFemale : 1, f ? FMaxFaceFemale : FMaxFace);
}

void TDosk_FaceOffForm::FigureThumbMoved() {
  const bool f = IsFemale(FFigure);
  FFigure = static_cast<uint8_t>(ThumbValue(kLowerMin, kLowerMax, FFigureThumb->Left,
                                            f ? kFemale : 1, f ? FMaxFigureFemale : FMaxFigure));
  if (FFigure == 5 || FFigure == 131) --FFigure;
  FigureArrows();
}

void TDosk_FaceOffForm::PlaceFigureThumb() {
  const bool f = IsFemale(FFigure);
  FFigureThumb->Left =
      ThumbLeft(kLowerMin, kLowerMax, FFigure, f ? kFemale : 1, f ? FMaxFigureFemale : FMaxFigure);
}

void TDosk_FaceOffForm::Paint() {
  DrawUiPic(FBackPic, Left, Top, true);
  if (FFigure == 1 || FFigure == 2 || FFigure == kFemale)
    StepLongCycle();
  else
    StepShortCycle();
  DrawFigure(FFigure);
  if (qel_CachePicDB) {
    const bool f = IsFemale(FFace);
    DrawUiPic(qel_CachePicDB->PortraitPic(f ? 1 : 0, 0, f ? FFace - 127 : FFace), Left + 65,
              Top + 142, true);
  }
}

void TDosk_FaceOffForm::SendChoice() {
  if (qel_MsgSender) qel_MsgSender->SendFaceChange(FFigure, FFace, kChildLooks);
}

// -------------------------------------------------------- the stall's carpet

TDosk_FaceOffForm2::TDosk_FaceOffForm2() : TDosk_PairChooser(250) {
  FBackPic = UiPicIndex("cfc001");
  Picture = FBackPic;
  for (size_t i = 0; i < FCarpetPics.size(); ++i)
    FCarpetPics[i] = UiPicIndex("Venda" + std::to_string(i + 1));
}

TDosk_FaceOffForm2::~TDosk_FaceOffForm2() {
  if (qel_StallFaceOffForm == this) qel_StallFaceOffForm = nullptr;
}

uint8_t TDosk_FaceOffForm2::SpriteOfFigure(uint8_t figure) {
  if (figure >= 1 && figure <= 8) return static_cast<uint8_t>(figure + 10);
  if (figure >= 9 && figure <= 16) return static_cast<uint8_t>(figure + 129);
  return 0;
}

void TDosk_FaceOffForm2::Open(uint8_t carpet, uint8_t figure) {
  TakeInput();
  FCarpet = carpet;
  FFigure = figure;
  SetArrows(FPrevCarpetBtn, FNextCarpetBtn, FCarpet != 1, FCarpet != FMaxCarpet);
  SetArrows(FPrevFigureBtn, FNextFigureBtn, FFigure != 1, FFigure != FMaxFigure);
  PlaceCarpetThumb();
  PlaceFigureThumb();
}

void TDosk_FaceOffForm2::NextCarpet() {
  if (FCarpet < FMaxCarpet) ++FCarpet;
  SetArrows(FPrevCarpetBtn, FNextCarpetBtn, true, FCarpet < FMaxCarpet);
  PlaceCarpetThumb();
}

void TDosk_FaceOffForm2::PrevCarpet() {
  if (FCarpet > 1) --FCarpet;
  SetArrows(FPrevCarpetBtn, FNextCarpetBtn, FCarpet > 1, true);
  PlaceCarpetThumb();
}

void TDosk_FaceOffForm2::NextFigure() {
  if (FFigure < FMaxFigure) ++FFigure;
  SetArrows(FPrevFigureBtn, FNextFigureBtn, true, FFigure < FMaxFigure);
  PlaceFigureThumb();
}

void TDosk_FaceOffForm2::PrevFigure() {
  if (FFigure > 1) --FFigure;
  SetArrows(FPrevFigureBtn, FNextFigureBtn, FFigure > 1, true);
  PlaceFigureThumb();
}

void TDosk_FaceOffForm2::CarpetThumbMoved() {
  FCarpet =
      static_cast<uint8_t>(ThumbValue(kUpperMin, kUpperMax, FCarpetThumb->Left, 1, FMaxCarpet));
  SetArrows(FPrevCarpetBtn, FNextCarpetBtn, FCarpet != 1, FCarpet != FMaxCarpet);
}

void TDosk_FaceOffForm2::PlaceCarpetThumb() {
  FCarpetThumb->Left = ThumbLeft(kUpperMin, kUpperMax, FCarpet, 1, FMaxCarpet);
}

void TDosk_FaceOffForm2::FigureThumbMoved() {
  FFigure =
      static_cast<uint8_t>(ThumbValue(kLowerMin, kLowerMax, FFigureThumb->Left, 1, FMaxFigure));
  SetArrows(FPrevFigureBtn, FNextFigureBtn, FFigure != 1, FFigure != FMaxFigure);
}

void TDosk_FaceOffForm2::PlaceFigureThumb() {
  FFigureThumb->Left = ThumbLeft(kLowerMin, kLowerMax, FFigure, 1, FMaxFigure);
}

void TDosk_FaceOffForm2::Paint() {
  DrawUiPic(FBackPic, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 100, Top + 46, 1, kTitleColour, 0, 250, 30,
                               plat::Utf8ToGbk("请选择地毯与角色款式"), *qel_BackSurface, true);
  StepShortCycle();
  if (const uint8_t sprite = SpriteOfFigure(FFigure); sprite != 0) DrawFigure(sprite);
  if (FCarpet >= 1 && FCarpet <= FCarpetPics.size())
    DrawUiPic(FCarpetPics[FCarpet - 1u], Left + 65, Top + 142, true);
}

void TDosk_FaceOffForm2::SendChoice() {
  if (!qel_MsgSender) return;
  std::string pair;
  pair += static_cast<char>(FCarpet);
  pair += static_cast<char>(FFigure);
  qel_MsgSender->SendCode160(kStallSub, pair);
}

// ------------------------------------------------------------------ openers

namespace {

std::unique_ptr<TDosk_FaceOffForm>& ChildChooserStore() {
  static std::unique_ptr<TDosk_FaceOffForm> form;
  return form;
}

std::unique_ptr<TDosk_FaceOffForm2>& StallChooserStore() {
  static std::unique_ptr<TDosk_FaceOffForm2> form;
  return form;
}

// Made on first use and kept (hidden between uses) until the stage ends.
template <class T>
T& ChooserInstance(std::unique_ptr<T>& store, T*& global) {
  if (!store) BuildStageForm(store, global);
  return *global;
}

}  // namespace

void OpenChildFaceOffForm(uint8_t face, uint8_t figure, uint8_t mode) {
  TDosk_FaceOffForm& w = ChooserInstance(ChildChooserStore(), qel_ChildFaceOffForm);
  if (qel_MenuHandler) qel_MenuHandler->SetWindowVisible(&w, true);
  w.Open(face, figure, mode);
}

void OpenStallFaceOffForm() {
  TDosk_FaceOffForm2& w = ChooserInstance(StallChooserStore(), qel_StallFaceOffForm);
  if (qel_MenuHandler) qel_MenuHandler->SetWindowVisible(&w, true);
  w.Open(1, 1);
}

void FreeChooserForms() {
  FreeStageForm(ChildChooserStore(), qel_ChildFaceOffForm);
  FreeStageForm(StallChooserStore(), qel_StallFaceOffForm);
}
