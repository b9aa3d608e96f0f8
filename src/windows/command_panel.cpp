#include "windows/command_panel.h"

#include "gui/qel_cursor.h"
#include "net/qel_msg_sender.h"

TCommandPanelState& CommandPanel() {
  static TCommandPanelState state;
  return state;
}

void AnswerTeamInvite(bool ok, int32_t inviterId) {
  if (qel_MsgSender)
    qel_MsgSender->SendTeamInviteAnswer(ok ? 1 : 0, static_cast<uint32_t>(inviterId));
}

void CancelPairAction() {
  // SEAM: the own man's pairing mark in the men's list is cleared here once
  // the paired-action updates of the server mark it.
  if (qel_MsgSender) qel_MsgSender->SendCode163(11);
  if (qel_Cursor) qel_Cursor->Reset();
}
