#include "features/social/org_rank_form.h"

#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_label.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"

Tqel_OrgRankForm* qel_OrgRankForm = nullptr;

namespace {

constexpr uint16_t kFieldColour = 0xFFE0;
constexpr uint16_t kLabelColour = 0xFFFF;
// Names are at most eight characters of two bytes; a title as long; a
// rank one digit.
constexpr int32_t kNameBytes = 16;
constexpr int32_t kTitleBytes = 16;
constexpr int32_t kRankBytes = 1;

Tqel_Editor* RankField(Tqel_Form* parent, int32_t top) {
  auto* e = new Tqel_Editor(parent);
  e->SetBounds(76, top, 100, 22);
  e->SetFontColor(kFieldColour);
  e->CaretPic = UiPicIndex("crt007");
  e->Picture = UiPicIndex("yes003");
  e->SetVisible(true);
  return e;
}

Tqel_Label* RankLabel(Tqel_Form* parent, int32_t top) {
  auto* l = new Tqel_Label(parent);
  l->SetPos(18, top + 4);
  l->SetFontColor(kLabelColour);
  l->SetVisible(true);
  return l;
}

Tqel_ModalButton* RankButton(Tqel_Form* parent, const char* picture, int32_t x,
                             TNotifyEvent press) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, 96, 48, 20);
  b->Picture = UiPicIndex(picture);
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

}  // namespace

Tqel_OrgRankForm::Tqel_OrgRankForm() {
  SetBounds(300, 200, 194, 130);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add009");
  FNameLabel = RankLabel(this, 24);
  FValueLabel = RankLabel(this, 58);
  FNameEditor = RankField(this, 24);
  FNameEditor->SetMaxLength(kNameBytes);
  FValueEditor = RankField(this, 58);
  FNameEditor->OnTab = [this](uint16_t, TShiftState) {
    if (qel_MenuHandler) qel_MenuHandler->SetFocus(FValueEditor);
  };
  FValueEditor->OnEnter = [this](uint16_t, TShiftState) { OkClick(); };
  FOkButton = RankButton(this, "yes001", 30, [this] { OkClick(); });
  FCancelButton = RankButton(this, "yes002", 112, [this] { CancelClick(); });
  FNameLabel->SetCaption(plat::Utf8ToGbk("姓名"));
  SetMode(kRankMode);
  SetVisible(false);
}

Tqel_OrgRankForm::~Tqel_OrgRankForm() {
  if (qel_OrgRankForm == this) qel_OrgRankForm = nullptr;
}

void Tqel_OrgRankForm::SetMode(int mode) {
  if (mode != kTitleMode && mode != kRankMode) return;
  FMode = mode;
  FValueLabel->SetCaption(plat::Utf8ToGbk(mode == kTitleMode ? "封号" : "位阶"));
  FValueEditor->SetMaxLength(mode == kTitleMode ? kTitleBytes : kRankBytes);
  FValueEditor->SetNumericOnly(mode == kRankMode ? 1 : 0);
}

void Tqel_OrgRankForm::Ask(TAnswer answer) {
  FAnswer = std::move(answer);
  FNameEditor->Clear();
  FValueEditor->Clear();
  FOkButton->Pressed = 0;
  FCancelButton->Pressed = 0;
  SetVisible(true);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetFocus(FNameEditor);
    qel_MenuHandler->SetModal(true, this);
  }
}

void Tqel_OrgRankForm::OkClick() {
  Finish(true);
}

void Tqel_OrgRankForm::CancelClick() {
  Finish(false);
}

void Tqel_OrgRankForm::Finish(bool ok) {
  if (!FAnswer) return;
  const std::string& name = FNameEditor->Text;
  const std::string text =
      ok ? std::to_string(name.size()) + "@#@" + name + FValueEditor->Text : std::string();
  // The answer may ask again: the callback is taken out first, and the
  // dialog goes before it runs.
  TAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  SetVisible(false);
  if (qel_MenuHandler) {
    qel_MenuHandler->SetModal(false, this);
    qel_MenuHandler->QueueFree(this);
  }
  if (qel_OrgRankForm == this) qel_OrgRankForm = nullptr;
  answer(ok, text);
}

void Tqel_OrgRankForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
}

void Tqel_OrgRankForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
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
