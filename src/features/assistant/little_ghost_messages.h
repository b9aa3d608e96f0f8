#pragma once
// The server's little-ghost messages (code 183, sub-codes 50 and 51): a
// field of the ghost or its name, each made into the window's setter. The
// window is made (hidden) by the first of them when absent.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleLittleGhost(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterLittleGhost(TClientRegistry& registry);
