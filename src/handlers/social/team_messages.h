#pragma once
// Teams (messages 42..46), team and list updates (47) and duel challenges
// (50 sub-codes 0..11): the parties of the player list and the map teams
// of the men in view are kept in step.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleMessage42(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage43(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage44(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage45(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage46(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage47(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Message 50 below sub-code 12; the reader starts at the sub-code.
void HandleChallenge(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterTeamMessages(TClientRegistry& registry);
