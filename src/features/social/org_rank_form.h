#pragma once
// The organisation's two-field dialog: a member's name and his new rank
// (mode 2) or the title he is granted (mode 1). OK answers the name's
// length in decimal, "@#@", the name and the value, which the organisation
// manager splits again; Cancel answers no. It is made when a leader's
// command asks and frees itself once answered.
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"
#include "windows/social_windows_service.h"

class Tqel_Editor;
class Tqel_Label;
class Tqel_ModalButton;

class Tqel_OrgRankForm : public Tqel_Form {
 public:
  using TAnswer = TSocialWindowsService::TTextAnswer;
  static constexpr int kTitleMode = TSocialWindowsService::kOrgTitleMode;
  static constexpr int kRankMode = TSocialWindowsService::kOrgRankMode;

  Tqel_OrgRankForm();
  ~Tqel_OrgRankForm() override;
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;

  // Lays the dialog out for a title (1) or a rank (2); other modes keep
  // the layout it has.
  void SetMode(int mode);
  // Opens it modal with the name field focused; one answer per question.
  void Ask(TAnswer answer);
  void OkClick();
  void CancelClick();

  int FMode = kRankMode;
  Tqel_Label* FNameLabel = nullptr;
  Tqel_Label* FValueLabel = nullptr;
  Tqel_Editor* FNameEditor = nullptr;
  Tqel_Editor* FValueEditor = nullptr;
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;

 private:
  void Finish(bool ok);
  TAnswer FAnswer;
};

// The dialog of the question now open, null when none is.
extern Tqel_OrgRankForm* qel_OrgRankForm;

// Makes the dialog (or takes the open one), hands it to the window manager
// and asks it in the given mode.
void AskOrgRankDialog(int mode, Tqel_OrgRankForm::TAnswer answer);
