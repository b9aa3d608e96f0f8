#pragma once
// The server's notices and announcements (20), sale advertisements (120),
// the verdict of sizing up an opponent (117) and the link echo (255).
#include <cstdint>
#include <string>

class Tqel_StageCtrl;
class TNetMsgReader;
class TClientRegistry;

void HandleMessage20(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// Shows one notice of a type 1..13; the three values are those of type 4.
void ShowServerNotice(Tqel_StageCtrl& stage, uint8_t type, const std::string& text, int32_t first,
                      int32_t second, int32_t third);
void HandleMessage120(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage117(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
void HandleMessage255(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

void RegisterServerNotices(TClientRegistry& registry);
