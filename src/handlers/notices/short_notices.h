#pragma once
// Small server notices: the result of a paid short message (151, sub-codes
// 1..10), the chat bans (140) and a number with an address (141).
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the sub-code.
void HandleShortMessageResult(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleChatBan(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleAddressNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterShortNotices(TClientRegistry& registry);
