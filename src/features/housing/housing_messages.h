#pragma once
// The housing family's messages this area handles: the lot list and lot
// update of a land map, the own lots, the door of the current floor and the
// house loan's answer.
class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleFurniturePermitList(Tqel_StageCtrl&, int code, TNetMsgReader& body);   // 188/7
void HandleGameBoardResult(Tqel_StageCtrl&, int code, TNetMsgReader& body);       // 188/43
void HandleHouseDoor(Tqel_StageCtrl&, int code, TNetMsgReader& body);             // 188/10
void HandleRentOffer(Tqel_StageCtrl&, int code, TNetMsgReader& body);             // 188/11
void HandleLoanInstalment(Tqel_StageCtrl&, int code, TNetMsgReader& body);        // 188/14
void HandleStallBusy(Tqel_StageCtrl&, int code, TNetMsgReader& body);             // 188/20, 188/25
void HandleSellingStallList(Tqel_StageCtrl&, int code, TNetMsgReader& body);      // 188/24
void HandleSellingItemSet(Tqel_StageCtrl&, int code, TNetMsgReader& body);        // 188/26
void HandleSellingItemCancelled(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/27
void HandleStallPurchaseDone(Tqel_StageCtrl&, int code, TNetMsgReader& body);     // 188/28
void HandleStallPurchaseRefused(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/29
void HandlePlotList(Tqel_StageCtrl&, int code, TNetMsgReader& body);              // 188/16
void HandleOwnedPlots(Tqel_StageCtrl&, int code, TNetMsgReader& body);            // 188/31
void HandlePlotUpdate(Tqel_StageCtrl&, int code, TNetMsgReader& body);            // 188/34
void HandleGameBoardPriceSet(Tqel_StageCtrl&, int code, TNetMsgReader& body);     // 188/40
void HandleBedPriceSet(Tqel_StageCtrl&, int code, TNetMsgReader& body);           // 188/41

void RegisterHousingMessages(TClientRegistry& registry);
