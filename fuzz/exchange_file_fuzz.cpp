// Parses arbitrary bytes as the item exchange's offer file; every record
// read lies whole inside the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/reward_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem;
  const auto records =
      ParseExchangeFile(std::string(reinterpret_cast<const char*>(data), size), problem);
  if (4 + records.size() * kExchangeRecordSize > size && !records.empty()) std::abort();
  return 0;
}
