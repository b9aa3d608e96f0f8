#pragma once
// The server's messages of a safe trade between two players: the trade
// opens (31), an item (32) or money (33) moves into or out of an offer, the
// trade is done (34), the steps of either side (35), and the points (188/93)
// and entertainment coins (172/51) each side offers.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleTradeRequest(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleTradeItem(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleTradeMoney(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleTradeDone(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void TradeStatusMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleTradePoints(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleTradeCoins(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterTradeMessages(TClientRegistry& registry);
