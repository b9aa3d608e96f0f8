#include "handlers/scene_ready.h"

#include "app/stage_ctrl.h"
#include "gui/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"

void HandleSceneReady(Tqel_StageCtrl& stage, int, TNetMsgReader&) {
  if (qel_SceneCtrl) qel_SceneCtrl->FWaitSceneReady = false;
  // The waiting cursor of scene entry ends and the busy state is off.
  // SEAM: the role's in-transit byte comes with the coaches.
  if (qel_Cursor && qel_Cursor->Kind == kSceneWaitCursor) qel_Cursor->SetKind(0);
  if (qel_MsgSender) qel_MsgSender->SendBusyState(1);
  // After a server switch the new connection has entered its scene: a later
  // loss of it ends the game instead of switching again, and the player's
  // input is taken again.
  if (qel_Commute && qel_Commute->FUseReconnectSocket) {
    qel_Commute->FReconnectArmed = true;
    stage.FInputLock = false;
  }
}
