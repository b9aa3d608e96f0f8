#pragma once
// The two windows of the login stage: the account and password form that
// starts the connection, and the form where a new account sets its new
// password and second password. Neither keeps a copy of what was typed.
#include <array>
#include <cstdint>
#include <string>

#include "gui/widgets/qel_button.h"
#include "gui/text/qel_editor.h"
#include "gui/widgets/qel_form.h"

class Tqel_LoginForm : public Tqel_Form {
 public:
  Tqel_LoginForm();
  ~Tqel_LoginForm() override;

  void LoginClick();
  void CancelClick();
  void Retry();
  // After a connection that could not be opened: the next OK connects again.
  void ConnectAgain();
  void CloseClick();
  void SetCredentials(const std::string& account, const std::string& password);
  void SetAccount(const std::string& text);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  uint8_t FBusy = 0;
  Tqel_Button* FOkButton = nullptr;
  Tqel_Button* FCancelButton = nullptr;
  Tqel_DoCloseButton* FCloseButton = nullptr;
  uint8_t FLastLoginError = 0;
  Tqel_Editor* FAccountEditor = nullptr;
  Tqel_PasswdEditor* FPasswordEditor = nullptr;
  int32_t FAttempts = 0;
};

class Tqel_DarkCodeForm : public Tqel_Form {
 public:
  Tqel_DarkCodeForm();
  ~Tqel_DarkCodeForm() override;

  void OkClick();
  static bool CheckNoBlanks(const std::string& text);
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  uint8_t FSent = 0;
  uint8_t FErrorShown = 0;
  uint32_t FErrorTime = 0;
  int32_t FErrorPicture = -1;
  std::array<Tqel_PasswdEditor*, 4> FEditors{};
  Tqel_Button* FOkButton = nullptr;
};

// ANSI upper case of a GBK text: only single-byte letters change; the
// trail byte of a double-byte character is left alone.
std::string UpperGbk(const std::string& text);

// A visible picture button of a login-road window at (left, top) of its
// parent.
template <typename B>
B* AddPictureButton(Tqel_GrBasic* parent, int32_t left, int32_t top, int32_t width, int32_t height,
                    int32_t picture) {
  B* b = new B(parent);
  b->SetBounds(left, top, width, height);
  b->Picture = picture;
  b->SetVisible(true);
  return b;
}

// The picture number of a login-road picture in the script in use: the
// simplified variant carries the suffix "s" (one pair is named apart). The
// windows choose once, when they are made.
int32_t LoginRoadPic(const std::string& name);

// Overwrites a text's bytes before emptying it, so that a typed secret does
// not linger in freed memory.
void WipeText(std::string& text);
