#pragma once
// The shared dialogs every feature uses: the message box, the text input,
// the yes/no dialog and the count-down yes/no dialog. The standard windows
// set-up creates each once and registers it with the window manager.
#include <deque>
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Button;
class Tqel_DoCloseButton;
class Tqel_Editor;

// The one shared message box: a text and a close button over everything
// else, modal until the player closes it. A caller may attach an action
// that runs once the box is closed (flows go on from there). Messages shown
// while the box is up wait their turn, so every message is read and every
// action runs once, in the order they were shown. Return on the box presses
// its close button as a click does.
class Tqel_MessageForm : public Tqel_Form {
 public:
  // The most messages that wait behind the shown one; a further one pushes
  // out the oldest waiting message, whose action then never runs.
  static constexpr size_t kMaxWaiting = 16;

  Tqel_MessageForm();
  ~Tqel_MessageForm() override;

  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Another modal window may take the box away (the window manager hides
  // it): the shown message and those waiting are then dropped unread.
  void SetVisible(bool value) override;

  // Shows text (GBK) without an action.
  void ShowText(const std::string& text);
  // Shows text; onClose runs once the player has closed the box.
  void ShowTextThen(const std::string& text, std::function<void()> onClose);
  // The close button's close event: hides the box, ends its modal role and
  // runs the action; then the next waiting message shows.
  void CloseClick();
  // Forgets the shown and waiting messages (tests and a new run).
  void Clear();

  int32_t FColumns = 20;  // text width in half-width cells
  std::function<void()> FOnClose;
  Tqel_DoCloseButton* FCloseButton = nullptr;
  // A message is up: shown, or queued for showing at the next tick.
  bool FShowing = false;
  struct TWaiting {
    std::string Text;
    std::function<void()> OnClose;
  };
  std::deque<TWaiting> FWaiting;

 private:
  void Present(const std::string& text, std::function<void()> onClose);
  bool FClosing = false;
  bool FInAction = false;
};
class Tqel_ModalButton;
class Tqel_PasswdEditor;

// The prompt every question dialog shows: centred over a 20-column area
// when shorter, wrapped at 160 pixels when longer.
struct TDialogPrompt {
  std::string Text;
  uint16_t Colour = 0x0841;
  uint16_t Back = 0;
  int32_t X = 18, Y = 24;
  void Place(const std::string& text);
  void Draw(const Tqel_GrBasic& window) const;
};

// Asks for a number or a text: a prompt, an editor, OK and Cancel. One
// question is open at a time; asking again while one is open answers the
// open one with Cancel first.
class Tqel_TextInputForm : public Tqel_Form {
 public:
  using TNumberAnswer = std::function<void(bool ok, int32_t number)>;
  using TTextAnswer = std::function<void(bool ok, const std::string& text)>;
  using TTaggedNumberAnswer = std::function<void(bool ok, int32_t number, uint16_t tag)>;
  using TTaggedTextAnswer = std::function<void(bool ok, const std::string& text, uint16_t tag)>;

  Tqel_TextInputForm();
  ~Tqel_TextInputForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Digits only, right-aligned; a typed number above maximum (0: none)
  // becomes the maximum. OK gives the number, -1 when it is not one.
  void AskNumber(const std::string& prompt, int32_t maximum, TNumberAnswer answer);
  void AskText(const std::string& prompt, TTextAnswer answer);
  // A text typed into the masked editor, cleared once answered.
  void AskPassword(const std::string& prompt, TTextAnswer answer);
  // The tagged asks: only the tagged answer is set, and it runs on OK
  // alone, with the tag that says what was asked (an item number, a list
  // line). Both editors stay left-aligned.
  void AskTextTagged(uint16_t tag, const std::string& prompt, TTaggedTextAnswer answer);
  // minimum and maximum 0: no bound; a typed number beyond the maximum
  // becomes the maximum.
  void AskNumberTagged(uint16_t tag, const std::string& prompt, int32_t minimum, int32_t maximum,
                       TTaggedNumberAnswer answer);
  void OkClick();
  void CancelClick();

  Tqel_Editor* FEditor = nullptr;
  Tqel_PasswdEditor* FPasswordEditor = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  TDialogPrompt FPrompt;
  bool FDigitsOnly = false;
  bool FAsking = false;  // a question waits for its answer
  TNumberAnswer FNumberAnswer;
  TTextAnswer FTextAnswer;
  // Set by the tagged asks of the items windows; cleared by the asks here.
  TTaggedNumberAnswer FTaggedNumberAnswer;
  TTaggedTextAnswer FTaggedTextAnswer;
  uint16_t FTag = 0;

 private:
  void Open(const std::string& prompt, bool digits);
  // The common rest of the tagged asks.
  void ShowPrompt(uint16_t tag, const std::string& prompt, bool digits);
};

// Asks a yes/no question that carries an integer or a text tag back.
class Tqel_OKCancelForm : public Tqel_Form {
 public:
  using TIntAnswer = std::function<void(bool ok, int32_t tag)>;
  using TTextAnswer = std::function<void(bool ok, const std::string& tag)>;

  Tqel_OKCancelForm();
  ~Tqel_OKCancelForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void Ask(int32_t tag, const std::string& prompt, TIntAnswer answer);
  void AskWithText(const std::string& tagText, const std::string& prompt, TTextAnswer answer);
  // OK answers no, with a notice, while a table game runs.
  void OkClick();
  void CancelClick();

  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  TDialogPrompt FPrompt;
  uint8_t FTagMode = 1;  // 1 integer, 0 text
  int32_t FTag = 0;
  std::string FTagText;
  bool FAsking = false;
  TIntAnswer FIntAnswer;
  TTextAnswer FTextAnswer;

 protected:
  void Open(const std::string& prompt);
  // The Cancel answer gives an empty text tag.
  void Answer(bool ok, bool fromOk);
};

// The yes/no question with a countdown that answers Cancel by itself at 0.
class TMorv_OKCancelForm : public Tqel_OKCancelForm {
 public:
  TMorv_OKCancelForm();
  ~TMorv_OKCancelForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // seconds 0: no countdown, the player answers.
  void AskTimed(int32_t tag, const std::string& prompt, int32_t seconds, TIntAnswer answer);
  // One countdown update (each frame while shown).
  void RunCountdown();

  bool FShowCountdown = false;  // set by callers before asking
  int32_t FRemaining = 0;
  int32_t FInitial = 0;
  uint32_t FStartTime = 0;
  int32_t FSteps = 0;
};

// Each null before CreateStandardWindows.
extern Tqel_MessageForm* qel_MessageForm;
// The message box to show texts in: the standard window once it exists,
// before that one kept for the start of the run.
Tqel_MessageForm& SharedMessageForm();
extern Tqel_TextInputForm* qel_TextInputForm;
extern Tqel_OKCancelForm* qel_OKCancelForm;
extern TMorv_OKCancelForm* qel_MorvOKCancelForm;
