#include "world/role/role_grid_source.h"

#include <algorithm>

#include "world/role/role.h"

int TRoleGridSource::BagOfKind(uint8_t kind) const {
  return Tqel_Role::BagOfKind(kind);
}

std::vector<TGridSourceEntry> TRoleGridSource::BagEntries(int bag) const {
  std::vector<TGridSourceEntry> out;
  if (bag < 1 || bag > 4) return out;
  const int32_t n = std::clamp(FRole.FBagLength[bag], 0, kBagSize);
  const BagEntry* entries = FRole.Bag(bag);
  out.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i)
    out.push_back({entries[i].ItemCode, entries[i].Value, entries[i].Grade, entries[i].State});
  return out;
}
