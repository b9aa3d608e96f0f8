// Arbitrary event place files: the reader keeps no more places than whole
// records the bytes hold, and never more than 104.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/tables/event_places.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto places = ParseEventPlaces(bytes);
  if (places.size() > kEventPlaceCount || places.size() * kEventPlaceBytes > bytes.size())
    std::abort();
  return 0;
}
