#pragma once
// The stored layouts of the headquarters and home drawers: one list of
// placed objects per map slot. A player visits few of the slots, so a
// slot's list is made when it is first written; until then it reads as a
// list of free entries (the one kept here as the blank).
#include <array>
#include <cstddef>
#include <memory>

template <class List, size_t N>
class TLayoutSlots {
 public:
  explicit TLayoutSlots(const List& blank = List{}) : FBlank(blank) {}

  const List& operator[](size_t s) const { return FMade[s] ? *FMade[s] : FBlank; }
  // The slot's list for writing, made from the blank at its first write.
  List& Made(size_t s) {
    if (!FMade[s]) FMade[s] = std::make_unique<List>(FBlank);
    return *FMade[s];
  }
  bool IsMade(size_t s) const { return FMade[s] != nullptr; }
  static constexpr size_t size() { return N; }

 private:
  std::array<std::unique_ptr<List>, N> FMade;
  List FBlank;
};
