#pragma once
// Message 183, the mercenaries' answers: a hire, storing the active one, the
// active number, a dismissal, the active one's values and the mercenaries
// that follow the men in view. The reader starts at the sub-code.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleMercenaryHired(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMercenaryStored(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleActiveMercenary(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMercenaryDismissed(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMercenaryStats(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMercenaryCars(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterMercenaryFamily(TClientRegistry& registry);
