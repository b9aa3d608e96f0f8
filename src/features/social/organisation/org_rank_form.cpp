#include "features/social/organisation/org_rank_form.h"

#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_button.h"
#include "gui/window_drop.h"
#include "platform/codepage.h"

Tqel_OrgRankForm* qel_OrgRankForm = nullptr;

namespace {

constexpr uint16_t kFieldColour = 0xFFFF;
constexpr uint16_t kRowColour = 0x0841;
constexpr uint16_t kRowHoverColour = 0x07E0;
// Names are at most eight characters of two bytes; a title ten bytes; a
// rank one digit.
constexpr int32_t kNameBytes = 16;
constexpr int32_t kTitleBytes = 10;
constexpr int32_t kRankBytes = 1;
constexpr const char* kRankRows[Tqel_RankPop::kRows] = {"第二位阶", "第三位阶", "第四位阶",
                                                        "第五位阶"};

Tqel_Editor* RankField(Tqel_Form* parent, int32_t x, int32_t w) {
  auto* e = new Tqel_Editor(parent);
  e->SetBounds(x, 81, w, 17);
  e->SetFontColor(kFieldColour);
  e->CaretPic = UiPicIndex("crt002");
  e->SetVisible(true);
  return e;
}

Tqel_ModalButton* RankDialogButton(Tqel_Form* parent, int32_t pic, TNotifyEvent press) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(0, 117, 48, 20);
  b->Picture = pic;
  b->SetVisible(true);
  b->SetEnabled(true);
  b->OnPress = std::move(press);
  return b;
}

std::string TrimRankText(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

// ------------------------------------------------------------- rank pop-up

Tqel_RankPop::Tqel_RankPop() {
  SetBounds(440, 280, 122, 122);
  Picture = UiPicIndex("org009");
  ClickTag = 5;
  SetEnabled(true);
  SetVisible(false);
}

void Tqel_RankPop::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  const int32_t mx = qel_MenuHandler ? qel_MenuHandler->MouseX - Left : -1;
  const int32_t my = qel_MenuHandler ? qel_MenuHandler->MouseY - Top : -1;
  for (int n = 0; n < kRows; ++n) {
    const int32_t y = 8 + 18 * n;
    const bool over = mx >= 12 && mx < 76 && my >= y && my < y + 20;
    qel_Chinese->DrawText(Left + 12, Top + y, 0, over ? kRowHoverColour : kRowColour, 0, 64, 15,
                          plat::Utf8ToGbk(kRankRows[n]), *qel_BackSurface, true);
  }
}

void Tqel_RankPop::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
}

void Tqel_RankPop::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t rx = x - Left, ry = y - Top;
  if (rx < 12 || rx >= 76) return;
  for (int n = 1; n <= kRows; ++n) {
    if (ry < 8 + 18 * (n - 1) || ry >= 19 + 18 * (n - 1)) continue;
    ClickTag = n + 1;
    if (qel_OrgRankForm) qel_OrgRankForm->FValueEditor->SetText(std::to_string(n + 1));
    return;
  }
}

// ------------------------------------------------------------- dialog

Tqel_OrgRankForm::Tqel_OrgRankForm() {
  FOkButton = RankDialogButton(this, ScriptPicIndex("org007", "org007s"), [this] { OkClick(); });
  FCancelButton =
      RankDialogButton(this, ScriptPicIndex("org008", "org008s"), [this] { CancelClick(); });
  FNameEditor = RankField(this, 39, 147);
  FNameEditor->SetMaxLength(kNameBytes);
  FValueEditor = RankField(this, 226, 87);
  FValueEditor->SetText("5");
  FNameEditor->OnEnter = [this](uint16_t, TShiftState) {
    if (qel_MenuHandler && qel_MenuHandler->Focused == FNameEditor)
      qel_MenuHandler->SetFocus(FValueEditor);
  };
  FRankPop = new Tqel_RankPop();
  if (qel_MenuHandler) qel_MenuHandler->AddWindow(FRankPop);
  UseFrameSet2();
  SetBorderWidth(0);
  SetEnabled(true);
  SetVisible(false);
}

Tqel_OrgRankForm::~Tqel_OrgRankForm() {
  if (qel_OrgRankForm == this) qel_OrgRankForm = nullptr;
  FreeWindowNow(FRankPop);
}

void Tqel_OrgRankForm::SetMode(int mode) {
  if (mode != kTitleMode && mode != kRankMode) return;
  FMode = mode;
  SetBounds(220, 180, 352, 160);
  const bool title = mode == kTitleMode;
  Picture = title ? ScriptPicIndex("org013", "org013s") : ScriptPicIndex("org012", "org012s");
  FValueEditor->SetMaxLength(title ? kTitleBytes : kRankBytes);
  FOkButton->SetLeft(title ? 117 : 137);
  FCancelButton->SetLeft(title ? 186 : 206);
  if (!title && !FRankButton) {
    FRankButton = new Tqel_Button(this);
    FRankButton->SetBounds(320, 80, 16, 20);
    FRankButton->Picture = UiPicIndex("org010");
    FRankButton->SetEnabled(true);
    FRankButton->OnPress = [this] { RankButtonClick(); };
  }
  if (FRankButton) FRankButton->SetVisible(!title);
}

void Tqel_OrgRankForm::Ask(TAnswer answer) {
  for (Tqel_Editor* e : {FNameEditor, FValueEditor}) {
    e->SetAlignment(0);
    e->SetNumericOnly(0);
    e->Clear();
  }
  FOkButton->Pressed = 0;
  FCancelButton->Pressed = 0;
  FAnswer = std::move(answer);
  SetVisible(true);
  // The rank button belongs to the rank layout alone.
  if (FRankButton) FRankButton->SetVisible(FMode == kRankMode);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FNameEditor);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tqel_OrgRankForm::RankButtonClick() {
  ShowPopupAt(FRankPop, 0, 0);
}

void Tqel_OrgRankForm::OkClick() {
  if (!FAnswer) return;
  const std::string name = TrimRankText(FNameEditor->Text);
  const std::string text =
      std::to_string(name.size()) + "@#@" + name + TrimRankText(FValueEditor->Text);
  // The answer may ask again: the callback is taken out first.
  TAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  answer(true, text);
  // A title dialog goes; a rank dialog is hidden by its OK button and kept.
  if (FMode == kTitleMode) Close();
}

void Tqel_OrgRankForm::CancelClick() {
  if (!FAnswer) return;
  TAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (qel_MenuHandler) qel_MenuHandler->SetModal(false, this);
  Close();
  answer(false, std::string());
}

void Tqel_OrgRankForm::Close() {
  if (qel_OrgRankForm == this) qel_OrgRankForm = nullptr;
  SetVisible(false);
  if (FRankPop) FRankPop->SetVisible(false);
  DropWindow(this);
}

void Tqel_OrgRankForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tqel_OrgRankForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void AskOrgRankDialog(int mode, Tqel_OrgRankForm::TAnswer answer) {
  // A question still open is answered no before the new one is asked.
  if (qel_OrgRankForm) qel_OrgRankForm->CancelClick();
  if (!qel_OrgRankForm) {
    qel_OrgRankForm = new Tqel_OrgRankForm();
    if (qel_MenuHandler) qel_MenuHandler->AddWindow(qel_OrgRankForm);
  }
  qel_OrgRankForm->SetMode(mode);
  qel_OrgRankForm->Ask(std::move(answer));
}
