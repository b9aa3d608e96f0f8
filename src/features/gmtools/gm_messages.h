#pragma once
// The server's answers to the GM window's queries, each filling one of the
// GM list windows: the locked players with known reasons (156) or with the
// server's own reason texts (154/4), a player's whole record (172/1) and a
// player's combat-experience summary (140/5).
#include <cstdint>
#include <string>
#include <vector>

class Tqel_StageCtrl;
class TNetMsgReader;

// The reason text of a lock code 1..12 (GBK), empty for any other code.
std::string LockReasonText(uint8_t code);

// The attribute sheet's rows for a player record of kPlayerDumpSize bytes.
constexpr size_t kPlayerDumpSize = 5678;
std::vector<std::string> PlayerDumpRows(const std::string& record);
// The monitor log's block for the same record, one line a string, stamped
// with the local time given (year, month, day, hour, minute, second, ms).
struct TDumpStamp {
  int32_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};
std::vector<std::string> PlayerDumpMonitorLines(const std::string& record, const TDumpStamp& when);
// A work permit's line ("(日)_伐木 等级:6/50%"), empty for a permit of no
// known kind.
std::string FormatWorkPermit(uint8_t kind, uint8_t skill, uint16_t level, uint32_t experience);

void HandleLockedPlayers(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The reader starts at the sub-code (4).
void HandleLockedPlayersWithTexts(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The reader starts at the sub-code (1).
void HandleAttributeDump(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);
// The reader starts at the sub-code (5).
void HandleCombatExpSummary(Tqel_StageCtrl& stage, int code, TNetMsgReader& body);

// The monitor log's file in the install folder.
constexpr const char* kMonitorLogName = "DOSK_GM_monitor.txt";
