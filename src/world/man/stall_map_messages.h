#pragma once
// Message 189's stall sub-codes of the map: the stalls of the characters
// in view (26 personal, 46 portable), stalls taken away (27, 47) and one
// stall good gone (30, 50). A stall is placed among the map's item NPCs,
// which lay its goods out on the ground before it, where a press asks for
// the good; a personal stall gives its owner's man the sign with its
// hawking lines, a portable one keeps them itself. The stall feature's
// sub-dispatchers hand these sub-codes (and the body after the sub-code)
// here.
#include <cstdint>

class TNetMsgReader;

void HandleStallMapUpdate(uint8_t sub, TNetMsgReader& body);

// The own character's portable stall set up (true) or taken away (false):
// the stall feature keeps the flag and installs the answer.
extern void (*qel_OwnPortableStallShown)(bool shown);

// The stall text colour of a colour index 1..10, 0 outside.
uint16_t StallSignColour(uint8_t index);
