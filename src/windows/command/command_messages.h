#pragma once
// The server's messages whose questions, picks and prompts the command
// panel answers: the joint training invitation (181, 1), the lovers'
// trial (174, 17), the paired-action updates that arm the spouse pick
// (190, 15), the start of a new self-created art set (182, 18) and the
// sect name prompt (191, 48). Each is a sub-code route of the windows
// area; the rest of those families belongs to their own handlers.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleJointTrainingInvite(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleSacrificeQuestion(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandlePairedActions(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleNewArtSet(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleSectNamePrompt(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterCommandMessages(TClientRegistry& registry);
