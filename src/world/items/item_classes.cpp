#include "world/items/item_classes.h"

namespace {

struct TSocketRange {
  uint16_t First, Last;
  uint8_t Class, Limit;
};

constexpr TSocketRange kSocketRanges[] = {
    {34361, 34363, 8, 3}, {34381, 34383, 8, 3}, {34401, 34403, 8, 3}, {34421, 34423, 8, 3},
    {34441, 34443, 8, 3}, {34461, 34463, 8, 3}, {34481, 34488, 1, 1}, {34501, 34508, 1, 1},
    {34521, 34528, 1, 1}, {34541, 34548, 2, 1}, {34561, 34568, 2, 1}, {34581, 34588, 2, 1},
    {34601, 34608, 3, 1}, {34621, 34628, 3, 1}, {34641, 34648, 3, 1}, {34661, 34668, 4, 2},
    {34681, 34688, 4, 2}, {34701, 34708, 4, 2}, {34721, 34728, 5, 2}, {34741, 34748, 5, 2},
    {34761, 34768, 5, 2}, {34781, 34788, 6, 2}, {34801, 34808, 6, 2}, {34821, 34828, 6, 2},
    {34841, 34848, 7, 3}, {34861, 34868, 7, 3}, {34881, 34888, 7, 3}};

}  // namespace

int GetSocketClass(uint16_t item, int& limit) {
  for (const TSocketRange& r : kSocketRanges)
    if (item >= r.First && item <= r.Last) {
      limit = r.Limit;
      return r.Class;
    }
  limit = 0;
  return 0;
}

int GetRefineGroup(uint16_t item) {
  switch (item) {
    case 25086:
      return 1;
    case 26103:
      return 2;
    case 22097:
      return 3;
    case 27176:
      return 4;
    default:
      return 0;
  }
}
