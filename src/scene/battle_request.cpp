// Filling the battle request block for a battle the player starts.
#include "scene/battle_request.h"

#include <cstdlib>

#include "net/qel_msg_sender.h"
#include "scene/scene_ctrl.h"

namespace {

constexpr uint32_t kNpcTargetBase = 100000000;
constexpr uint32_t kSeedLimit = 113465536;

}  // namespace

TBattleRequestBlock PrepareBattle(int32_t target, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b5,
                           uint8_t b6) {
  TBattleRequestBlock s;
  s.Target = static_cast<uint32_t>(target) + (b3 == 0 ? kNpcTargetBase : 0);
  // The ground under the own man by scene kind; the arena map has its own.
  if (qel_SceneCtrl) qel_SceneCtrl->FillBattleGround(s);
  if (qel_SceneCtrl && qel_SceneCtrl->FMapNo == 1801) {
    s.Params[3] = 8;
    s.Map = 990200;
  }
  s.Params[0] = b1;
  s.Params[1] = b2;
  s.Params[2] = b3;
  s.Params[4] = b5;
  s.Kind = b6;
  s.Seed = static_cast<uint32_t>(std::rand()) % kSeedLimit;
  return s;
}

void SendPreparedBattle(const TBattleRequestBlock& s, uint16_t wordA, uint16_t wordB) {
  if (qel_MsgSender)
    qel_MsgSender->SendBattleRequest(s.Target, s.Params, s.Kind, s.Map, s.Seed, wordA, wordB);
}

// The NPC click's attack: one NPC target of battle kind 1; the NPC's number
// on its map rides in the second value, since a first value other than 0
// would blank the target.
void Tqel_SceneCtrl::StartNpcBattle(int32_t attackId, int16_t npcNo) {
  SendPreparedBattle(PrepareBattle(attackId, 1, 1, 0, 0, 1), 0, static_cast<uint16_t>(npcNo));
}
