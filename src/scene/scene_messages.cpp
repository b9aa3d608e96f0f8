// The scene's messages: a man placed on a map (113; the own man enters the
// map) and the server's game clock (51).
#include "scene/scene_messages.h"

#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"
#include "world/npcs/hunters.h"

void HandleManPlaced(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t id = body.ReadInt32();
  const uint16_t map = body.ReadWord();
  const uint16_t x = body.ReadWord();
  const uint16_t y = body.ReadWord();
  const uint8_t dir = body.ReadByte();
  const bool own = qel_Mans && id == qel_Mans->FOwnRoleId;
  if (own && qel_SceneCtrl && qel_SceneCtrl->FSceneKind == kSceneKindBattle)
    qel_SceneCtrl->LeaveBattle();
  Tqel_Man* man = qel_Mans ? qel_Mans->GetMan(qel_Mans->IndexOfMan(id)) : nullptr;
  if (man) {
    // The server's point, as it gave it: stopping the walk here would move
    // the own man off a cell blocked on the map he is leaving and report a
    // stand the server did not ask for.
    man->PlaceAt(x, y, static_cast<uint8_t>(dir & 7));
    man->SetMap(map);
  }
  if (!own) return;
  qel_Mans->FPathStep = -1;
  if (qel_SceneCtrl) {
    qel_SceneCtrl->ResetInteraction();
    qel_SceneCtrl->EnterScene(map);
  }
  if (qel_MenuHandler) {
    qel_MenuHandler->PrevHovered = nullptr;
    qel_MenuHandler->SceneEnterTick = qel_NowTime;
  }
}

// The clock is the scene's, the day value the stage's; then every monster
// of the map starts afresh.
void HandleGameClock(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t clock = body.ReadInt32();
  const int32_t onlineTime = body.ReadInt32();
  if (qel_SceneCtrl) qel_SceneCtrl->ResetGameClock(clock);
  if (qel_StageValueService) qel_StageValueService->SetOnlineTime(onlineTime);
  if (qel_HunterManager) qel_HunterManager->ResetAll();
}

void RegisterSceneMessages(TClientRegistry& registry) {
  registry.AddRoute(113, &HandleManPlaced, "HandleMessage113");
  registry.AddRoute(51, &HandleGameClock, "HandleMessage51");
}
