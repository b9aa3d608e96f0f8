#pragma once
// Message 191's children sub-codes: the shown children, the own child's
// record, items, equipment and settings, and the notices about them. The
// reader starts at the sub-code.
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleChildMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Births, pregnancy dates, the naming entry, the child given to the
// system, and the marks over expecting players.
void HandleChildFamilyMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The naming entry's answer: a fit name goes to the server (164/23 with
// the child's number); another is refused and asked again.
void OnChildNameEntered(bool ok, const std::string& text);
void RegisterChildMessages(TClientRegistry& registry);
