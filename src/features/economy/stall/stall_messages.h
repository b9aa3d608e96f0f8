#pragma once
// Message 189's stall sub-codes: 21..33 of the personal stall, 41..60 of
// the portable one. The own stall's goods, prices and hawking lines, the
// buyer's stall item and the trade results are kept here (the portable
// stall adds its cash box, term and set-up flag); the stalls on the map
// (26, 27, 30 and their twins) go on to the map's stall handler.
class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandlePersonalStallUpdate(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePortableStallUpdate(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterStallMessages(TClientRegistry& registry);
