#pragma once
// Message 191's sect sub-codes: the server reports each step of a sect's
// life (founding votes, membership, leaders, officers, titles, punishments,
// warnings, money and items) and the client keeps its sect and player
// lists and the own role up to date and tells the player.
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleSectMessage(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void RegisterSectMessages(TClientRegistry& registry);

// Sub-code 38's timed question: request 161 sub 32 with the founder's id
// and 1 for support (0 also when the countdown runs out).
void AnswerFoundingSupport(bool yes, int32_t founderId);
// Sub-code 39's name entry: the new sect's name, at most 8 bytes, checked
// against forbidden words and the sects' own names before request 161
// sub 1; an empty or forbidden name asks again.
void OnSectNameEntered(bool ok, const std::string& text);
// A sect byte of the own role the server sets (sub-code 51); the client
// only keeps it.
extern uint8_t qel_OwnSectByte;
