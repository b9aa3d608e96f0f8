// Loads arbitrary bytes as the effect table and looks records up.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/files/effect_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TEffectTBManager manager;
  manager.LoadFromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  for (const auto& r : manager.Records()) (void)manager.FindEffect(r.Id);
  (void)manager.FindEffect(0);
  return 0;
}
