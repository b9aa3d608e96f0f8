#include "platform/memory_status.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace plat {

namespace {
int64_t g_freeVideoMemoryKB = kDefaultFreeVideoMemoryKB;
}  // namespace

int64_t ParseMemTotalKB(const std::string& meminfo) {
  return ParseMemFieldKB(meminfo, "MemTotal:");
}

int64_t ParseMemFieldKB(const std::string& meminfo, const std::string& field) {
  std::istringstream in(meminfo);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field, 0) != 0) continue;
    int64_t kb = 0;
    bool any = false;
    for (size_t i = field.size(); i < line.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(line[i]);
      if (std::isdigit(c)) {
        if (kb > (INT64_MAX - 9) / 10) return 0;  // not a figure a machine has
        kb = kb * 10 + (c - '0');
        any = true;
      } else if (any || !std::isspace(c)) {
        break;
      }
    }
    return any ? kb : 0;
  }
  return 0;
}

int64_t InstalledMemoryKB() {
  std::ifstream in("/proc/meminfo");
  if (!in) return 0;
  std::stringstream text;
  text << in.rdbuf();
  return ParseMemTotalKB(text.str());
}

int64_t AvailableMemoryKB() {
  std::ifstream in("/proc/meminfo");
  if (!in) return 0;
  std::stringstream text;
  text << in.rdbuf();
  return ParseMemFieldKB(text.str(), "MemAvailable:");
}

int64_t FreeVideoMemoryKB() {
  return g_freeVideoMemoryKB;
}
void SetFreeVideoMemoryKB(int64_t kb) {
  g_freeVideoMemoryKB = kb;
}

int32_t MemoryClassFromKB(int64_t kb) {
  if (kb > 150000) return 3;
  if (kb > 80000) return 2;
  if (kb > 50000) return 1;
  return 0;
}

int32_t VideoMemoryClassFromKB(int64_t kb) {
  if (kb > 6300) return 2;
  if (kb > 2400) return 1;
  return 0;
}

}  // namespace plat
