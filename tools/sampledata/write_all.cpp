#include "sampledata/sampledata.h"

#include <filesystem>

#include "sampledata/effect_file_writer.h"
#include "sampledata/npc_file_writer.h"

namespace sampledata {

void WriteAll(const std::string& root) {
  std::filesystem::create_directories(root);
  WriteNpcFiles(root);
  WriteEffectFile(root);
}

}  // namespace sampledata
