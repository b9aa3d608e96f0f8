#include "foundation/tables/server_list.h"

#include "platform/text_lines.h"

bool ParseServerLine(std::string_view line, TServerEntry& entry) {
  const size_t star = line.find('*');
  if (star == std::string_view::npos) return false;
  const size_t second = line.find('*', star + 1);
  entry.Name = std::string(line.substr(0, star));
  entry.Key = std::string(line.substr(
      star + 1, second == std::string_view::npos ? std::string_view::npos : second - star - 1));
  return true;
}

std::vector<TServerEntry> ParseServerList(const std::string& text) {
  std::vector<TServerEntry> servers;
  plat::ForEachLine(text, [&](std::string_view line) {
    if (servers.size() >= kMaxServers) return false;
    TServerEntry entry;
    ParseServerLine(line, entry);
    servers.push_back(std::move(entry));
    return true;
  });
  return servers;
}
