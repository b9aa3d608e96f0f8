#include "windows/dialogs/shared_dialogs.h"

#include "foundation/files/program_logs.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <utility>

#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_chinese.h"
#include "gui/text/qel_editor.h"
#include "gui/text/text_lines.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "platform/surface.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"

namespace {
// The box's place and look.
constexpr int32_t kBoxLeft = 300, kBoxTop = 200, kBoxWidth = 196, kBoxHeight = 144;
constexpr int32_t kBoxFrame = 8;
constexpr int32_t kBoxTextLeft = 18, kBoxTextTop = 24, kBoxLineHeight = 18;
constexpr uint16_t kBoxText = 0x0841;
constexpr uint16_t kKeyReturn = 13;

// The box's close button; Return pressed while it holds the focus presses
// it as a click does.
class TBoxCloseButton : public Tqel_DoCloseButton {
 public:
  using Tqel_DoCloseButton::Tqel_DoCloseButton;
  void KeyDown(uint16_t& key, TShiftState shift) override {
    if (key == kKeyReturn) {
      MouseDown(shift, 0, 0);
      return;
    }
    Tqel_DoCloseButton::KeyDown(key, shift);
  }
};

// Shows a dialog and makes it the modal window; only a dialog that the
// window manager holds can be shown.
void ShowModal(Tqel_Form& dialog, Tqel_GrBasic* focus) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!m || !m->IsRegistered(&dialog)) return;
  m->UnqueueHide(&dialog);
  dialog.SetVisible(true);
  m->SetFocus(focus);
  m->SetModal(true, &dialog);
}

// Clears the modal role of a dialog that holds it.
void EndModal(Tqel_Form& dialog) {
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (m && m->Modal && m->ModalWindow == &dialog) m->SetModal(false, nullptr);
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

Tqel_MessageForm::Tqel_MessageForm() {
  SetBounds(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
  SetBorderWidth(kBoxFrame);
  UseFrameSet3();
  Picture = UiPicIndex("add004");
  FCloseButton = new TBoxCloseButton(this);
  FCloseButton->SetBounds(64, 98, 48, 20);
  FCloseButton->Picture = UiPicIndex("yes001");
  FCloseButton->SetVisible(true);
  FCloseButton->OnPress = [this] { CloseClick(); };
  CaptionX = 50;
  CaptionY = kBoxTextTop;
  Tqel_Form::SetVisible(false);
}

void Tqel_MessageForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  if (!qel_Chinese || !qel_BackSurface) return;
  // The renderer alone would cut an English word where the column ends
  // ("bro" / "ken."): the lines are broken first, at a space where a word
  // would be cut, and each is drawn on its own.
  int32_t y = Top + CaptionY;
  for (const std::string& line : BreakTextLines(Caption, FColumns))
    y = qel_Chinese->DrawText(Left + CaptionX, y, 0, kBoxText, 0, FColumns * 8, kBoxLineHeight,
                              line, *qel_BackSurface, true);
}

void Tqel_MessageForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

void Tqel_MessageForm::KeyDown(uint16_t& key, TShiftState shift) {
  if (key == kKeyReturn && Visible && FShowing) FCloseButton->MouseDown(shift, 0, 0);
}

void Tqel_MessageForm::SetVisible(bool value) {
  const bool dismissed = !value && FShowing && !FClosing;
  Tqel_Form::SetVisible(value);
  if (!dismissed) return;
  // Hidden by the window manager for another modal window.
  if (qel_MenuHandler) qel_MenuHandler->UnqueueShow(this);
  WriteRepeatedErrorLogLine("message box hidden", "message box: hidden by another window; " +
                                                      std::to_string(FWaiting.size() + 1) +
                                                      " message(s) dropped unread");
  FShowing = false;
  FOnClose = nullptr;
  FWaiting.clear();
}

Tqel_MessageForm& SharedMessageForm() {
  if (qel_MessageForm) return *qel_MessageForm;
  static Tqel_MessageForm early;
  return early;
}

void Tqel_MessageForm::ShowText(const std::string& text) {
  ShowTextThen(text, nullptr);
}

void Tqel_MessageForm::ShowTextThen(const std::string& text, std::function<void()> onClose) {
  WriteRepeatedLogLine("message box text", "message: " + text);
  // A message shown while another is up, or while a close action runs
  // before earlier waiting messages, waits its turn.
  if (FShowing || (FInAction && !FWaiting.empty())) {
    if (FWaiting.size() >= kMaxWaiting) {
      WriteRepeatedErrorLogLine(
          "message box too many waiting",
          "message box: too many waiting messages; dropped: " + FWaiting.front().Text);
      FWaiting.pop_front();
    }
    FWaiting.push_back({text, std::move(onClose)});
    return;
  }
  Present(text, std::move(onClose));
}

void Tqel_MessageForm::Present(const std::string& text, std::function<void()> onClose) {
  Caption = text;
  // One line is centred in the text column; a longer text starts at its
  // left edge and wraps.
  const auto length = static_cast<int32_t>(text.size());
  CaptionX = length < FColumns ? kBoxTextLeft + 4 * (FColumns - length) : kBoxTextLeft;
  CaptionY = kBoxTextTop;
  FOnClose = std::move(onClose);
  FShowing = true;
  FCloseButton->Pressed = 0;
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (!m || !m->IsRegistered(this)) return;
  // A hide still queued by the last close must not take the new message
  // away.
  m->UnqueueHide(this);
  m->SetModal(true, this);
  m->UnqueueShow(this);
  m->QueueShow(this);
}

void Tqel_MessageForm::CloseClick() {
  if (!FShowing) return;
  FClosing = true;
  Tqel_Form::SetVisible(false);
  FClosing = false;
  FShowing = false;
  Tqel_MenuHandler* m = qel_MenuHandler;
  if (m) {
    EndModal(*this);
    if (m->Focused && Contains(m->Focused)) m->SetFocus(nullptr);
  }
  // The action may show the next message or another modal window, so it
  // is taken out first and runs with the box hidden.
  auto action = std::move(FOnClose);
  FOnClose = nullptr;
  if (action) {
    FInAction = true;
    try {
      action();
    } catch (...) {
      FInAction = false;
      throw;
    }
    FInAction = false;
  }
  if (!FShowing && !FWaiting.empty()) {
    TWaiting next = std::move(FWaiting.front());
    FWaiting.pop_front();
    Present(next.Text, std::move(next.OnClose));
  }
}

void Tqel_MessageForm::Clear() {
  FShowing = false;
  Caption.clear();
  FOnClose = nullptr;
  FWaiting.clear();
}

// ------------------------------------------------------------ the questions

namespace {

constexpr int32_t kDialogLeft = 300, kDialogTop = 200, kDialogWidth = 194;
constexpr int32_t kPromptColumns = 20;
constexpr int32_t kPromptLineHeight = 18;
constexpr uint16_t kAnswerColour = 0xFFE0;
constexpr uint16_t kCountdownColour = 0xF800;

Tqel_ModalButton* DialogButton(Tqel_Form* parent, const char* picture, int32_t x, int32_t y,
                               TNotifyEvent press) {
  auto* b = new Tqel_ModalButton(parent);
  b->SetBounds(x, y, 48, 20);
  b->Picture = UiPicIndex(picture);
  b->CaptionColor = kAnswerColour;
  b->SetVisible(true);
  b->OnPress = std::move(press);
  return b;
}

}  // namespace

void TDialogPrompt::Place(const std::string& text) {
  Text = text;
  const auto length = static_cast<int32_t>(text.size());
  X = length < kPromptColumns ? 18 + 4 * (kPromptColumns - length) : 18;
  Y = 24;
}

void TDialogPrompt::Draw(const Tqel_GrBasic& window) const {
  if (!qel_BackSurface || !qel_Chinese) return;
  qel_Chinese->DrawText(window.Left + X, window.Top + Y, 0, Colour, Back, kPromptColumns * 8,
                        kPromptLineHeight, Text, *qel_BackSurface, true);
}

// --- Tqel_TextInputForm

Tqel_TextInputForm::Tqel_TextInputForm() {
  SetBounds(kDialogLeft, kDialogTop, kDialogWidth, 195);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add001");
  FEditor = new Tqel_Editor(this);
  FEditor->SetBounds(20, 107, 140, 32);
  FEditor->SetFontColor(kAnswerColour);
  FEditor->CaretPic = UiPicIndex("crt007");
  FEditor->Picture = UiPicIndex("yes003");
  FEditor->SetMaxLength(16);
  FEditor->SetVisible(true);
  FEditor->OnEnter = [this](uint16_t, TShiftState) { FOkButton->MouseDown(0, 0, 0); };
  FPasswordEditor = new Tqel_PasswdEditor(this);
  FPasswordEditor->SetBounds(20, 107, 140, 26);
  FPasswordEditor->SetMaxLength(10);
  FPasswordEditor->SetFontType(2);
  FPasswordEditor->Picture = UiPicIndex("yes003");
  FPasswordEditor->CaretPic = UiPicIndex("crt007");
  FPasswordEditor->SetFontColor(kAnswerColour);
  FPasswordEditor->SetBackColor(0);
  FPasswordEditor->OnEnter = [this](uint16_t, TShiftState) { FOkButton->MouseDown(0, 0, 0); };
  FOkButton = DialogButton(this, "yes001", 30, 149, [this] { OkClick(); });
  FCancelButton = DialogButton(this, "yes002", 112, 149, [this] { CancelClick(); });
  SetVisible(false);
  FPasswordEditor->SetVisible(false);
}

Tqel_TextInputForm::~Tqel_TextInputForm() {
  if (qel_TextInputForm == this) qel_TextInputForm = nullptr;
}

void Tqel_TextInputForm::Open(const std::string& prompt, bool digits) {
  // An open question is answered with Cancel before the new one replaces
  // it, so each question gets exactly one answer.
  if (FAsking) CancelClick();
  // The old answers go before the dialog turns modal: turning modal cancels
  // another open dialog, whose answer may ask here again (a name prompt and
  // its "give up?" question lead to each other); that ask must not find the
  // old answer still installed, or the two cancel each other without end.
  FNumberAnswer = nullptr;
  FTextAnswer = nullptr;
  FTaggedNumberAnswer = nullptr;
  FTaggedTextAnswer = nullptr;
  FAsking = true;
  FDigitsOnly = digits;
  FEditor->SetAlignment(digits ? 2 : 0);
  FEditor->SetNumericOnly(digits ? 1 : 0);
  FEditor->Clear();
  FEditor->SetVisible(true);
  FPasswordEditor->Clear();
  FPrompt.Place(prompt);
  FOkButton->Pressed = 0;
  ShowModal(*this, FEditor);
  FPasswordEditor->SetVisible(false);
}

void Tqel_TextInputForm::AskPassword(const std::string& prompt, TTextAnswer answer) {
  AskText(prompt, std::move(answer));
  // The answer is typed into the masked editor instead. Focusing shows the
  // whole dialog again, so the plain editor is hidden after it.
  if (qel_MenuHandler) qel_MenuHandler->SetFocus(FPasswordEditor);
  FEditor->SetVisible(false);
  FPasswordEditor->SetVisible(true);
}

void Tqel_TextInputForm::AskNumber(const std::string& prompt, int32_t maximum,
                                   TNumberAnswer answer) {
  Open(prompt, true);
  FEditor->MinValue = 0;
  FEditor->MaxValue = maximum;
  FNumberAnswer = std::move(answer);
  FTaggedNumberAnswer = nullptr;
}

void Tqel_TextInputForm::AskText(const std::string& prompt, TTextAnswer answer) {
  Open(prompt, false);
  FEditor->MaxValue = 0;
  FTextAnswer = std::move(answer);
  FTaggedTextAnswer = nullptr;
}

void Tqel_TextInputForm::ShowPrompt(uint16_t tag, const std::string& prompt, bool digits) {
  Open(prompt, digits);
  // The tagged prompts type from the left even for numbers; the editor
  // places its text again for the new alignment.
  FEditor->SetAlignment(0);
  FEditor->Relayout();
  FNumberAnswer = nullptr;
  FTextAnswer = nullptr;
  FTaggedNumberAnswer = nullptr;
  FTaggedTextAnswer = nullptr;
  FTag = tag;
}

void Tqel_TextInputForm::AskTextTagged(uint16_t tag, const std::string& prompt,
                                       TTaggedTextAnswer answer) {
  ShowPrompt(tag, prompt, false);
  FEditor->MinValue = 0;
  FEditor->MaxValue = 0;
  FTaggedTextAnswer = std::move(answer);
}

void Tqel_TextInputForm::AskNumberTagged(uint16_t tag, const std::string& prompt,
                                         int32_t minimum, int32_t maximum,
                                         TTaggedNumberAnswer answer) {
  ShowPrompt(tag, prompt, true);
  FEditor->MinValue = minimum;
  FEditor->MaxValue = maximum;
  FTaggedNumberAnswer = std::move(answer);
}

void Tqel_TextInputForm::OkClick() {
  EndModal(*this);
  if (!FAsking) return;
  FAsking = false;
  const std::string text = FEditor->Visible           ? FEditor->Text
                           : FPasswordEditor->Visible ? FPasswordEditor->Text
                                                      : std::string();
  // A password does not stay in the dialog once it is answered.
  FPasswordEditor->Clear();
  if (FDigitsOnly) {
    int32_t number = -1;
    try {
      size_t used = 0;
      const long long v = std::stoll(text, &used);
      if (used == text.size() && v >= INT32_MIN && v <= INT32_MAX) number = static_cast<int32_t>(v);
    } catch (const std::exception&) {
    }
    // The answer may ask again, so the callbacks are taken out first.
    auto answer = FNumberAnswer;
    auto tagged = FTaggedNumberAnswer;
    if (answer) answer(true, number);
    if (tagged) tagged(true, number, FTag);
  } else {
    auto answer = FTextAnswer;
    auto tagged = FTaggedTextAnswer;
    if (answer) answer(true, text);
    if (tagged) tagged(true, text, FTag);
  }
}

void Tqel_TextInputForm::CancelClick() {
  EndModal(*this);
  FPasswordEditor->Clear();
  if (!FAsking) return;
  FAsking = false;
  if (FDigitsOnly) {
    auto answer = FNumberAnswer;
    if (answer) answer(false, -1);
  } else {
    auto answer = FTextAnswer;
    if (answer) answer(false, std::string());
  }
}

void Tqel_TextInputForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  FPrompt.Draw(*this);
}

void Tqel_TextInputForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// --- Tqel_OKCancelForm

Tqel_OKCancelForm::Tqel_OKCancelForm() {
  SetBounds(kDialogLeft, kDialogTop, kDialogWidth, 133);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = UiPicIndex("add009");
  FOkButton = DialogButton(this, "yes001", 30, 89, [this] { OkClick(); });
  FCancelButton = DialogButton(this, "yes002", 112, 89, [this] { CancelClick(); });
  SetVisible(false);
}

Tqel_OKCancelForm::~Tqel_OKCancelForm() {
  if (qel_OKCancelForm == this) qel_OKCancelForm = nullptr;
}

void Tqel_OKCancelForm::Open(const std::string& prompt) {
  if (FAsking) CancelClick();
  // As in the text input: no old answer is left for a dialog this one
  // cancels on turning modal to find.
  FIntAnswer = nullptr;
  FTextAnswer = nullptr;
  FAsking = true;
  FOkButton->Pressed = 0;
  FCancelButton->Pressed = 0;
  FPrompt.Place(prompt);
  ShowModal(*this, FOkButton);
}

void Tqel_OKCancelForm::Ask(int32_t tag, const std::string& prompt, TIntAnswer answer) {
  Open(prompt);
  FTagMode = 1;
  FTag = tag;
  FIntAnswer = std::move(answer);
}

void Tqel_OKCancelForm::AskWithText(const std::string& tagText, const std::string& prompt,
                                    TTextAnswer answer) {
  Open(prompt);
  FTagMode = 0;
  FTagText = tagText;
  FTextAnswer = std::move(answer);
}

void Tqel_OKCancelForm::Answer(bool ok, bool fromOk) {
  EndModal(*this);
  if (!FAsking) return;
  FAsking = false;
  if (FTagMode == 1) {
    auto answer = FIntAnswer;
    if (answer) answer(ok, FTag);
  } else {
    auto answer = FTextAnswer;
    if (answer) answer(ok, fromOk ? FTagText : std::string());
  }
}

void Tqel_OKCancelForm::OkClick() {
  bool ok = true;
  // A yes is not taken while a table game holds the scene.
  if (FAsking && qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindGame) {
    ok = false;
    TellPlayerUtf8("请先离开小游戏");
  }
  Answer(ok, true);
}

void Tqel_OKCancelForm::CancelClick() {
  Answer(false, false);
}

void Tqel_OKCancelForm::Paint() {
  DrawUiPic(Picture, Left, Top, true);
  FPrompt.Draw(*this);
}

void Tqel_OKCancelForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  PaintSelfAndChildren(handler);
}

// --- TMorv_OKCancelForm

TMorv_OKCancelForm::TMorv_OKCancelForm() {
  UseFrameSet1();
  FOkButton->SetBounds(25, 85, 48, 20);
  FCancelButton->SetBounds(107, 85, 48, 20);
}

TMorv_OKCancelForm::~TMorv_OKCancelForm() {
  if (qel_MorvOKCancelForm == this) qel_MorvOKCancelForm = nullptr;
}

void TMorv_OKCancelForm::AskTimed(int32_t tag, const std::string& prompt, int32_t seconds,
                                  TIntAnswer answer) {
  Ask(tag, prompt, std::move(answer));
  FRemaining = FInitial = seconds;
  FStartTime = qel_NowTime;
  FSteps = 0;
}

void TMorv_OKCancelForm::RunCountdown() {
  if (!Visible || FRemaining == 0) return;
  const uint32_t elapsed = qel_NowTime - FStartTime;
  if (elapsed > static_cast<uint32_t>(FSteps) * 1000u && FRemaining > 0) {
    FRemaining = std::max(0, FInitial - static_cast<int32_t>(elapsed / 1000u));
    ++FSteps;
  }
  if (FRemaining == 0) {
    FShowCountdown = false;
    FCancelButton->MouseDown(0, 0, 0);
  }
}

void TMorv_OKCancelForm::Paint() {
  Tqel_OKCancelForm::Paint();
  if (FShowCountdown && qel_BackSurface && qel_Chinese)
    qel_Chinese->DrawText(Left + 166, Top + 10, 0, kCountdownColour, 0, 32, kPromptLineHeight,
                          std::to_string(FRemaining), *qel_BackSurface, true);
}

void TMorv_OKCancelForm::PaintAndHitTest(Tqel_MenuHandler& handler) {
  if (!Visible) return;
  RunCountdown();
  Tqel_OKCancelForm::PaintAndHitTest(handler);
}
