#pragma once
// The rows of message 184 that the tile game (186 to 197) and the card
// game (199 to 206) take; each acts only while its game runs. The common
// end 198 with game byte 5 or 6 reaches the running game through
// HobbEndMessage.
#include <cstdint>

class TNetMsgReader;

bool IsHobbSubCode(uint8_t sub);
void HandleHobbMessage(uint8_t sub, TNetMsgReader& body);
// The common end of game kind 5 or 6 while that game runs (the reader at
// the game byte); false when no such game runs.
bool HobbEndMessage(uint8_t game, TNetMsgReader& body);
