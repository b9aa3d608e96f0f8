// The battles the command panel starts: the setting bytes of the request,
// prepared for one target, and the arrest the server accepted.
#include <cstdlib>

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

namespace {

constexpr uint32_t kNpcTargetBase = 100000000;
constexpr uint32_t kSeedLimit = 113465536;

}  // namespace

TBattleSetup PrepareBattle(int32_t target, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b5,
                           uint8_t b6) {
  TBattleSetup s;
  s.Target = static_cast<uint32_t>(target) + (b3 == 0 ? kNpcTargetBase : 0);
  const int32_t map = qel_SceneCtrl ? qel_SceneCtrl->FMapNo : 0;
  const int32_t kind = qel_SceneCtrl ? qel_SceneCtrl->FSceneKind : 0;
  // SEAM: the battle map of the tile under the own man and the nearest
  // battle area of an element scene come with the scene's battle set-up;
  // until then the map number stands for them.
  uint8_t b4 = 4;
  s.Map = static_cast<uint32_t>(map);
  if (map == 1801) {
    b4 = 8;
    s.Map = 990200;
  } else if (kind == kSceneKindElement) {
    b4 = 1;
    s.Map = static_cast<uint32_t>(map) * 100;
  } else if (kind == kSceneKindHeadquarters) {
    b4 = 5;
  }
  s.Params[0] = b1;
  s.Params[1] = b2;
  s.Params[2] = b3;
  s.Params[3] = b4;
  s.Params[4] = b5;
  s.Kind = b6;
  s.Seed = static_cast<uint32_t>(std::rand()) % kSeedLimit;
  return s;
}

void SendPreparedBattle(const TBattleSetup& s, uint16_t wordA, uint16_t wordB) {
  if (qel_MsgSender)
    qel_MsgSender->SendBattleRequest(s.Target, s.Params, s.Kind, s.Map, s.Seed, wordA, wordB);
}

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
