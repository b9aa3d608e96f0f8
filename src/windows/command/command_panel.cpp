#include "windows/command/command_panel.h"

#include "gui/cursor/qel_cursor.h"
#include "platform/codepage.h"
#include "scene/scene_ctrl.h"
#include "windows/chat/note_form.h"
#include "windows/command/command_targets.h"
#include "windows/dialogs/morv_form.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/man/pair_flight.h"
#include "net/qel_msg_sender.h"

TCommandPanelState& CommandPanel() {
  static TCommandPanelState state;
  return state;
}

void AnswerTeamInvite(bool ok, int32_t inviterId) {
  if (!qel_MsgSender) return;
  const uint32_t id = static_cast<uint32_t>(inviterId);
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (!ok || (own && own->FRiding)) {
    qel_MsgSender->SendTeamInviteAnswer(0, id);
    if (ok) TellPlayer(plat::Utf8ToGbk("骑马不可组队"));
    return;
  }
  // An inviter seen in ghost form would go unanswered, but no message of
  // the protocol puts a man in that form: every yes is sent.
  qel_MsgSender->SendTeamInviteAnswer(1, id);
  // An event's list (a team board) that led to the invitation is done
  // with: it closes, and the effect that opened it ends. The list window is
  // one for the whole game here, so it is closed rather than freed.
  if (qel_MorvForm && qel_MorvForm->FShown) {
    qel_MorvForm->CloseForm();
    if (qel_SceneCtrl) qel_SceneCtrl->DropCurrentEffect();
  }
}

void CancelPairAction() {
  // The own man comes down from the pair's flight at once.
  if (qel_Mans && qel_Mans->MyRole) StopFlight(qel_Mans->IndexOfMan(qel_Mans->MyRole->FRoleID));
  if (qel_MsgSender) qel_MsgSender->SendCode163(11);
  if (qel_Cursor) qel_Cursor->Reset();
}
