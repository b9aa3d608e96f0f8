#pragma once
// Message 189's stall sub-codes of the map: the stalls of the characters
// in view (26 personal, 46 portable), stalls taken away (27, 47) and one
// stall good gone (30, 50). A stall marks its owner's man, gives him the
// sign with the stall's hawking lines and lays its goods out on the ground
// before him, where a press asks for the good.
#include <cstdint>

class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleStallMapMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterStallMapMessages(TClientRegistry& registry);

// The own character's portable stall set up (true) or taken away (false):
// the stall feature keeps the flag and installs the answer.
extern void (*qel_OwnPortableStallShown)(bool shown);

// The stall text colour of a colour index 1..10, 0 outside.
uint16_t StallSignColour(uint8_t index);
// Where the goods n (1..10) of a stall of a style lie, from the owner's
// point.
void StallGoodsOffset(uint8_t style, int n, int32_t& dx, int32_t& dy);
