#pragma once
// The table-game rows of message 184: the hall's reports (32 to 42), Go
// (100 to 106), gobang (110 to 114) and the common end (198). The reader
// starts after the sub-code.
#include <cstdint>

class TNetMsgReader;

void HandleTableGameMessage(uint8_t sub, TNetMsgReader& body);
// True for the sub-codes the table games take.
bool IsTableGameSubCode(uint8_t sub);
