// Parses arbitrary bytes as the daily-login reward table and reads every record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/tables/day_login_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem;
  const auto records =
      ParseDayLoginItems(std::string(reinterpret_cast<const char*>(data), size), problem);
  size_t pairs = 0;
  for (const auto& r : records) pairs += DayLoginRewards(r).size();
  (void)pairs;
  return 0;
}
