#pragma once
// The housing family's answers about land and houses that show a notice
// and may set the money: buying a lot and building on it, selling to the
// system, furniture rights, the sign, letting, selling a lot to another
// player and the taxes.
class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandlePlotPurchase(Tqel_StageCtrl&, int code, TNetMsgReader& body);            // 188/1
void HandleHouseBuilt(Tqel_StageCtrl&, int code, TNetMsgReader& body);              // 188/2
void HandleHouseSoldToSystem(Tqel_StageCtrl&, int code, TNetMsgReader& body);       // 188/3
void HandleFurnitureGrant(Tqel_StageCtrl&, int code, TNetMsgReader& body);          // 188/4
void HandleFurnitureGrantCancel(Tqel_StageCtrl&, int code, TNetMsgReader& body);    // 188/5
void HandleFurnitureGrantsCleared(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/6
void HandleOrgFurnitureGrant(Tqel_StageCtrl&, int code, TNetMsgReader& body);       // 188/8
void HandleHouseSign(Tqel_StageCtrl&, int code, TNetMsgReader& body);               // 188/9
void HandleRentAnswer(Tqel_StageCtrl&, int code, TNetMsgReader& body);              // 188/12
void HandleRentRefused(Tqel_StageCtrl&, int code, TNetMsgReader& body);             // 188/13
void HandleHouseTaxPaid(Tqel_StageCtrl&, int code, TNetMsgReader& body);            // 188/15
void HandlePlotSoldToSystem(Tqel_StageCtrl&, int code, TNetMsgReader& body);        // 188/32
void HandlePlotSaleOffer(Tqel_StageCtrl&, int code, TNetMsgReader& body);           // 188/35
void HandlePlotSaleAnswer(Tqel_StageCtrl&, int code, TNetMsgReader& body);          // 188/36
void HandleLandTaxPaid(Tqel_StageCtrl&, int code, TNetMsgReader& body);             // 188/37

void RegisterHousingResults(TClientRegistry& registry);
