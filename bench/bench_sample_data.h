#pragma once
// The whole sample data for a frame benchmark: written into a folder of its
// own under /tmp (returned, ending with '/', for the benchmark to remove),
// which becomes the resource folder; the item table, the UI picture
// surfaces and the item pictures are loaded from it as the client loads them.
#include <stdlib.h>

#include <string>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/caches/ui_surface_setup.h"
#include "sampledata/sampledata.h"
#include "world/items/item_picture_names.h"

inline std::string LoadSampleDataForBench(const std::string& tag) {
  std::string pattern = "/tmp/qel_" + tag + "_bench_XXXXXX";
  const std::string dir = std::string(mkdtemp(pattern.data())) + "/";
  sampledata::WriteAll(dir);
  qel_SharePath = dir;
  LoadItemTable();
  InitUiPictureSurfaces(2, 2);
  CreateItemPicDB(2, ItemPictureNamesOf);
  return dir;
}
