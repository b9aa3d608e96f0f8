#pragma once
// Message 188's small notices of the own character's services: the owl
// that flew off, the furnace servant dismissed for want of money, the
// treasure box's store and take-out done, the token's time left, and the
// server's weather; and the logistics centre's own contents, the
// authorisation's result and the players who authorised the own one.
#include <cstdint>
#include <string>

class TClientRegistry;
class TMorv_Form;
class TNetMsgReader;
class Tqel_StageCtrl;

// The owl flew away: the notice, and the role's owl is free to hire again.
void HandleOwlFlewAway(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/60
// The servant left for want of money: the furnace stops working by itself
// and the cursor goes back to the plain arrow.
void HandleServantDismissed(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/57
// Pieces stored into (80) or taken out of (81) the treasure box: the
// notice, and the box's window closes.
void HandleTreasureBoxDone(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/80, 81
// The weather kind and strength; kind 6 is thunder alone.
void HandleServerWeather(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/64
// A token's effect time left, in hours and minutes.
void HandleTokenTimeLeft(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/99


// The own centre's contents, for viewing (at most 500 lines).
void HandleCentreContents(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/46
// Granting or revoking a collector: the result of the last one asked.
void HandleAuthoriseResult(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/49
// The players whose centres the own one may collect from (at most 20): a
// name's menu collects or drops him.
void HandleAuthorisers(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/50
// The first (63) or second (96) name-colour mark for each listed player
// online; the second shows over the first.
void HandleNameMarks(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/63, 96
// The masters men in view hired follow them (kinds 59000..59999 in the
// second place); kind 0 sends both away.
void HandleHiredMasters(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/62
// A life-skill practice step: the skill's level and experience and the
// jing; practice stops above the level sum of 400, above the skill's cap or
// below 40 jing, each with its notice.
void HandleLifePracticeStep(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/54
// A man in view shows the three-stage effect frames.
void HandleEffectFrames(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/65
// The own role's exchange allowance, the most the point exchange offers.
void HandleExchangeAllowance(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/92
// The owl companions of men in view: off (58) or on (59); an owl seen on
// also sets the role's owl flag.
void HandleOwlMarks(Tqel_StageCtrl&, int code, TNetMsgReader& body);  // 188/58, 59

void RegisterLogisticsNotices(TClientRegistry& registry);
