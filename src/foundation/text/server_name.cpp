#include "foundation/text/server_name.h"

#include <cstddef>
#include <cstdint>

std::string ShortenServerName(const std::string& name, size_t maxBytes) {
  size_t end = 0;
  while (end < name.size()) {
    const size_t step = static_cast<uint8_t>(name[end]) > 0x7F ? 2 : 1;
    if (end + step > maxBytes || end + step > name.size()) break;
    end += step;
  }
  return name.substr(0, end);
}
