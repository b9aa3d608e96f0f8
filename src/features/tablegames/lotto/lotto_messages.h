#pragma once
// The lottery family's word-card and lotto sub-codes (message 151) and the
// event draw of housing sub-code 78, with the area's windows they open.
#include <cstdint>

class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleWordCardMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleNumberLotteryMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleLottoEventDraw(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterLottoMessages(TClientRegistry& registry);
