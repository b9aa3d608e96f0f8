#pragma once
// The competitions family's short answers (message 169): the tournament
// sign-up and team results, what an event rewards, the life-skill masters'
// refusal, the time left of an event item, the lists an event fills into
// the shared list window, and the fixed requests and the unequip an event
// asks for.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader stands at the sub-code.
void HandleCompetitionResult(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterCompetitionResults(TClientRegistry& registry);
