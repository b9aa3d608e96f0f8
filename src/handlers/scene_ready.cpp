#include "handlers/scene_ready.h"

#include "app/stage_ctrl.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "scene/scene_ctrl.h"

void HandleSceneReady(Tqel_StageCtrl& stage, int, TNetMsgReader&) {
  if (qel_SceneCtrl) qel_SceneCtrl->FWaitSceneReady = false;
  // After a server switch the new connection has entered its scene: a later
  // loss of it ends the game instead of switching again, and the player's
  // input is taken again.
  if (qel_Commute && qel_Commute->FUseReconnectSocket) {
    qel_Commute->FReconnectArmed = true;
    stage.FInputLock = false;
  }
}
