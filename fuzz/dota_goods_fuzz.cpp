// The hero battle shop's goods table as the file holds it: a table shorter
// than its 500 records is refused whole; a whole one gives 500 records and
// the goods are every record with an item code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "features/events/dota_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<TDotaGoods> goods;
  const bool ok = ParseDotaGoods(bytes, goods);
  if (ok != (size >= kDotaGoodsFileBytes)) std::abort();
  if (ok && goods.size() != kDotaGoodsRecords) std::abort();
  if (!ok && !goods.empty()) std::abort();
  return 0;
}
