#include "world/npc_store_service.h"

TNpcStoreService* qel_NpcStoreService = nullptr;

void NewNpcStoreRecord(uint32_t effectToken) {
  if (qel_NpcStoreService) qel_NpcStoreService->NewStore(effectToken);
}

void NpcStoreLoadRefused() {
  if (qel_NpcStoreService) qel_NpcStoreService->LoadRefused();
}

void CloseNpcStoreForBattle() {
  if (qel_NpcStoreService) qel_NpcStoreService->CloseForBattle();
}

bool NpcStoreWindowExists() {
  return qel_NpcStoreService && qel_NpcStoreService->WindowExists();
}
