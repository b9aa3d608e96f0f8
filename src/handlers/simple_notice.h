#pragma once
// Message 93, the simple notices: a category byte and a sub-code pick the
// notice. Category 9 carries the lists the server sends on request: sub-code
// 1 the exchange list, sub-code 2 the mall catalogue.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the category byte.
void HandleSyncListNotice(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSimpleNotice(TClientRegistry& registry);
