#include "foundation/tables/event_places.h"

#include <algorithm>

#include "foundation/files/program_logs.h"
#include "foundation/files/resource_paths.h"
#include "platform/le_bytes.h"
#include "platform/fs.h"

std::vector<TEventPlace> ParseEventPlaces(const std::string& bytes) {
  const size_t n = std::min(bytes.size() / kEventPlaceBytes, kEventPlaceCount);
  std::vector<TEventPlace> out(n);
  const auto b = lebytes::Bytes(bytes);
  for (size_t i = 0; i < n; ++i) {
    const size_t at = i * kEventPlaceBytes;
    out[i] = {static_cast<int32_t>(lebytes::U32(b, at)), static_cast<int32_t>(lebytes::U32(b, at + 4)),
              static_cast<int32_t>(lebytes::U32(b, at + 8))};
  }
  return out;
}

std::vector<TEventPlace> ReadEventPlaces() {
  std::string bytes;
  if (!plat::ReadWholeFile(plat::ResolvePath(qel_SharePath + kEventPlaceFile), bytes)) {
    WriteErrorLogLine(std::string("event place file ") + kEventPlaceFile + " cannot be read");
    return {};
  }
  if (bytes.size() != kEventPlaceCount * kEventPlaceBytes)
    WriteErrorLogLine(std::string("event place file ") + kEventPlaceFile + " holds " +
                      std::to_string(bytes.size()) + " bytes, not " +
                      std::to_string(kEventPlaceCount * kEventPlaceBytes));
  return ParseEventPlaces(bytes);
}
