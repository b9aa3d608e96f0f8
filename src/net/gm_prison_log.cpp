#include "net/gm_prison_log.h"

#include <cstdio>
#include <fstream>

#include "foundation/files/program_logs.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/text_lines.h"

namespace {
// The GM characters that keep a prison log (inside the GM id range).
constexpr uint32_t kPrisonLogGmIds[] = {1, 2, 3, 8};
}  // namespace

bool KeepsPrisonLog(uint32_t roleId) {
  for (uint32_t id : kPrisonLogGmIds)
    if (id == roleId) return true;
  return false;
}

std::string ServerNameForAddress(const std::string& iniText, const std::string& address) {
  if (address.empty()) return {};
  std::string name;
  plat::ForEachLine(iniText, [&](std::string_view line) {
    const size_t at = line.find(address);
    // The name is what stands before the separator in front of the address.
    if (at == std::string_view::npos || at < 1) return true;
    name = std::string(line.substr(0, at - 1));
    return false;
  });
  return name;
}

std::string PrisonLogLine(const std::string& serverName, uint32_t target, uint8_t days) {
  const plat::LocalTimeRec t = plat::LocalTime();
  char when[32];
  std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return serverName + "   ID:" + std::to_string(target) + plat::Utf8ToGbk("    被关时间:") + when +
         std::to_string(days) + plat::Utf8ToGbk("    天");
}

void AppendPrisonLogLine(const std::string& address, uint32_t target, uint8_t days) {
  std::string ini;
  const std::string iniPath = plat::ResolvePath("SERVER.INI");
  if (plat::FileExists(iniPath)) plat::ReadWholeFile(iniPath, ini);
  const std::string line = PrisonLogLine(ServerNameForAddress(ini, address), target, days);
  std::ofstream out(plat::ResolvePath("DOSK_GM_Prison.txt"), std::ios::app | std::ios::binary);
  out << line << "\r\n";
  out.flush();
  if (!out) WriteLogLine("the GM prison log could not be written");
}
