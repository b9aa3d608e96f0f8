#pragma once
// The server's word on the monsters: their states (161) and the monsters
// that chase the own man (162).
class TClientRegistry;
class TNetMsgReader;
class Tqel_StageCtrl;

void HandleMonsterStates(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void HandleMonstersAttack(Tqel_StageCtrl&, int code, TNetMsgReader& body);
void RegisterMonsterMessages(TClientRegistry& registry);
