#pragma once
// Small social messages: the results of begging and of asking for alms
// (178), the good-mentor vote (145), and the bounty, online-GM and mentor
// lists shown in the list dialog (115, 121, 144).
class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleBegging(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleGoodMentor(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// 115 the bounty list, 121 the game masters online, 144 the mentors.
void HandleListMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterBeggingMessages(TClientRegistry& registry);
