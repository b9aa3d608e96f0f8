#pragma once
// Message 172, the horses' family: the horses of the men in view (named,
// mounted, ridden, dismounted, leaping), the own horse's record, hunger and
// stable notices, the pet shark's record and an item handed over. The
// stable list (sub-code 8) is the stable window's.
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the sub-code.
void HandleHorseMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterHorseFamily(TClientRegistry& registry);
