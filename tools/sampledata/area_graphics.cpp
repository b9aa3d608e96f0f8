// The sample sprite and sound archives.
#include "sampledata/area_writers.h"
#include "sampledata/man_overlay_sprites_writer.h"
#include "sampledata/pet_sprites_writer.h"
#include "sampledata/sound_writers.h"
#include "sampledata/sprite_writers.h"

#include <stdexcept>
#include <string>

#include "platform/fs.h"

namespace sampledata {

namespace {

// Archives the client opens at every start whose figures and scenes the
// sample set has none of. Each is written empty (N = 0, L = 0), as the
// client itself would leave a missing one: the set is complete, so that a
// missing archive in a run's error log is a real fault.
void WriteEmptyArchives(const std::string& base) {
  static const char* const kEmpty[] = {
      "Dat/WSG2.dat",    "Dat/WSG3.dat",    "Dat/WSG4.dat",     "Dat/WSG5.dat",
      "Dat/WSG6.dat",    "Dat/WSG7.dat",    "Dat/WSG8.dat",     "Dat/WSG9.dat",
      "Dat/WSG10.dat",   "Dat/WSG99.dat",   "pic/npc14.mrg",    "pic/Scene5.mrg",
      "pic/Scene7.mrg",  "pic/Scene8.mrg",  "pic/Scene9.mrg",   "pic/Scene10.mrg",
      "pic/Scene11.mrg", "pic/Scene12.mrg", "pic/ScenePic.mrg", "role/boy05.mrg",
      "role/boy09.mrg",  "role/boy10.mrg",  "role/boy11.mrg",   "role/boy12.mrg",
      "role/boy13.mrg",  "role/boy14.mrg",  "role/boy15.mrg",   "role/girl08.mrg",
      "role/girl09.mrg", "role/girl10.mrg", "role/girl11.mrg",  "role/girl12.mrg",
      "role/girl13.mrg", "role/girl14.mrg", "role/NPC03.mrg",   "role/NPC04.mrg",
      "role/NPC05.mrg",  "role/NPC06.mrg",  "role/npc07.mrg",   "role/NPC08.mrg",
      "role/npc09.mrg",  "role/npc10.mrg",  "role/npc13.mrg",   "role/npc21.mrg",
      "role/npc22.mrg",  "role/npc23.mrg",  "role/npc24.mrg",   "role/npc25.mrg",
      "role/npc27.mrg",  "role/npc28.mrg",  "role/npc29.mrg",   "role/npc30.mrg",
      "role/npc33.mrg",  "role/npc101.mrg", "role/npc102.mrg"};
  for (const char* name : kEmpty) {
    const std::string path = plat::ResolvePath(base + name);
    if (plat::FileExists(path)) continue;
    if (!plat::WriteWholeFile(path, std::string(8, '\0')))
      throw std::runtime_error(std::string("cannot write the empty archive ") + name);
  }
}

}  // namespace

void WriteGraphicsArea(const std::string& base) {
  WriteSpriteFiles(base);
  WriteSoundArchives(base);
  WritePetSprites(base);
  WriteManOverlaySprites(base);
  WriteEmptyArchives(base);
}

}  // namespace sampledata
