#pragma once
// The furnishing family's notices this area handles (message 187): the
// furniture rights granted and withdrawn, and the reminders and
// confiscations of the land tax, the house tax and the house loan.
#include <cstdint>
#include <string>

class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleFurnitureGranted(Tqel_StageCtrl&, int code, TNetMsgReader& body);            // 187/10
void HandleFurnitureGrantWithdrawn(Tqel_StageCtrl&, int code, TNetMsgReader& body);     // 187/11
void HandleFurnitureOrgGrant(Tqel_StageCtrl&, int code, TNetMsgReader& body);           // 187/12
void HandleFurnitureOrgGrantWithdrawn(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 187/13
void LandTaxReminder(Tqel_StageCtrl&, int code, TNetMsgReader& body);                   // 187/14
void HouseTaxReminder(Tqel_StageCtrl&, int code, TNetMsgReader& body);                  // 187/15
void LoanReminder(Tqel_StageCtrl&, int code, TNetMsgReader& body);                      // 187/16
void LandConfiscated(Tqel_StageCtrl&, int code, TNetMsgReader& body);                   // 187/17
void HouseConfiscatedForTax(Tqel_StageCtrl&, int code, TNetMsgReader& body);            // 187/18
void HouseConfiscatedForLoan(Tqel_StageCtrl&, int code, TNetMsgReader& body);           // 187/19

// The village or town of a land map, empty for any other map.
std::string GetPlotPlaceName(int32_t map);

void RegisterFurnishingNotices(TClientRegistry& registry);
