#include "foundation/tables/server_list.h"

std::vector<TServerEntry> ParseServerList(const std::string& text) {
  std::vector<TServerEntry> servers;
  size_t pos = 0;
  while (pos < text.size() && servers.size() < kMaxServers) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TServerEntry entry;
    const size_t star = line.find('*');
    if (star != std::string::npos) {
      const size_t second = line.find('*', star + 1);
      entry.Name = line.substr(0, star);
      entry.Key = line.substr(star + 1, second == std::string::npos ? std::string::npos : second - star - 1);
    }
    servers.push_back(std::move(entry));
  }
  return servers;
}
