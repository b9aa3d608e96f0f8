// Decodes arbitrary bytes as the mall catalogue of message 93 category 9,
// twice, so that a second catalogue overwrites the first.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/role_sync_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  TRole_SyncInfo sync;
  sync.DecodeMallCatalogue(body);
  sync.DecodeMallCatalogue(body.substr(size / 2));
  ClearSyncLists();
  return 0;
}
