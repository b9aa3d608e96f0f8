// The battles the command panel starts: the setting bytes of the request,
// prepared for one target, and the arrest the server accepted.
#include "gui/client_registry.h"
#include "gui/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_msg_sender.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/command_form.h"
#include "windows/command_targets.h"
#include "windows/shared_dialogs.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

void Tqel_CommandForm::StartArrestBattle() {
  // The man is looked up by the role id the arrest was asked for: the slot
  // kept then may hold another man by now, or none.
  if (!qel_Mans || FArrestTargetId == 0) return;
  Tqel_Man* man = qel_Mans->GetMan(qel_Mans->IndexOfMan(FArrestTargetId));
  if (!man) return;
  const int32_t target = GetAttackTargetId(*man);
  if (target == -1 || !qel_Mans->CanWalkToMan(target)) return;
  if (qel_Mans->MyRole) qel_Mans->MyRole->StopWalking();
  if (qel_Cursor) qel_Cursor->Reset();
  SendPreparedBattle(PrepareBattle(target, 1, 1, 1, 0, 7), 0, 0);
}

// Message 175 sub-code 3: the server's answer to an arrest. Success starts
// the battle; otherwise the player is told the man is no public enemy of
// his sect.
void HandleArrestAnswer(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();  // the sub-code
  const uint8_t success = body.ReadByte();
  if (success == 1) {
    if (qel_CommandForm) qel_CommandForm->StartArrestBattle();
    return;
  }
  const std::string sect =
      qel_Mans && qel_Role1 ? qel_Mans->GetFactionName(qel_Role1->GetFactionId()) : std::string();
  SharedMessageForm().ShowText(plat::Utf8ToGbk("该玩家非") + sect + plat::Utf8ToGbk("公敌"));
}
