// Messages 161 and 162: records of the monsters of the map, by number. A
// short last record is dropped; numbers no monster has are passed over.
#include "world/npcs/hunter_messages.h"

#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/man/man_manager.h"
#include "world/npcs/hunters.h"

void HandleMonsterStates(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  while (body.Remaining() >= 7) {
    const uint16_t number = body.ReadWord();
    const uint8_t kind = body.ReadByte();
    const int32_t value = body.ReadInt32();
    if (qel_HunterManager) qel_HunterManager->SetStateOf(number, kind, value);
  }
  body.Skip(body.Remaining());
}

void HandleMonstersAttack(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  const int32_t own = qel_Mans ? qel_Mans->FOwnRoleId : 0;
  while (body.Remaining() >= 2) {
    const uint16_t number = body.ReadWord();
    if (qel_HunterManager) qel_HunterManager->SetStateOf(number, 1, own);
  }
  body.Skip(body.Remaining());
}

void RegisterMonsterMessages(TClientRegistry& registry) {
  registry.AddRoute(161, &HandleMonsterStates, "HandleMonsterStates");
  registry.AddRoute(162, &HandleMonstersAttack, "HandleMonstersAttack");
}
