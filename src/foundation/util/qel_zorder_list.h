#pragma once
// Stacking order of widgets: index 0 is at the bottom, the last element on
// top. Drawing walks up from 0, hit-testing down from the top. The list does
// not own its widgets.
#include <cstdint>
#include <vector>

class Tqel_GrBasic;

class Tqel_ZOrderList {
 public:
  Tqel_ZOrderList() = default;

  int32_t Count() const { return static_cast<int32_t>(list_.size()); }
  // The element at the index, or nullptr outside 0..Count()-1.
  Tqel_GrBasic* Items(int32_t index) const;
  int32_t Add(Tqel_GrBasic* widget);
  // Removes the first occurrence; its former index, or -1.
  int32_t Remove(Tqel_GrBasic* widget);
  // Raises ERangeError ("List index out of bounds") outside 0..Count()-1.
  void Delete(int32_t index);
  // Moves the element to the top; an index outside the list does nothing.
  void BringToTop(int32_t index);
  int32_t IndexOf(const Tqel_GrBasic* widget) const;

 private:
  std::vector<Tqel_GrBasic*> list_;
};
