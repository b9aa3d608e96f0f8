#pragma once
// Message 188 sub-code 67: another sect leader invites the own sect to
// merge. The player answers a yes/no question while the game option that
// allows such invitations is on.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the sub-code byte.
void HandleMergeInvitation(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterMergeInvitation(TClientRegistry& registry);
