// Parses arbitrary bytes as the assistant's travel points and groups them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/tables/travel_points.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string problem;
  const auto points =
      ParseMoveMapPoints(std::string(reinterpret_cast<const char*>(data), size), problem);
  (void)GroupMoveMapPoints(points);
  return 0;
}
