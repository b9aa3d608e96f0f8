#pragma once
// A resource folder of UI picture archives for the cache's tests.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/temp_dir.h"

namespace uipictest {

class Archives {
 public:
  explicit Archives(int32_t poolPixels = 100000)
      : savedShare_(qel_SharePath), savedPool_(qel_UiPicPoolPixels) {
    std::filesystem::create_directories(dir_.path() / "pic");
    qel_SharePath = dir_.str();
    qel_UiPicPoolPixels = poolPixels;
  }
  ~Archives() {
    qel_SharePath = savedShare_;
    qel_UiPicPoolPixels = savedPool_;
  }
  // file is relative to the resource folder, e.g. "pic/menu6.mrg".
  void Write(const std::string& file, const std::vector<sampledata::UiPicture>& pictures) {
    sampledata::WriteUiPicArchive(dir_ / file, pictures);
  }
  void WriteRaw(const std::string& file, std::vector<sampledata::MrgEntryData> entries) {
    sampledata::WriteMrg(dir_ / file, std::move(entries));
  }
  std::unique_ptr<Tqel_CachePicDB> Open() {
    return std::make_unique<Tqel_CachePicDB>(qel_SharePath + "pic\\menu.mrg");
  }
  const testsupport::TempDir& dir() const { return dir_; }

 private:
  testsupport::TempDir dir_;
  std::string savedShare_;
  int32_t savedPool_;
};

// A width x height picture whose pixel (x, y) is 1 + x + 100 y (never 0).
inline sampledata::UiPicture Numbered(const std::string& name, int32_t width, int32_t height) {
  sampledata::UiPicture p{name, width, height, {}};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) p.pixels.push_back(static_cast<uint16_t>(1 + x + 100 * y));
  return p;
}

}  // namespace uipictest
