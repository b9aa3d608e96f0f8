#pragma once
// The item table holding just the kinds of the test server's sample role, so
// that the role data it sends can be applied in tests; or the whole sample
// item files, read as the client reads them.
#include <algorithm>
#include <string>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "sampledata/item_files.h"
#include "testserver/role_data.h"

namespace testsupport {

inline void LoadSampleItemKinds() {
  std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
  qel_ItemCount = 0;
  for (const auto& k : testserver::SampleItemKinds()) {
    ItemRecord& r = qel_ItemTable[++qel_ItemCount];
    r = ItemRecord{};
    r.Code = k.Code;
    r.Kind = k.Kind;
    qel_ItemCodeIndex[k.Code] = qel_ItemCount;
  }
}

// Writes the sample item files into folder (ending with '/') and loads the
// item table from them; the share folder is put back afterwards.
inline void LoadSampleItemFiles(const std::string& folder) {
  sampledata::WriteItemFiles(folder);
  const std::string saved = qel_SharePath;
  qel_SharePath = folder;
  LoadItemTable();
  BuildItemCodeIndex();
  qel_SharePath = saved;
}

}  // namespace testsupport
