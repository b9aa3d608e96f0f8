// Decodes arbitrary bytes as the exchange list of message 93 category 9.
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/role_sync_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TRole_SyncInfo sync;
  sync.DecodeExchangeList(std::string(reinterpret_cast<const char*>(data), size));
  ClearSyncLists();
  return 0;
}
