// Decodes arbitrary bytes as the mall catalogue of message 93 category 9,
// twice, so that a second catalogue overwrites the first, and builds the
// mall's page index over what was read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "features/economy/mall/mall_catalogue.h"
#include "net/role_sync_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  TRole_SyncInfo sync;
  sync.DecodeMallCatalogue(body);
  sync.DecodeMallCatalogue(body.substr(size / 2));
  const auto pages = BuildMallPages(MallBrackets, size % 50);
  if (!MallBrackets.empty() && pages.size() != MallBrackets.size() + 1) __builtin_trap();
  for (size_t i = 1; i < pages.size(); ++i)
    if (static_cast<size_t>(pages[i].SeriesCount) != MallBrackets[i - 1].Series.size())
      __builtin_trap();
  ClearSyncLists();
  return 0;
}
