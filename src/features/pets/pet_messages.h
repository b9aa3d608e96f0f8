#pragma once
// Message 183's Q-pet sub-codes that the pet windows show: the pet list,
// the active pet and its status, boarding, renaming, abandoning, growth and the care
// results. The reader starts at the sub-code byte.
class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandlePetBought(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetRenamed(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetList(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetBoarded(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleActivePet(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetAbandoned(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetGrowth(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetStatus(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetCareResult(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterPetMessages(TClientRegistry& registry);

// The pet's errands, bag, cultivation and money (pet_errand_messages.cpp).
void HandlePetJobStarted(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetCultivated(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetBag(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetBagPut(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetBagTake(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetJobResult(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePetMoney(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterPetErrandMessages(TClientRegistry& registry);
