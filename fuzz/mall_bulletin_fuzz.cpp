// Reads arbitrary bytes as the mall's bulletin file and builds the mall's
// page index over the entries, as the mall does when it opens.
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/economy/mall/mall_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto entries = ParseMallBulletin(text);
  for (const THobb_Bulletin& e : entries) {
    if (e.Title.size() > kBulletinTitleMax) __builtin_trap();
    for (const std::string& line : e.Body)
      if (line.empty() || line.size() > kBulletinLineMax) __builtin_trap();
  }
  THobb_Bracket bracket;
  bracket.Series.resize(1);
  const auto pages = BuildMallPages({bracket}, entries.size());
  if (pages.size() != 2) __builtin_trap();
  return 0;
}
