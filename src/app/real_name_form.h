#pragma once
// The real-name registration of the login road: when the server answers a
// login with "registration needed", the player gives a true name and a
// resident identity number. The number is checked here first (layout, birth
// date, check character, an age of at least 18) so that minors are stopped
// at once, and the pair then goes to the server in a login request of its
// own kind. The form is modal while it is up and keeps no copy of what was
// typed.
#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_form.h"

// The two texts of the registration that the form and the login reply both
// show (UTF-8): a malformed name or number, and a holder under 18.
inline constexpr const char* kRealNameRefusal = "您所提供的认证资讯不规范";
inline constexpr const char* kMinorRefusal =
    "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。";

class Tqel_MonthCardForm3 : public Tqel_Form {
 public:
  Tqel_MonthCardForm3();
  ~Tqel_MonthCardForm3() override;

  // Empties both editors, shows and raises the window with the focus on the
  // name editor, and makes it the modal window.
  void Reset();
  // The local checks, then the registration request.
  void Submit();
  // Empties both editors, leaves the modal state and hides the window.
  void Close();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  Tqel_Editor* FNameEditor = nullptr;
  Tqel_PasswdEditor* FIdEditor = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;

 private:
  void ClearEditors();
};

// The one real-name form; null until the first registration is asked for
// and again once the server has accepted one.
extern Tqel_MonthCardForm3* qel_MonthCardForm3;

// Creates the form and registers it with the window manager when there is
// none, then resets it.
void OpenRealNameForm();
// Closes the form and hands it to the window manager's free queue (freed at
// once without a window manager); the global is cleared.
void CloseAndForgetRealNameForm();
// Frees the form at once; for the end of the login stage and of the program.
void FreeRealNameForm();
