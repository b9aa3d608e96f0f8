#pragma once
// The "first organisation under heaven" event: the three organisations
// with the most recommendation points and the own organisation's points in
// the shared list window (169/149 and 169/215, kind 1), and the event's
// notices (215, kinds 2..4): votes, entry refusals and the battle's last
// minutes.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader stands at the sub-code.
void HandleOrgRecommendRanking(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterOrgRecommendRanking(TClientRegistry& registry);
