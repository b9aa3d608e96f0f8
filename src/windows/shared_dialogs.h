#pragma once
// The shared dialogs every feature uses: the message box, the text input,
// the yes/no dialog and the count-down yes/no dialog. The standard windows
// set-up creates each once and registers it with the window manager; their
// drawing, texts and answers come with the core windows.
#include <functional>
#include <string>

#include "gui/qel_form.h"

class Tqel_Button;
class Tqel_Editor;

// The message box: one text with the action that runs when the player closes
// it. While registered with the window manager it is a modal window in the
// middle of the screen: a plain panel, the text, and an OK button (Return
// presses it too) whose press is Close. The text is also written to the log.
// Asked as a question (AskText) it adds an answer field and a Cancel button.
class Tqel_MessageForm : public Tqel_Form {
 public:
  Tqel_MessageForm();
  ~Tqel_MessageForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Shows text (GBK); onClose runs once when the box is closed.
  void ShowTextThen(const std::string& text, std::function<void()> onClose);
  // The OK press: hides the box and runs its close action.
  void Close();
  // The text-input variant: the prompt and the answer's callback
  // (ok, typed text).
  void AskText(const std::string& prompt, std::function<void(bool, const std::string&)> onAnswer);
  void Answer(bool ok, const std::string& text);
  // Forgets any text and pending action (tests and a new run).
  void Clear();

  bool FShowing = false;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_Editor* FEditor = nullptr;
  std::string FText;
  std::function<void()> FOnClose;
  std::function<void(bool, const std::string&)> FOnAnswer;
};
class Tqel_TextInputForm : public Tqel_Form {
 public:
  ~Tqel_TextInputForm() override;
};
class Tqel_OKCancelForm : public Tqel_Form {
 public:
  ~Tqel_OKCancelForm() override;
};
class TMorv_OKCancelForm : public Tqel_Form {
 public:
  ~TMorv_OKCancelForm() override;
};

// Each null before CreateStandardWindows.
extern Tqel_MessageForm* qel_MessageForm;
// The message box to show texts in: the standard window once it exists,
// before that one kept for the start of the run.
Tqel_MessageForm& SharedMessageForm();
extern Tqel_TextInputForm* qel_TextInputForm;
extern Tqel_OKCancelForm* qel_OKCancelForm;
extern TMorv_OKCancelForm* qel_MorvOKCancelForm;
