// The role creation stage of the stage controller: its windows, the new base
// values the server sends while the form is open, and the forbidden-word
// test the form's name check asks.
#include "app/account_messages.h"
#include "app/role_form.h"
#include "app/stage_ctrl.h"
#include "foundation/files/dgl_dirty_word.h"
#include "foundation/tables/common_data.h"
#include "gui/qel_menu_handler.h"
#include "gui/window_drop.h"
#include "net/net_common.h"
#include "platform/codepage.h"
#include "windows/chat/note_form.h"
#include "world/role/role.h"

namespace {

// Message 90 sub-codes: a recall vote cast, a recall vote withdrawn, the
// new base values.
constexpr uint8_t kRecallVoteSubCode = 1;
constexpr uint8_t kRecallWithdrawnSubCode = 2;
constexpr uint8_t kNewBaseSubCode = 3;

// Removes and frees the stage's windows.
void FreeRoleWindows(Tqel_NewRoleForm*& form, Tqel_MonthPop*& month, Tqel_DatePop*& day) {
  if (form && form->ProfessionPop) {
    Tqel_Form* pop = form->ProfessionPop;
    FreeWindowNow(pop, TCloseModal::Always);  // lets go of the form
  }
  for (Tqel_Form* w : {static_cast<Tqel_Form*>(form), static_cast<Tqel_Form*>(month),
                       static_cast<Tqel_Form*>(day)}) {
    if (!w) continue;
    FreeWindowNow(w);
  }
  day = nullptr;
  month = nullptr;
  form = nullptr;
}

}  // namespace

void Tqel_StageCtrl::BuildRoleStage() {
  // Should the stage be entered twice, the old windows go first; the login
  // picture behind them stays.
  FreeRoleWindows(FRoleForm, FMonthPop, FDatePop);
  FRoleForm = new Tqel_NewRoleForm();
  FMonthPop = new Tqel_MonthPop();
  FDatePop = new Tqel_DatePop();
  FRoleForm->MonthPop = FMonthPop;
  FRoleForm->DatePop = FDatePop;
  FMonthPop->FDayPop = FDatePop;
  FRoleForm->SetVisible(true);
  if (!qel_MenuHandler) return;
  // The pop-ups above the form, so that they are drawn over it when shown.
  qel_MenuHandler->AddWindow(FRoleForm);
  qel_MenuHandler->AddWindow(FMonthPop);
  qel_MenuHandler->AddWindow(FDatePop);
  qel_MenuHandler->SetFocus(FRoleForm->FNameEditor);
}

void Tqel_StageCtrl::FreeRoleStage() {
  FreeRoleWindows(FRoleForm, FMonthPop, FDatePop);
  FreeBackSurface();
}

// Message 90: sub-codes 1 and 2 tell the own role's vote against its
// organisation's leader; sub-code 3 brings new base values for the role
// being created.
void HandleMessage90(Tqel_StageCtrl& stage, int, TNetMsgReader& r) {
  const uint8_t sub = r.ReadByte();
  if (sub == kRecallVoteSubCode || sub == kRecallWithdrawnSubCode) {
    if (qel_Role1)
      TellPlayer(qel_Role1->GetName() +
                 plat::Utf8ToGbk(sub == kRecallVoteSubCode ? "投下罢免票" : "撤销罢免"));
    return;
  }
  // Rolled values belong to the creation window on screen; without it a
  // later window must not start from them.
  if (sub != kNewBaseSubCode || !stage.FRoleForm) return;
  std::array<uint8_t, 7> base{};
  for (uint8_t& v : base) v = r.ReadByte();
  stage.FNewRoleBase = base;
  stage.FRoleForm->ResetAttributes();
}

bool Tqel_StageCtrl::HasForbiddenWord(const std::string& text) const {
  // The server number is the one the last server switch named; before any
  // switch it is 0, which belongs to no group.
  const uint8_t group = GetServerGroup(FServerNumber);
  if (group == 3 || group == 4) return false;
  return qel_DirtyWord && qel_DirtyWord->ContainsDirtyWord(text);
}
