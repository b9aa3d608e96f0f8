#pragma once
// "server.ini": one server a line, its name, "*", its key, and optionally
// "*" and text that is not read. The migration list shows the servers of
// this file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

constexpr size_t kMaxServers = 100;
constexpr const char* kServerListFile = "server.ini";

struct TServerEntry {
  std::string Name;  // GBK
  std::string Key;
};

// One line: false, and entry left as it was, when it has no "*".
bool ParseServerLine(std::string_view line, TServerEntry& entry);

// Entry i is line i of the text, at most kMaxServers of them; a line
// without "*" gives an empty entry.
std::vector<TServerEntry> ParseServerList(const std::string& text);
