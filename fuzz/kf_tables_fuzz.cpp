// The name and learning tables of the martial arts with arbitrary bytes:
// only whole records are kept, every lookup by an id taken from the data
// stays inside them, and the learning check of any id only answers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/growth/kf_manager.h"
#include "foundation/util/saturating.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TLorn_KFManager kf;
  kf.ReadNames(bytes);
  kf.ReadLearnTable(bytes);
  kf.ReadAttributes(bytes);
  for (size_t at = 2; at + 4 <= size && at < 2 + 8 * TLorn_KFManager::kNameRecordSize;
       at += TLorn_KFManager::kNameRecordSize) {
    const int32_t id = static_cast<int32_t>(data[at] | (data[at + 1] << 8) | (data[at + 2] << 16) |
                                            (static_cast<uint32_t>(data[at + 3]) << 24));
    for (const int32_t asked : {id, SatAdd32(SatMul32(id, 100), 3), id / 100, id & 0xFFFF}) {
      if (kf.GetSkillName(asked).size() > 30) std::abort();
      const KFLearnRecord* l = kf.LearnRecord(asked);
      if (l && l->Id != asked) std::abort();
      (void)kf.SkillNameExists(kf.GetSkillName(asked));
    }
  }
  // The same bytes as message 182's records.
  kf.ReplaceCustomSkills(bytes);
  if (kf.FCustomSkills.size() != size / TLorn_KFManager::kCustomRecordSize) std::abort();
  for (const CustomSkillRecord& c : kf.FCustomSkills)
    if (c.Name.size() > 14) std::abort();
  return 0;
}
