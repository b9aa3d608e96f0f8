#pragma once
// Chat lines and the lists of online players, sects, organisations and
// parties: messages 4, 21, 64, 96, 150, 138, 67, 68, 69, 41 and 169
// sub-codes 1 and 2, the race sign-up answers (19,
// the emote, is the men's own).
#include <cstdint>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleMessage4(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage21(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage64(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage96(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage150(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage138(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage67(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage68(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage69(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage41(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage169(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterChatMessages(TClientRegistry& registry);
