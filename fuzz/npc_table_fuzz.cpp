// Reads arbitrary bytes as an NPC table file, merges it into a table and
// searches it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tables/npc_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto table = std::make_unique<TNpcTable>();
  static auto additions = std::make_unique<TNpcTable>();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  uint16_t count = 0, addCount = 0;
  int dropped = 0;
  if (!ReadNpcRecords(bytes, *additions, addCount, dropped)) return 0;
  for (int i = 1; i <= addCount; ++i) StripNpcNamePrefix((*additions)[i]);
  // A base half the size, then the whole file merged into it.
  std::string base = bytes.substr(0, (bytes.size() / kNpcRecordSize / 2 + 1) * kNpcRecordSize);
  ReadNpcRecords(base, *table, count, dropped);
  MergeNpcTable(*table, count, *additions, addCount);
  for (int i = 1; i <= count; ++i) (void)(*table)[i].Name();
  return 0;
}
