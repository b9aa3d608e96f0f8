#pragma once
// The account road's messages, handled for the stage controller: the login
// reply (1), the forced end (5), the password results (22), the role name
// check (37), the role deletion (54), the new base values of the role being
// created (90, role_stage.cpp) and the referrer question (148). The app
// area's Register function routes them.
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleLoginReply(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage5(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage22(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage37(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage54(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage90(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage148(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
