#pragma once
// The competition message that starts an event game (169, sub-code 180):
// three 16-bit event values, kept on the control bar for the game's own
// report, pick the game by the sum of the last two: 61 + (b + c) mod 4.
#include <cstdint>

class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

// The reader stands at the sub-code byte.
void HandleEventGameStart(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterEventGameStart(TClientRegistry& registry);
