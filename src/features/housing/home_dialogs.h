#pragma once
// The two small modal dialogs of every housing flow: the confirmation
// dialog (buy a lot, pay a loan instalment, sell to or withdraw from a
// buying stall, take an item back from the selling stall) and the input
// dialog (a player name, a list of names, a sign name or a price). Which
// flow each serves is the housing controller's confirm kind or input
// purpose, set by whoever opens it.
#include <string>

#include "gui/widgets/qel_form.h"

class Tqel_Editor;
class Tqel_ModalButton;

class Tquov_OkCancelForm : public Tqel_Form {
 public:
  Tquov_OkCancelForm();
  ~Tquov_OkCancelForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ShowModal();
  void OkClick();
  void CloseDialog();

  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

class Tquov_InPutForm : public Tqel_Form {
 public:
  Tquov_InPutForm();
  ~Tquov_InPutForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  void ShowModal();
  void OkClick();
  void CancelClick();
  void CloseDialog();

  Tqel_Editor* FEditor = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
};

extern Tquov_OkCancelForm* qel_HomeOkCancelForm;
extern Tquov_InPutForm* qel_HomeInputForm;

// Create the dialog when there is none, hand it to the window manager and
// show it modal, under the controller's current kind or purpose.
void OpenHomeConfirm();
void OpenHomeInput();

// The furniture rights' name list: T split at every ",", each name after
// a byte with its length; empty names count.
std::string FurnitureNameList(const std::string& text);
