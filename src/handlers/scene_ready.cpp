#include "handlers/scene_ready.h"

#include "app/stage_ctrl.h"
#include "gui/qel_cursor.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"
#include "world/lists/group_list.h"
#include "world/man/man_manager.h"

namespace {
// Motion state 3: a team member stands where the client put him.
constexpr uint8_t kMotionFollowerPlaced = 3;
}  // namespace

void HandleSceneReady(Tqel_StageCtrl& stage, int, TNetMsgReader&) {
  // After a server switch the new connection has entered its scene: a later
  // loss of it ends the game instead of switching again, and the player's
  // input is taken again.
  if (qel_Commute && qel_Commute->FUseReconnectSocket) {
    qel_Commute->FReconnectArmed = true;
    stage.FInputLock = false;
  }
  // The rest runs once a scene change: a second message, or the scene
  // tick's fallback after this one, finds the wait over.
  if (!qel_SceneCtrl || !qel_SceneCtrl->FWaitSceneReady) return;
  qel_SceneCtrl->FWaitSceneReady = false;
  if (qel_Cursor && qel_Cursor->Kind == kSceneWaitCursor) qel_Cursor->SetKind(0);
  if (qel_MsgSender) qel_MsgSender->SendBusyState(1);
  if (stage.FTeamRebuildPending) {
    if (qel_Groups) qel_Groups->RebuildFromParties();
    stage.FTeamRebuildPending = false;
  }
  // SEAM: the role's hover state byte, its encounter meter and the map
  // restrictions check come with the role's timed effects.
  if (qel_MsgSender) {
    qel_MsgSender->ResetLastTarget();
    qel_MsgSender->SendCode114();
  }
  // A team member tells the server where he stands on the new map.
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (own && own->FGroup && !own->FIsLeader && qel_MsgSender) {
    qel_MsgSender->SendMotionState(kMotionFollowerPlaced);
    stage.SendStandPosition(own->GetX(), own->GetY(), own->FDir);
  }
  // SEAM: the saved activity (work cursors, advanced skills, the alchemy
  // stove, porter, owl messenger and book boy) resumes here once the resume
  // record is kept.
}
