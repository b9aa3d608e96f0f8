#include "sampledata/fixture_sets.h"

#include "platform/fs.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/event_pack_writer.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"

namespace sampledata {

void WriteEventSceneSet(const std::string& root) {
  plat::CreateDir(root + "pic");
  plat::CreateDir(root + "dat");
  WriteElementScenes(root);
  WriteEventPack(root);
}

void WriteMiniGameSet(const std::string& root) {
  WriteEventSceneSet(root);
  WriteMiniGameArchives(root);
  WriteMrg(root + "pic/MorvGame4.mrg", MorvGame4GameEntries());
}

}  // namespace sampledata
