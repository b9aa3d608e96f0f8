#pragma once
// The furnishing family's notices this area handles (message 187): the
// furniture rights granted and withdrawn, and the reminders and
// confiscations of the land tax, the house tax and the house loan.
#include <cstdint>
#include <string>

class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleFurnitureRightsNotice(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 187/10..13
void HandleHomeTaxNotice(Tqel_StageCtrl&, int code, TNetMsgReader& body);          // 187/14..19

// The village or town of a land map, empty for any other map.
std::string GetPlotPlaceName(int32_t map);

void RegisterFurnishingNotices(TClientRegistry& registry);
