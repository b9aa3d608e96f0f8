#pragma once
// First-level handlers that span areas, and the seam for listed codes
// whose handlers are not built yet.
class Tqel_StageCtrl;
class TNetMsgReader;

// SEAM: accepts a message of a listed code whose handler is not built yet.
void HandlerSeam(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Code 3: accepted and dropped.
void HandleMessage3(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Code 30: entry into the game. The body is checked first: one too short
// for its fields raises and the stage stays. Then the current stage is left
// (which builds the next one), the own character's data is applied and the
// assistant panel takes the server's switch.
void HandleMessage30(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
