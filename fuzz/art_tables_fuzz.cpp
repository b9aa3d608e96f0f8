// The martial-arts attribute table with arbitrary bytes: only whole rows are
// kept, and every lookup by an id taken from the data stays inside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/growth/kf_manager.h"
#include "foundation/util/saturating.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TLorn_KFManager kf;
  const size_t rows = kf.ReadAttributes(bytes);
  if (rows * TLorn_KFManager::kAtrRecordSize + 2 > size + 2 || rows > 65535) std::abort();
  for (size_t at = 2; at + 4 <= size && at < 2 + 8 * TLorn_KFManager::kAtrRecordSize;
       at += TLorn_KFManager::kAtrRecordSize) {
    const int32_t id = static_cast<int32_t>(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) |
                                            (static_cast<uint32_t>(data[at + 3]) << 24));
    for (const int32_t asked : {id, SatAdd32(SatMul32(id, 100), 3), id / 100}) {
      const int32_t index = kf.IndexOfSkill(asked);
      if (index >= static_cast<int32_t>(rows)) std::abort();
      if (index >= 0 && !kf.AttributeRow(index)) std::abort();
      (void)kf.GetSkillValue(asked, static_cast<int32_t>(data[0]));
      (void)kf.GetListKind(asked);
      (void)kf.GetDrillKind(asked);
      (void)kf.GetListFlag(asked);
      if (kf.GetSkillName(asked).size() > 64) std::abort();
    }
  }
  return 0;
}
