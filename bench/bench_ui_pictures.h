#pragma once
// UI pictures for a benchmark: written into an archive in a folder of its
// own under /tmp, opened as the client opens "pic\menu.mrg", and the folder
// removed; the cache becomes the client's picture cache.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "sampledata/ui_picture_writers.h"

inline std::unique_ptr<Tqel_CachePicDB> LoadUiPicturesForBench(
    const std::string& tag, const std::vector<sampledata::UiPicture>& pictures) {
  std::string pattern = "/tmp/qel_" + tag + "_bench_XXXXXX";
  const std::string dir = std::string(mkdtemp(pattern.data())) + "/";
  std::filesystem::create_directories(dir + "pic");
  sampledata::WriteUiPicArchive(dir + "pic/menu.mrg", pictures);
  qel_SharePath = dir;
  auto cache = std::make_unique<Tqel_CachePicDB>(dir + "pic/menu.mrg");
  qel_CachePicDB = cache.get();
  std::filesystem::remove_all(dir);
  return cache;
}
