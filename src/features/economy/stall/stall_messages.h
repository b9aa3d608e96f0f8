#pragma once
// Message 189's stall sub-codes of the own stall: its goods, prices and
// hawking lines, the buyer's stall item and the trade results (21..25, 28,
// 29, 31..33 for the personal stall; 41..45, 48, 49, 51..58 for the
// portable stall, with its cash box, term and set-up flag).
class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleStallMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterStallMessages(TClientRegistry& registry);
