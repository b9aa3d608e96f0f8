#pragma once
// The housing family's answers about a house's services and what is
// brought to the player: a sale from the own selling stall, the night's
// rest in a house's bed, the safe box owned, and the porter's delivery.
class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleStallSale(Tqel_StageCtrl&, int code, TNetMsgReader& body);       // 188/30
void HandleBedRestResult(Tqel_StageCtrl&, int code, TNetMsgReader& body);   // 188/42
void HandleStrongboxOwned(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/44
void HandlePorterDelivery(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/45

void RegisterHouseServices(TClientRegistry& registry);
