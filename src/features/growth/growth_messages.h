#pragma once
// The growth messages: energy maxima, study reply, inner force, drill
// progress and healing result.
#include <cstdint>
#include <string>

class TClientRegistry;
class Tqel_StageCtrl;
class TNetMsgReader;

void HandleEnergyMaxima(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleStudyReply(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleInnerForce(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleDrillResult(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandleHealingResult(Tqel_StageCtrl&, int, TNetMsgReader& body);

// The study reply as the study window takes it: the five numbers in
// decimal, each followed by "@".
std::string StudyReplyText(uint16_t id, uint16_t level, int32_t proficiency, uint16_t points,
                           uint16_t jing);

void RegisterGrowthMessages(TClientRegistry& registry);

// Message 176 (attribute pills) and 179 (combination partners), and the
// answer to a partner's invitation (request 144 sub-code 2).
void HandleAttributePill(Tqel_StageCtrl&, int, TNetMsgReader& body);
void HandlePartner(Tqel_StageCtrl&, int, TNetMsgReader& body);
void OnPartnerInviteAnswer(bool yes);
void RegisterAttributeMessages(TClientRegistry& registry);

// Message 181's rest and practice sub-codes. Sub-code 33 is answered at
// once with a fixed 8-byte request whose bytes the protocol leaves to us:
// the message's own code and sub-code, then six zero bytes.
inline constexpr uint8_t kPracticeCheckAnswer[8] = {181, 33, 0, 0, 0, 0, 0, 0};
void HandlePracticeMessage(Tqel_StageCtrl& stage, int, TNetMsgReader& body);
void RegisterPracticeMessages(TClientRegistry& registry);
