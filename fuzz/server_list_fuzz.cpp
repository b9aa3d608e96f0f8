// Parses arbitrary text as "server.ini".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/server_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto servers = ParseServerList(std::string(reinterpret_cast<const char*>(data), size));
  if (servers.size() > kMaxServers) std::abort();
  for (const TServerEntry& s : servers)
    if (s.Key.find('*') != std::string::npos || s.Name.find('*') != std::string::npos) std::abort();
  return 0;
}
