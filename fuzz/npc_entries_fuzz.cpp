// Reads arbitrary bytes as a map's stored NPC or monster entries (the first
// byte chooses which), fills the lists from them and lets them stand and
// walk a few frames.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/util/frame_clock.h"
#include "world/npcs/npc_entries.h"
#include "world/npcs/npcs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static auto npcs = std::make_unique<Tqel_NPCManager>();
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string note;
  qel_MapNpcEntries.clear();
  qel_MapMonsterEntries.clear();
  if (data[0] & 1)
    qel_MapMonsterEntries = ReadMonsterEntryList(bytes, note);
  else
    qel_MapNpcEntries = ReadNpcEntryList(bytes, note);
  npcs->Clear();
  npcs->LoadMapNpcs();
  for (int32_t i = 0; i < 3; ++i) npcs->AddFromEventPack(i);
  for (int frame = 0; frame < 200; ++frame) {
    qel_NowTime += 20;
    npcs->Tick();
  }
  qel_MapNpcEntries.clear();
  qel_MapMonsterEntries.clear();
  return 0;
}
