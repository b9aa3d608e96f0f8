#pragma once
// The organisation's two-field dialog: a member's name and the title he
// is granted (mode 1) or his new rank 2 to 5 (mode 2), which the rank
// button's pop-up writes in. OK answers the name's length in decimal,
// "@#@", the name and the value, which the organisation manager splits
// again; Cancel answers no. A title answered, or any question cancelled,
// frees the dialog; a rank answered leaves it to be hidden by its OK
// button and asked again.
#include <functional>
#include <string>

#include "gui/widgets/qel_form.h"
#include "gui/widgets/qel_pop_form.h"
#include "windows/social_windows_service.h"

class Tqel_Button;
class Tqel_Editor;
class Tqel_ModalButton;

// The four ranks a member can be given, one a row; the row pressed puts
// its digit into the dialog's value and keeps its rank as the click tag.
class Tqel_RankPop : public Tqel_PopForm {
 public:
  static constexpr int kRows = 4;

  Tqel_RankPop();
  void Paint() override;
  void PaintAndHitTest(Tqel_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
};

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
  void RankButtonClick();

  int FMode = kRankMode;
  Tqel_Button* FRankButton = nullptr;  // made on the first rank layout
  Tqel_ModalButton* FOkButton = nullptr;
  Tqel_ModalButton* FCancelButton = nullptr;
  Tqel_Editor* FNameEditor = nullptr;
  Tqel_Editor* FValueEditor = nullptr;
  Tqel_RankPop* FRankPop = nullptr;

 private:
  void Close();
  TAnswer FAnswer;
};

// The dialog of the question now open, null when none is.
extern Tqel_OrgRankForm* qel_OrgRankForm;

// Makes the dialog (or takes the one kept), hands it to the window manager
// and asks it in the given mode.
void AskOrgRankDialog(int mode, Tqel_OrgRankForm::TAnswer answer);
