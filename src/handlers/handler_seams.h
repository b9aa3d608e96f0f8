#pragma once
// First-level handlers that span areas.
class Tqel_StageCtrl;
class TNetMsgReader;

// Code 3: accepted and dropped.
void HandleMessage3(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Code 30: entry into the game. The body is checked first: one too short
// for its fields raises and the stage stays. Then the current stage is left
// (which builds the next one), the own character's data is applied and the
// assistant panel takes the server's switch.
void HandleMessage30(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
