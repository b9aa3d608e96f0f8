#include "world/growth_service.h"

#include <algorithm>

#include "world/role/role.h"

TGrowthService* qel_GrowthService = nullptr;

namespace {

int32_t CountCarried(int firstBag, int lastBag, uint16_t lo, uint16_t hi) {
  if (!qel_Role1) return 0;
  int32_t n = 0;
  for (int bag = firstBag; bag <= lastBag; ++bag)
    for (int i = 0; i < std::clamp(qel_Role1->FBagLength[bag], 0, kBagSize); ++i) {
      const uint16_t c = qel_Role1->Bag(bag)[i].ItemCode;
      n += c >= lo && c <= hi;
    }
  return n;
}

}  // namespace

bool HasEnoughFragments(int kind) {
  const int32_t need = kind == 1 ? 20 : kind == 2 ? 15 : 0;
  return need != 0 && CountCarried(1, 4, 56000, 56999) >= need;
}
