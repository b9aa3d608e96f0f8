#include "sampledata/sampledata.h"

#include <filesystem>

#include "sampledata/character_files.h"
#include "sampledata/effect_file_writer.h"
#include "sampledata/item_files.h"
#include "sampledata/npc_file_writer.h"

namespace sampledata {

void WriteAll(const std::string& root) {
  std::filesystem::create_directories(root);
  WriteNpcFiles(root);
  WriteEffectFile(root);
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  WriteItemFiles(base);
  WriteCharacterFiles(base);
}

}  // namespace sampledata
