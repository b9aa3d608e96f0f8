#include "windows/shared_dialogs.h"

#include "foundation/files/program_logs.h"

#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_button.h"
#include "gui/qel_chinese.h"
#include "gui/qel_editor.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/surface.h"

namespace {
// The box's place and look: centred on the 800x600 screen.
constexpr int32_t kBoxLeft = 240, kBoxTop = 220, kBoxWidth = 320, kBoxHeight = 150;
constexpr uint16_t kBoxFace = 0x2945, kBoxEdge = 0xC618, kBoxText = 0xFFFF;
constexpr int32_t kTextInset = 16, kBoxLineHeight = 18;

constexpr uint16_t kKeyReturn = 13;
// The answer field of a question: under the text, above the buttons.
constexpr int32_t kFieldTop = 74, kFieldHeight = 22;
constexpr uint16_t kFieldFace = 0x1082, kFieldText = 0xFFE0;
constexpr int32_t kAnswerMaxBytes = 20;

// A box button that Return presses too, so the box can be answered from the
// keyboard.
class TBoxButton : public Tqel_Button {
 public:
  using Tqel_Button::Tqel_Button;
  void KeyDown(uint16_t& key, TShiftState shift) override {
    if (key == kKeyReturn && OnPress) {
      OnPress();
      return;
    }
    Tqel_Button::KeyDown(key, shift);
  }
};

// Lays out the buttons and the answer field for a message (OK alone) or a
// question (answer field, OK and Cancel).
void Arrange(Tqel_MessageForm& box, bool asking) {
  box.FEditor->SetVisible(asking);
  box.FCancelButton->SetVisible(asking);
  const int32_t top = kBoxHeight - 34;
  if (asking) {
    box.FEditor->Clear();
    box.FOkButton->SetBounds(kBoxWidth / 2 - 48 - 20, top, 48, 20);
    box.FCancelButton->SetBounds(kBoxWidth / 2 + 20, top, 48, 20);
  } else {
    box.FOkButton->SetBounds((kBoxWidth - 48) / 2, top, 48, 20);
  }
}

// Shows the box over every other window and makes it the modal one; only a
// box that the window manager holds can be shown.
void Present(Tqel_MessageForm& box, bool asking) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (m && m->IsRegistered(&box)) {
    m->UnqueueHide(&box);
    box.SetVisible(true);
    m->SetFocus(asking ? static_cast<Tqel_GrBasic*>(box.FEditor) : box.FOkButton);
    m->SetModal(true, &box);
  }
  // Showing the window shows all its children: the field and Cancel go
  // again when only a message is shown.
  Arrange(box, asking);
}

// Takes the box away at the next tick; the modal role goes at once so that
// the close action may open a modal window of its own.
void Withdraw(Tqel_MessageForm& box) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!m || !m->IsRegistered(&box)) return;
  if (m->Modal && m->ModalWindow == &box) m->SetModal(false, nullptr);
  m->QueueHide(&box);
}
}  // namespace

Tqel_MessageForm* qel_MessageForm = nullptr;
Tqel_TextInputForm* qel_TextInputForm = nullptr;
Tqel_OKCancelForm* qel_OKCancelForm = nullptr;
TMorv_OKCancelForm* qel_MorvOKCancelForm = nullptr;

// A global never outlives its window.
Tqel_MessageForm::~Tqel_MessageForm() {
  if (qel_MessageForm == this) qel_MessageForm = nullptr;
}
Tqel_TextInputForm::~Tqel_TextInputForm() {
  if (qel_TextInputForm == this) qel_TextInputForm = nullptr;
}
Tqel_OKCancelForm::~Tqel_OKCancelForm() {
  if (qel_OKCancelForm == this) qel_OKCancelForm = nullptr;
}
TMorv_OKCancelForm::~TMorv_OKCancelForm() {
  if (qel_MorvOKCancelForm == this) qel_MorvOKCancelForm = nullptr;
}

Tqel_MessageForm::Tqel_MessageForm() {
  SetBounds(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
  SetVisible(false);
  // The login form's OK and Cancel pictures: the same words on every box.
  auto pic = [](const char* name) {
    return qel_CachePicDB ? qel_CachePicDB->IndexOfPic(name) : -1;
  };
  FOkButton = new TBoxButton(this);
  FOkButton->Picture = pic("log011");
  FOkButton->SetVisible(true);
  FOkButton->OnPress = [this] {
    if (FOnAnswer)
      Answer(true, FEditor->Text);
    else
      Close();
  };
  FCancelButton = new TBoxButton(this);
  FCancelButton->Picture = pic("log012");
  FCancelButton->OnPress = [this] { Answer(false, std::string()); };
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(kTextInset, kFieldTop, kBoxWidth - 2 * kTextInset, kFieldHeight);
  FEditor->SetMaxLength(kAnswerMaxBytes);
  FEditor->SetFontColor(kFieldText);
  FEditor->SetBackColor(0);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { FOkButton->OnPress(); };
  Arrange(*this, false);
}

void Tqel_MessageForm::Paint() {
  plat::Surface* back = qel_BackSurface;
  if (!back) return;
  back->FillRect(plat::Rect(Left, Top, Left + Width, Top + Height), kBoxEdge);
  back->FillRect(plat::Rect(Left + 2, Top + 2, Left + Width - 2, Top + Height - 2), kBoxFace);
  if (qel_Chinese)
    qel_Chinese->DrawText(Left + kTextInset, Top + kTextInset, 0, kBoxText, 0,
                          Width - 2 * kTextInset, kBoxLineHeight, FText, *back, true);
  if (FEditor->Visible)
    back->FillRect(plat::Rect(Left + kTextInset - 2, Top + kFieldTop - 2,
                              Left + Width - kTextInset + 2, Top + kFieldTop + kFieldHeight + 2),
                   kFieldFace);
}

void Tqel_MessageForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  HitTestSelf(handler);
  Tqel_Form::PaintAndHitTest(handler);
}

Tqel_MessageForm& SharedMessageForm() {
  if (qel_MessageForm) return *qel_MessageForm;
  static Tqel_MessageForm early;
  return early;
}

void Tqel_MessageForm::ShowTextThen(const std::string& text, std::function<void()> onClose) {
  FShowing = true;
  FText = text;
  FOnClose = std::move(onClose);
  FOnAnswer = nullptr;
  WriteLogLine("message: " + text);
  Present(*this, false);
}

void Tqel_MessageForm::Close() {
  if (!FShowing) return;
  FShowing = false;
  Withdraw(*this);
  // The action may show the next message, so it is taken out first.
  auto action = std::move(FOnClose);
  FOnClose = nullptr;
  if (action) action();
}

void Tqel_MessageForm::AskText(const std::string& prompt,
                               std::function<void(bool, const std::string&)> onAnswer) {
  FShowing = true;
  FText = prompt;
  FOnClose = nullptr;
  FOnAnswer = std::move(onAnswer);
  Present(*this, true);
}

void Tqel_MessageForm::Answer(bool ok, const std::string& text) {
  if (!FShowing) return;
  FShowing = false;
  Withdraw(*this);
  // The answer may ask again, so it is taken out first; the typed text is
  // copied before the field is emptied.
  const std::string answer = text;
  FEditor->Clear();
  auto action = std::move(FOnAnswer);
  FOnAnswer = nullptr;
  if (action) action(ok, answer);
}

void Tqel_MessageForm::Clear() {
  FShowing = false;
  FText.clear();
  FOnClose = nullptr;
  FOnAnswer = nullptr;
}
