#include "sampledata/sampledata.h"

#include <filesystem>

namespace sampledata {

void WriteAll(const std::string& root) {
  std::filesystem::create_directories(root);
}

}  // namespace sampledata
