#pragma once
// The server's messages of an NPC shop visit: the goods (9), the prices the
// NPC pays for the player's items, which open the shop window (27), and the
// results of a purchase (10) and of a sale (52).
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleShopGoods(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleShopPrices(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleShopBuyResults(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleShopSellResults(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterShopMessages(TClientRegistry& registry);
