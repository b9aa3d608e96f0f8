#pragma once
// The server's messages about the own role's items and martial-art slots:
// items used up (11), items given as a list (36) and the slot list (170).
class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleMessage11(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage36(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleMessage170(Tqel_StageCtrl&, int, TNetMsgReader& body);

void RegisterRoleItemMessages(TClientRegistry& registry);
