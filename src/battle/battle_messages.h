#pragma once
// The battle's messages as the first-level dispatch hands them on: codes
// 198, 210..251 and 253 with their code. SEAM: they are accepted and
// ignored until the battle rules read them.
class Tqel_StageCtrl;
class TNetMsgReader;

void ForwardBattleMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
