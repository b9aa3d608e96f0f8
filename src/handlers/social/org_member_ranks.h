#pragma once
// Message 173 sub-code 16: the own organisation's members with their
// ranks. Asked for by the expulsion dialog, the list becomes the
// pick-a-member prompt; otherwise it is the member window's.
class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the sub-code byte.
void HandleOrgMemberRanks(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterOrgMemberRanks(TClientRegistry& registry);
