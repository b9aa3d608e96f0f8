#pragma once
// The program's three logs and the one-line helpers that every subsystem uses
// to write them: "log\ErrorLog", "log\WarningLog" and "log\Log".
#include <string>

// Appends text as an error line to the error log.
void WriteErrorLogLine(const std::string& text);
// Appends text with a time stamp to the general log.
void WriteLogLine(const std::string& text);
