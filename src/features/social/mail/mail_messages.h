#pragma once
// The server's mail messages: 62 the mailbox list, 70 letters, 152 the
// answers about a letter to the whole organisation, and the sect's own
// letter to all its members.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleMailList(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMailLetters(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleOrgMassMail(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The leader's answer to the sect window's question about a letter to the
// whole sect: yes opens a new composer for it, no does nothing.
void OnMailAllConfirmed(bool yes);

void RegisterMailMessages(TClientRegistry& registry);
