#pragma once
// The item table holding just the kinds of the test server's sample role, so
// that the role data it sends can be applied in tests.
#include <algorithm>

#include "testserver/role_data.h"
#include "foundation/tables/item_table.h"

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

}  // namespace testsupport
