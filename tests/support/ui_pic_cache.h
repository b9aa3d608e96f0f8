#pragma once
// A UI picture cache for tests: the given pictures in "pic\menu.mrg" of a
// fresh resource folder, the other archives empty. It becomes qel_CachePicDB
// while it lives. qel_SharePath and qel_UiPicPoolPixels are changed only
// while the cache opens its archives.
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "sampledata/ui_picture_writers.h"
#include "tests/support/temp_dir.h"

namespace testsupport {

class UiPicCache {
 public:
  explicit UiPicCache(const std::vector<sampledata::UiPicture>& menuPictures = {},
                      int32_t poolPixels = 100000)
      : savedSharePath_(qel_SharePath), savedPoolPixels_(qel_UiPicPoolPixels) {
    std::filesystem::create_directories(dir_.path() / "pic");
    qel_SharePath = dir_.str();
    sampledata::WriteUiPicArchive(dir_ / "pic/menu.mrg", menuPictures);
    qel_UiPicPoolPixels = poolPixels;
    cache_ = std::make_unique<Tqel_CachePicDB>(qel_SharePath + "pic\\menu.mrg");
    qel_UiPicPoolPixels = savedPoolPixels_;
    qel_SharePath = savedSharePath_;
    savedCache_ = qel_CachePicDB;
    qel_CachePicDB = cache_.get();
  }
  ~UiPicCache() {
    qel_CachePicDB = savedCache_;
    cache_.reset();
  }
  UiPicCache(const UiPicCache&) = delete;
  UiPicCache& operator=(const UiPicCache&) = delete;

  Tqel_CachePicDB& db() { return *cache_; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  std::string savedSharePath_;
  int32_t savedPoolPixels_;
  Tqel_CachePicDB* savedCache_ = nullptr;
  std::unique_ptr<Tqel_CachePicDB> cache_;
};

}  // namespace testsupport
