#pragma once
// The competition family of message 169: its sub-codes past the race
// sign-up answers.
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;

// body stands just after the sub-code byte.
void HandleCompetitionMessage(Tqel_StageCtrl& stage, int code, uint8_t sub, TNetMsgReader& body);
