// The battle's layout files and the art name table with arbitrary bytes:
// the button layout reader (with and without the owner test) never reads
// past its 35 records, and the name table keeps only whole records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static TableStructure commands[kBattleCommandSlots];
  for (const bool ownerTest : {false, true}) {
    const TLayoutRead r = ReadLayoutRecords(bytes, ownerTest, 12345, commands);
    if (r.Records < 0 || r.Records > kBattleCommandSlots) std::abort();
    if (static_cast<size_t>(r.Records) * 8 > size) std::abort();
  }
  TLorn_KFManager names;
  names.ReadNames(bytes);
  if (size >= 6) {
    const int32_t id = static_cast<int32_t>(data[2] | (data[3] << 8) | (data[4] << 16) |
                                            (static_cast<uint32_t>(data[5]) << 24));
    if (names.GetSkillName(id).size() > 30) std::abort();
  }
  return 0;
}
