// Reads arbitrary bytes as the confession ranking's records and as the
// confession list's entries; the first byte picks which.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "world/lists/confession_board.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string records(reinterpret_cast<const char*>(data + 1), size - 1);
  if (data[0] & 1)
    ReadConfessionList(records);
  else
    ReadConfessionRanking(records);
  if (ConfessionRankingCount > 100 || ConfessionListCount > 1000) std::abort();
  for (const ConfessionRecord& r : ConfessionRanking)
    if (r.Confessor.size() > 8 || r.Content.size() > 254 || r.Reply.size() > 250) std::abort();
  ClearConfessionBoard();
  return 0;
}
