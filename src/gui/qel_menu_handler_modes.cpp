// The input routing's special modes: an armed cursor action, windows that
// block presses elsewhere, work with a tool on the world map, and the shared
// dialogs giving way to a new modal window.
#include <initializer_list>

#include "gui/qel_input_host.h"
#include "gui/qel_input_rules.h"
#include "gui/qel_menu_handler.h"
#include "platform/codepage.h"
#include "gui/cursor/map_object.h"

using namespace qel_input;

namespace {
const char* const kComposeInterrupted = "合成中断";

bool IsVisible(const Tqel_GrBasic* w) {
  return w && w->Visible;
}
}  // namespace

namespace qel_input {

bool ToolServesWorkKind(int workKind, uint16_t item) {
  static const uint16_t kKind1[] = {45010, 45023, 45035, 45039, 45403, 45423};
  static const uint16_t kKind2[] = {45001, 45002, 45018, 45033, 45037, 45405, 45425};
  static const uint16_t kKind3[] = {45007, 45021, 45034, 45038, 45401, 45421};
  static const uint16_t kKind4[] = {45014, 45026, 45036, 45040, 45214, 45269, 45321, 45408, 45428};
  auto in = [item](const auto& list) {
    for (uint16_t code : list)
      if (code == item) return true;
    return false;
  };
  switch (workKind) {
    case 1:
      return in(kKind1);
    case 2:
      return in(kKind2);
    case 3:
      return in(kKind3);
    case 4:
      return in(kKind4);
    default:
      return false;
  }
}

}  // namespace qel_input

// Step of an armed cursor action; true when the press ends there. In
// display mode 3 (a mini-game's command) other kinds go on as plain presses.
bool Tqel_MenuHandler::ArmedActionPress(int button, TShiftState shift, int32_t x, int32_t y) {
  const int cursorKind = Host->CursorKind();
  const int displayMode = Host->CursorDisplayMode();
  if (cursorKind == kCursorTraining && Input.Windows().Window(TNamedWindow::Training) && displayMode != 1 &&
      displayMode != 2) {
    if (!ActionModeClick(button, shift, x, y) && Host) Host->SetTrainingStop();
    return true;
  }
  if (cursorKind == kCursorRecipe && Input.Windows().Window(TNamedWindow::Recipe)) {
    if (!ActionModeClick(button, shift, x, y) && Host) Host->ClearRecipeAutoCompose();
    return true;
  }
  if (displayMode != 3) {
    ActionModeClick(button, shift, x, y);
    return true;
  }
  return false;
}

bool Tqel_MenuHandler::ActionModeClick(int button, TShiftState shift, int32_t x, int32_t y) {
  if (!Host) return false;
  if (Host->CursorLocked()) {
    if (IsVisible(Input.Windows().Window(TNamedWindow::OkCancel)))
      Input.Windows().PressDialogCancel(TNamedWindow::OkCancel);
    else if (IsVisible(Input.Windows().Window(TNamedWindow::TimedOkCancel)))
      Input.Windows().PressDialogCancel(TNamedWindow::TimedOkCancel);
    return true;
  }

  // The control bar's and the whisper-partner dialog's buttons work while an
  // action is armed.
  if (Tqel_GrBasic* hovered = HoveredWidget()) {
    Tqel_GrBasic* parent = hovered->Parent;
    if (parent && Input.Windows().WidgetClass(*hovered) == TWidgetClass::Button &&
        (parent == Input.Windows().Window(TNamedWindow::ControlBar) ||
         parent == Input.Windows().Window(TNamedWindow::SelectTalker))) {
      hovered->MouseDown(shift, x, y);
      return true;
    }
    if (NoticeLogPress(*hovered, button, shift, x, y)) return false;
  }

  // The armed action is cancelled.
  if (Input.Windows().Window(TNamedWindow::GoldStove)) {
    if (Host->CursorKind() == kCursorCompose && Host->PorterEngaged()) {
      Host->SendCancelPorter();
      Host->SendCode160Sub31();
      Notice(kComposeInterrupted);
    }
    Host->ClearComposeStates();
  } else {
    if (!Host->LifeSkillExists()) return false;
    Host->ClearPracticeStates();
    if (Host->CursorKind() != kCursorPractice) return false;
  }
  Host->SetCursorKind(0);
  Host->SetCursorActionMode(false);
  return true;
}

// While the training window or the cross-server camp selection is open, a
// press elsewhere is dropped unless one of the shared dialogs shows.
bool Tqel_MenuHandler::PressBlockedByWindow() const {
  auto isOne = [this](std::initializer_list<TNamedControl> controls) {
    for (TNamedControl c : controls) {
      const Tqel_GrBasic* w = Input.Windows().Control(c);
      if (w && Hovered == w) return true;
    }
    return false;
  };
  const bool messageBox = IsVisible(Input.Windows().Window(TNamedWindow::MessageBox));
  const bool okCancel = IsVisible(Input.Windows().Window(TNamedWindow::OkCancel));

  const int displayMode = Host->CursorDisplayMode();
  if (Tqel_GrBasic* training = Input.Windows().Window(TNamedWindow::Training);
      training && (displayMode < 1 || displayMode > 3)) {
    const bool allowed = Hovered == training ||
                         isOne({TNamedControl::TrainingButton1, TNamedControl::TrainingButton2,
                                TNamedControl::TrainingButton3, TNamedControl::TrainingButton4,
                                TNamedControl::ChannelButton});
    if (!allowed && !messageBox && !okCancel) return true;
  }
  if (Tqel_GrBasic* camp = Input.Windows().Window(TNamedWindow::CampSelect)) {
    const bool allowed = Hovered == camp ||
                         isOne({TNamedControl::CampSelectButton1, TNamedControl::CampSelectButton2,
                                TNamedControl::CampSelectButton3, TNamedControl::ChannelButton});
    const bool textInput = IsVisible(Input.Windows().Window(TNamedWindow::TextInput));
    if (!allowed && !messageBox && !okCancel && !textInput) return true;
  }
  return false;
}

// The notice log keeps working while an action is armed or a map work runs:
// a left press reaches it as a double click, a right press as itself.
bool Tqel_MenuHandler::NoticeLogPress(Tqel_GrBasic& hovered, int button, TShiftState shift,
                                      int32_t x, int32_t y) {
  Tqel_GrBasic* noticeLog = Input.Windows().Window(TNamedWindow::NoticeLog);
  if (!noticeLog || &hovered != noticeLog) return false;
  if (button == kButtonLeft)
    hovered.DblClick();
  else if (button == kButtonRight)
    hovered.RightMouseDown(shift, x, y);
  return true;
}

// A press while working on the world map with a tool: the control bar and
// the notice log still work; anything else stops the own man, and ends the
// work unless the held tool serves the map's work kind.
void Tqel_MenuHandler::WorkPress(int button, TShiftState shift, int32_t x, int32_t y) {
  if (Tqel_GrBasic* hovered = HoveredWidget()) {
    Tqel_GrBasic* controlBar = Input.Windows().Window(TNamedWindow::ControlBar);
    if (button == kButtonLeft && controlBar && hovered->Parent == controlBar &&
        Input.Windows().WidgetClass(*hovered) == TWidgetClass::Button) {
      hovered->MouseDown(shift, x, y);
      return;
    }
    if (NoticeLogPress(*hovered, button, shift, x, y)) return;
  }
  if (Host->OwnManActionState() == 1) return;
  Host->StopOwnWalking();
  if (ToolServesWorkKind(Host->MapWorkKind(), Host->HeldToolItem())) return;
  Host->EndMapWork();
}

// The shared dialogs give way to a new modal window, and the training
// window closes when a pending command question is being answered.
void Tqel_MenuHandler::DismissBeforeModal(bool on, Tqel_HoverTarget* window) {
  if (!Host) return;
  if (on && Modal && ModalWindow && ModalWindow != window) {
    Tqel_HoverTarget* old = ModalWindow;
    // The old window loses the role first: a cancel callback that opens a
    // modal window of its own must not find it here and cancel it again.
    Modal = false;
    ModalWindow = nullptr;
    auto named = [this, old](TNamedWindow n) -> Tqel_GrBasic* {
      Tqel_GrBasic* w = Input.Windows().Window(n);
      return w && old == w ? w : nullptr;
    };
    if (Tqel_GrBasic* box = named(TNamedWindow::MessageBox)) {
      QueueHide(box);
    } else if (Tqel_GrBasic* dropDown = named(TNamedWindow::DropDownTextInput)) {
      (void)dropDown;
      Input.Windows().CloseDropDownTextInput();
    } else {
      for (TNamedWindow n :
           {TNamedWindow::TextInput, TNamedWindow::OkCancel, TNamedWindow::TimedOkCancel}) {
        if (Tqel_GrBasic* dialog = named(n)) {
          QueueHide(dialog);
          Input.Windows().CancelDialog(n);
          break;
        }
      }
    }
  }
  if (!Input.Windows().Window(TNamedWindow::OkCancel) || !Input.Windows().OkCancelTagIsPendingCommand()) return;
  for (TNamedWindow n :
       {TNamedWindow::MessageBox, TNamedWindow::CasinoMenu, TNamedWindow::Casino}) {
    const Tqel_GrBasic* w = Input.Windows().Window(n);
    if (w && window == w) return;
  }
  if (Input.Windows().Window(TNamedWindow::Training)) Input.Windows().CloseTrainingWindow();
}
