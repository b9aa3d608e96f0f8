// Reads arbitrary bytes as a map's stored NPC or monster entries (the first
// byte chooses which), fills the lists from them, reads the same bytes as
// the server's monster messages (161, 162) and lets them all stand, walk
// and chase a few frames. The messages go through a stage's dispatcher, as
// the client takes them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npc_entries.h"
#include "world/npcs/npcs.h"

namespace {

Tqel_StageCtrl& Stage() {
  static Tqel_StageCtrl* stage = [] {
    const auto folder = std::filesystem::temp_directory_path() / "qel_npc_entries_fuzz";
    std::filesystem::create_directories(folder);
    qel_SharePath = folder.string() + "/";
    qel_VevivPath = qel_SharePath;
    return new Tqel_StageCtrl();
  }();
  return *stage;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static auto npcs = std::make_unique<Tqel_NPCManager>();
  static auto hunters = std::make_unique<Tqel_HunterManager>();
  qel_HunterManager = hunters.get();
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
  hunters->Clear();
  hunters->LoadMapMonsters();
  // The same bytes as the server's monster messages, then a reset.
  Stage().DispatchMessage(161, bytes);
  Stage().DispatchMessage(162, bytes);
  for (int frame = 0; frame < 200; ++frame) {
    qel_NowTime += 20;
    npcs->Tick();
    hunters->Tick();
  }
  hunters->ResetAll();
  qel_HunterManager = nullptr;
  qel_MapNpcEntries.clear();
  qel_MapMonsterEntries.clear();
  return 0;
}
