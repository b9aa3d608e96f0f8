#pragma once
// The server's word on the monsters: their states (161) and the monsters
// that chase the own man (162).
class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleMonsterStates(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void HandleMonstersChase(Tqel_StageCtrl&, int code, TNetMsgReader& body);
// What the two handlers do with their bodies.
void ReadMonsterStates(TNetMsgReader& body);
void ReadMonstersChase(TNetMsgReader& body);
void RegisterMonsterMessages(TClientRegistry& registry);
