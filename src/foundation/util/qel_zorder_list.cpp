#include "foundation/util/qel_zorder_list.h"

#include <algorithm>

#include "platform/errors.h"

Tqel_GrBasic* Tqel_ZOrderList::Items(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return list_[static_cast<size_t>(index)];
}

int32_t Tqel_ZOrderList::Add(Tqel_GrBasic* widget) {
  list_.push_back(widget);
  return Count() - 1;
}

int32_t Tqel_ZOrderList::Remove(Tqel_GrBasic* widget) {
  const int32_t index = IndexOf(widget);
  if (index >= 0) list_.erase(list_.begin() + index);
  return index;
}

void Tqel_ZOrderList::Delete(int32_t index) {
  if (index < 0 || index >= Count())
    throw ERangeError("List index out of bounds (" + std::to_string(index) + ")");
  list_.erase(list_.begin() + index);
}

void Tqel_ZOrderList::BringToTop(int32_t index) {
  if (index < 0 || index >= Count()) return;
  std::rotate(list_.begin() + index, list_.begin() + index + 1, list_.end());
}

int32_t Tqel_ZOrderList::IndexOf(const Tqel_GrBasic* widget) const {
  const auto it = std::find(list_.begin(), list_.end(), widget);
  return it == list_.end() ? -1 : static_cast<int32_t>(it - list_.begin());
}
