#pragma once
// Message 191's children sub-codes: the shown children, the own child's
// record, items, equipment and settings, and the notices about them. The
// reader starts at the sub-code.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleChildMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterChildMessages(TClientRegistry& registry);
