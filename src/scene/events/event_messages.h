#pragma once
// The server's messages to the map events: the verdict on an event asked of
// it (125), the end of a random-result wait (184) and objects it adds to
// the map (185, sub-codes 41..44).
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleEventVerdict(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleRandomWaitEnd(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleAddMapObject(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterEventMessages(TClientRegistry& registry);
