#pragma once
// The famous-clan war's lobby of the activity message (50): the open
// matches, the own match opened, the camps filled as players join and
// leave, the battlefield changed and the match closed.
class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void RegisterFamousWarLobby(TClientRegistry& registry);

// Sub-codes 32 and 34 stay on the activity message's shortcut-page route,
// which hands them here.
void HandleWarMatchOpened(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleWarJoined(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
