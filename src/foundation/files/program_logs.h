#pragma once
// The program's three logs and the one-line helpers that every subsystem uses
// to write them: "log\ErrorLog", "log\WarningLog" and "log\Log".
#include <cstddef>
#include <cstdint>
#include <string>

class TFileLog;

// The three logs, owned by the start-up code; null until CreateProgramLogs
// and after FreeProgramLogs. The warning log is made and closed but nothing
// writes to it.
extern TFileLog* qel_ErrorLog;
extern TFileLog* qel_WarningLog;
extern TFileLog* qel_Log;

// Creates the folder "log" in the working folder when it is missing, then
// makes and opens the error, warning and general logs in that order, each
// named with the time it was opened.
void CreateProgramLogs();
// Frees the three logs in the order they were made, after writing the
// counts of grouped lines and of lines past the size limit.
void FreeProgramLogs();

// Appends text as an error line to the error log (standard error before the
// logs exist).
void WriteErrorLogLine(const std::string& text);
// Appends text with a time stamp to the general log (standard error before
// the logs exist).
void WriteLogLine(const std::string& text);

// A server that sends the same bad message thousands of times a second must
// not fill the player's disk. Two bounds:
//
// Lines of one kind that come once per message are grouped: of one group
// (a fixed name, never a value from the message), the first line in each
// interval of kRepeatIntervalMs (frame clock) is written; the rest are
// counted and written as one line "<group>: N more in S s" before the
// group's next written line, or by FlushRepeatedLogLines.
constexpr uint32_t kRepeatIntervalMs = 60000;
void WriteRepeatedErrorLogLine(const std::string& group, const std::string& text);
void WriteRepeatedLogLine(const std::string& group, const std::string& text);
// Writes the counts still held back (FreeProgramLogs calls it).
void FlushRepeatedLogLines();

// Each log file takes at most this many bytes: the line that would pass it
// is replaced by one saying so, and later lines are only counted; the count
// is written when the log is freed.
constexpr size_t kLogFileLimitBytes = size_t{2} << 20;
