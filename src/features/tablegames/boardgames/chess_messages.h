#pragma once
// The Chinese chess rows of message 184 (sub-codes 70 to 78). Each acts
// only while a chess game runs; a body too short for its fields is
// dropped. The reader starts after the sub-code.
#include <cstdint>

class TNetMsgReader;

bool IsChessSubCode(uint8_t sub);
void HandleChessMessage(uint8_t sub, TNetMsgReader& body);
// The common end (198) for game byte 2, the body after that byte: true
// when a chess game ran and took it.
bool ChessCommonEnd(TNetMsgReader& body);
