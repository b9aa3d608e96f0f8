#pragma once
// Message 173 sub-codes 11..15 and 17: merging two organisations. The
// leader of another organisation asks the own leader (11), who answers
// with the merge password or refuses; the outcomes come back as notices
// (12..15), and a merge seen by everybody moves the absorbed
// organisation's players (17).
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

// The reader starts at the sub-code.
void HandleOrgMergeMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The answer of the merge question: yes asks for the password, no refuses.
void OrgMergeAnswerCallback(bool yes);
// The answer of the password entry: sends the acceptance with the typed
// password, or the refusal, to the stage controller's FMergeAskerId.
void AnswerOrgMergePassword(bool accepted, const std::string& text);
void RegisterOrgMerge(TClientRegistry& registry);
