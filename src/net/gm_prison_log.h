#pragma once
// The prison log that a few GM characters keep: one line per prison command
// in "DOSK_GM_Prison.txt" in the program's working folder, naming the server
// by the line of "SERVER.INI" that holds the link's address.
#include <cstdint>
#include <string>

// Role ids of the GM characters that keep the log.
bool KeepsPrisonLog(uint32_t roleId);

// The server's name for an address: the text before the separator that
// precedes the address on the first line of "SERVER.INI" holding it; empty
// when the file or such a line is missing.
std::string ServerNameForAddress(const std::string& iniText, const std::string& address);

// The log line (GBK) for a target and a number of days at a local time.
std::string PrisonLogLine(const std::string& serverName, uint32_t target, uint8_t days);

// Appends the line for the connected server. A failure to write is logged
// and goes no further: the GM command itself has been sent.
void AppendPrisonLogLine(const std::string& address, uint32_t target, uint8_t days);
