#include "battle/unit_id_index.h"

#include <algorithm>

int TUnitIdIndex::Bucket(int32_t id) const {
  // Ids are player numbers and kind-coded numbers: a multiplicative mix
  // spreads their low digits over the buckets.
  uint32_t b = (static_cast<uint32_t>(id) * 2654435761u) >> 23;
  while (FIds[b] != 0 && FIds[b] != id) b = (b + 1) & (kBuckets - 1);
  return static_cast<int>(b);
}

void TUnitIdIndex::Build(const Human* units) {
  FIds.fill(0);
  // From the last slot down, so that each id's chain runs in slot order.
  for (int n = kBattleUnitSlots - 1; n >= 0; --n) {
    const int32_t id = units[n].ID;
    if (id == 0) continue;
    const int b = Bucket(id);
    FNext[static_cast<size_t>(n)] =
        FIds[static_cast<size_t>(b)] == 0 ? kNone : FFirst[static_cast<size_t>(b)];
    FIds[static_cast<size_t>(b)] = id;
    FFirst[static_cast<size_t>(b)] = static_cast<uint8_t>(n);
  }
  FBuilt = true;
}

int TUnitIdIndex::Find(const Human* units, int32_t id, int first, int count, bool presentOnly) {
  if (id == 0) return -1;
  first = std::max(first, 0);
  count = std::min(count, kBattleUnitSlots);
  if (first >= count) return -1;
  if (!FBuilt) Build(units);
  const int b = Bucket(id);
  if (FIds[static_cast<size_t>(b)] == id) {
    for (int n = FFirst[static_cast<size_t>(b)]; n != kNone; n = FNext[static_cast<size_t>(n)]) {
      const Human& u = units[n];
      if (u.ID != id) {
        Build(units);
        return Find(units, id, first, count, presentOnly);
      }
      // The chain runs in slot order: nothing before `count` follows.
      if (n >= count) break;
      if (n < first || (presentOnly && !u.Active)) continue;
      return n;
    }
  }
  // Not held, or held for no slot that answers: the table has the last word.
  for (int n = first; n < count; ++n) {
    const Human& u = units[n];
    if (u.ID != id || (presentOnly && !u.Active)) continue;
    FBuilt = false;
    return n;
  }
  return -1;
}
