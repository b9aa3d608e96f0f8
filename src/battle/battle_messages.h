#pragma once
// The battle's messages as the first-level dispatch hands them on: codes
// 198, 210..251 and 253 with their code. SEAM: they are accepted and
// ignored until the battle rules read them.
class Tqel_StageCtrl;
class TNetMsgReader;

void ForwardBattleMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Message 50 sub-codes 3..11 while a battle runs (10 and 11 always): the
// battle's state notices. SEAM: accepted and ignored until the battle
// rules read them.
void HandleBattleStateNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
