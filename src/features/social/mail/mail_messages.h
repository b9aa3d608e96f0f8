#pragma once
// The server's mail messages: 62 the mailbox list, 70 letters, 152 the
// answers about a letter to the whole organisation.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleMailList(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMailLetters(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleOrgMassMail(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterMailMessages(TClientRegistry& registry);
