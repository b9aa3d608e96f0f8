#include "app/app_log.h"

#include <cstdio>

// Until the logs are opened, lines go to standard error.
void WriteErrorLogLine(const std::string& text) { std::fprintf(stderr, "[Error] %s\n", text.c_str()); }
void WriteLogLine(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }
