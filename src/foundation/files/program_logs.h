#pragma once
// The program's three logs and the one-line helpers that every subsystem uses
// to write them: "log\ErrorLog", "log\WarningLog" and "log\Log".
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
// Frees the three logs in the order they were made.
void FreeProgramLogs();

// Appends text as an error line to the error log (standard error before the
// logs exist).
void WriteErrorLogLine(const std::string& text);
// Appends text with a time stamp to the general log (standard error before
// the logs exist).
void WriteLogLine(const std::string& text);
