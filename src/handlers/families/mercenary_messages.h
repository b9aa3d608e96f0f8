#pragma once
// Message 183, the mercenaries' family: the answer to a change of the
// active mercenary's action mode (sub-code 6). The other sub-codes come
// with the mercenary and Q-pet windows.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the sub-code.
void HandleMercenaryMode(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterMercenaryMessages(TClientRegistry& registry);
