#include "sampledata/sampledata.h"

#include <filesystem>

#include "sampledata/character_files.h"
#include "sampledata/item_files.h"

namespace sampledata {

void WriteAll(const std::string& root) {
  std::filesystem::create_directories(root);
  std::string base = root;
  if (!base.empty() && base.back() != '/') base += '/';
  WriteItemFiles(base);
  WriteCharacterFiles(base);
}

}  // namespace sampledata
