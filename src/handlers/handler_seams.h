#pragma once
// First-level handlers that the dispatch table names before their
// subsystems exist, and the few whose whole work is known here.
#include <string>

class Tqel_StageCtrl;

// SEAM: accepts a message of a listed code whose handler is not built yet.
void HandlerSeam(Tqel_StageCtrl& stage, int code, const std::string& body);
// Code 3: accepted and dropped.
void HandleMessage3(Tqel_StageCtrl& stage, int code, const std::string& body);
// Code 29: role data of a man or of the own role.
void HandleMessage29(Tqel_StageCtrl& stage, int code, const std::string& body);
// Code 30: entry into the game. The current stage is left (which builds the
// next one), then the own character's data is applied.
void HandleMessage30(Tqel_StageCtrl& stage, int code, const std::string& body);
// Code 159: the own role's second data block.
void HandleMessage159(Tqel_StageCtrl& stage, int code, const std::string& body);
// Codes 198, 210..251 and 253: passed on to the battle messages with their code.
void ForwardBattleMessage(Tqel_StageCtrl& stage, int code, const std::string& body);
