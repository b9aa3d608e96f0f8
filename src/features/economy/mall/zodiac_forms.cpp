#include "features/economy/mall/zodiac_forms.h"

#include "app/shell/game_set.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "features/economy/mall/mall_widgets.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/kits/kit_hobb_scroll.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "net/qel_commute.h"
#include "platform/codepage.h"
#include "scene/weather/b_weather.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"

THobb_SelBallForm* qel_SelBallForm = nullptr;
THobb_BallForm* qel_BallForm = nullptr;
bool qel_ZodiacPrizePending = false;

namespace {

constexpr const char* kZodiacPhrases[12] = {
    "『鼠』来珍宝", "『牛』转乾坤", "『虎』虎生风", "玉『兔』呈祥", "祥『龙』献瑞", "灵『蛇』引财",
    "『马』到成功", "『羊』羊得意", "封『猴』晋爵", "金『鸡』报喜", "『狗』来富贵", "『猪』事大吉"};
constexpr uint16_t kZodiacRowColour = 31, kZodiacLit = 0xF800, kZodiacLabel = 0x07FF;
constexpr uint8_t kZodiacFeature = 0xC0, kZodiacRegister = 0x01;
constexpr uint16_t kZodiacPrizeItem = 37915;
constexpr int kBallOption = 87;
constexpr uint8_t kConfettiKind = 10;
constexpr int32_t kConfettiStrength = 2;

std::string ZodiacGbk(const char* utf8) { return plat::Utf8ToGbk(utf8); }

bool BallPicturesOn() { return qel_GameSet && qel_GameSet->Option(kBallOption) != 0; }

void FreeBallWeather() {
  delete qel_BallWeather;
  qel_BallWeather = nullptr;
}

// Leaves the window manager at the end of the frame: the close starts in
// the window's own paint.
void FreeSelBallForm() {
  THobb_SelBallForm* form = qel_SelBallForm;
  if (!form) return;
  qel_SelBallForm = nullptr;
  DropWindow(form, TCloseModal::IfHeld, TUnmanaged::Free);
}

}  // namespace

std::string ZodiacSignPhrase(int32_t sign) {
  if (sign < 1 || sign > 12) return {};
  return ZodiacGbk(kZodiacPhrases[sign - 1]);
}

// ---------------------------------------------------------- THobb_CloseForm

void THobb_CloseForm::StartClose() {
  FCloseRequestTime = qel_NowTime;
  FClosing = true;
}

void THobb_CloseForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (ScreenRect().Contains(handler.MouseX, handler.MouseY)) handler.Hovered = this;
  Tqel_Form::PaintAndHitTest(handler);
  if (FClosing && qel_NowTime - FCloseRequestTime > kCloseDelayMs) {
    FClosing = false;
    if (OnClose) OnClose();
  }
}

// -------------------------------------------------------- THobb_SelBallForm

THobb_SelBallForm::THobb_SelBallForm() {
  SetBounds(280, 50, 300, 400);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBackground = UiPicIndex("ash004");
  FCloseButton = PlaceKitButton(this, 276, 6, 16, 16, "cls002", [this] { StartClose(); });
  FCloseButton->ClickTag = 9;
  FOkButton = PlaceKitButton(this, 97, 350, 48, 20, "org007", [this] { Choose(); });
  FCancelButton = PlaceKitButton(this, 155, 350, 48, 20, "org008", [this] { StartClose(); });
  FScroll = new THobb_Scroll2(this, 1);
  FScroll->Layout(260, 70, 10, 265);
  OnClose = &FreeSelBallForm;
}

THobb_SelBallForm::~THobb_SelBallForm() {
  delete FScroll;
  if (qel_SelBallForm == this) qel_SelBallForm = nullptr;
}

void THobb_SelBallForm::Show() {
  FScroll->SetPageSize(kRowsShown);
  FScroll->SetMax(kSigns - kRowsShown);
  FScroll->SyncThumb();
  Visible = true;
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(this);
    qel_MenuHandler->SetModal(true, this);
  }
}

void THobb_SelBallForm::Choose() {
  const char sign = static_cast<char>(FChosenRow >= 0 ? FChosenRow + 1 : 0);
  if (qel_Commute)
    qel_Commute->Send(std::string{0x31, static_cast<char>(kZodiacFeature), kZodiacRegister, sign});
  StartClose();
}

void THobb_SelBallForm::Paint() {
  DrawUiPic(FBackground, Left, Top, true);
  if (qel_Chinese && qel_BackSurface)
    qel_Chinese->DrawLargeText(Left + 102, Top + 37, 0, kZodiacLabel, 0, 200, 24,
                               ZodiacGbk("请选生肖"), *qel_BackSurface, true);
  FScroll->Draw();
}

void THobb_SelBallForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  FHoveredRow = -1;
  const int32_t first = FScroll->First;
  for (int32_t i = first; i <= FScroll->Last && i < kSigns; ++i) {
    const int32_t x = Left + 70, y = Top + 85 + 30 * (i - first);
    const bool under = handler.MouseX >= x && handler.MouseX < x + 144 && handler.MouseY >= y &&
                       handler.MouseY < y + 30;
    if (under) FHoveredRow = i;
    const uint16_t text = under ? kZodiacRowColour : i == FChosenRow ? kZodiacLit : kZodiacRowColour;
    if (qel_Chinese && qel_BackSurface)
      qel_Chinese->DrawLargeText(x, y, 0, text, under ? kZodiacLit : 0, 144, 30,
                                 ZodiacSignPhrase(i + 1), *qel_BackSurface, !under);
  }
  THobb_CloseForm::PaintAndHitTest(handler);
}

void THobb_SelBallForm::MouseDown(TShiftState, int32_t, int32_t) {
  if (FHoveredRow >= 0) FChosenRow = FHoveredRow;
}

// ----------------------------------------------------------- THobb_BallForm

THobb_BallForm::THobb_BallForm() {
  SetBounds(0, 0, 800, 101);
  SetBorderWidth(0);
  TopInset = 0;
  Visible = false;
  FBandPic = UiPicIndex("Band");
  FLuckPic = UiPicIndex("Ball_Luc");
  FBackPic = UiPicIndex("Ball_Bac");
  for (size_t i = 0; i < FSignPics.size(); ++i)
    FSignPics[i] = UiPicIndex("Year_" + std::to_string(i + 1));
}

THobb_BallForm::~THobb_BallForm() {
  if (qel_BallForm == this) qel_BallForm = nullptr;
}

void THobb_BallForm::StartDraw(int32_t sign) {
  if (!qel_BallWeather) {
    qel_BallWeather = new TB_WeatherManager();
    qel_BallWeather->SetWeather(kConfettiKind, kConfettiStrength);
  }
  FSignPic = -1;
  FResultTime = 0;
  FBallPic = FLuckPic;
  FBallStart = qel_NowTime == 0 ? 1 : qel_NowTime;
  FSign = sign;
  if (qel_MenuHandler) qel_MenuHandler->QueueShow(this);
}

void THobb_BallForm::Reveal() {
  FBallPic = FBackPic;
  FSignPic = FSign >= 1 && FSign <= 12 ? FSignPics[static_cast<size_t>(FSign - 1)] : -1;
  FResultTime = qel_NowTime == 0 ? 1 : qel_NowTime;
  if (BallPicturesOn() && qel_BallWeather)
    qel_BallWeather->BurstAt(1, 325, 287);
  else
    TellPlayer(ZodiacGbk("元宵生肖猜猜乐:【") + ZodiacSignPhrase(FSign) + ZodiacGbk("】！"));
  if (qel_ZodiacPrizePending) {
    TellPlayer(ZodiacGbk("恭喜获得") + GetItemRecord(kZodiacPrizeItem).Name.Text());
    qel_ZodiacPrizePending = false;
  }
}

void THobb_BallForm::Finish() {
  FreeBallWeather();
  if (qel_MenuHandler) {
    if (qel_MenuHandler->ModalWindow == this) qel_MenuHandler->SetModal(false, nullptr);
    qel_MenuHandler->QueueHide(this);
  }
}

void THobb_BallForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  if (BallPicturesOn()) {
    DrawUiPic(FBandPic, Left, Top, true);
    DrawUiPic(FBallPic, Left + 223, Top + 50, true);
    if (FSignPic >= 0) DrawUiPic(FSignPic, Left + 331, Top + 115, true);
  } else {
    FreeBallWeather();
  }
  if (FBallStart != 0 && qel_NowTime - FBallStart > kPhaseMs) {
    FBallStart = 0;
    Reveal();
  }
  if (FResultTime != 0 && qel_NowTime - FResultTime > kPhaseMs) {
    FResultTime = 0;
    Finish();
  }
  Tqel_Form::PaintAndHitTest(handler);
}

// ------------------------------------------------------------------ openers

void OpenZodiacSignWindow() {
  if (!qel_SelBallForm) {
    qel_SelBallForm = new THobb_SelBallForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_SelBallForm);
  }
  qel_SelBallForm->Show();
}

void HandleZodiacMessage(uint8_t kind, uint8_t value) {
  switch (kind) {
    case 1:
      if (value > 12) return;
      TellPlayer(value == 0 ? ZodiacGbk("签注失败或没有签注")
                              : ZodiacGbk("签注:") + ZodiacSignPhrase(value));
      return;
    case 2:
      // Only a real sign names a phrase and a picture.
      if (value < 1 || value > 12) return;
      if (qel_NoteForm2) qel_NoteForm2->AddLine(ZodiacGbk("元宵生肖猜猜乐开奖了！"), 24, -1);
      if (!qel_BallForm) {
        qel_BallForm = new THobb_BallForm();
        if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_BallForm);
      }
      qel_BallForm->StartDraw(value);
      return;
    case 3:
      qel_ZodiacPrizePending = true;
      return;
    default:
      return;
  }
}

void FreeZodiacWindows() {
  for (Tqel_Form* form : {static_cast<Tqel_Form*>(qel_SelBallForm), static_cast<Tqel_Form*>(qel_BallForm)}) {
    if (!form) continue;
    if (qel_MenuHandler) {
      if (qel_MenuHandler->ModalWindow == form) qel_MenuHandler->SetModal(false, nullptr);
      qel_MenuHandler->RemoveWindow(form);
    }
  }
  delete qel_SelBallForm;
  qel_SelBallForm = nullptr;
  delete qel_BallForm;
  qel_BallForm = nullptr;
  FreeBallWeather();
  qel_ZodiacPrizePending = false;
}
