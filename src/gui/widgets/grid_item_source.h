#pragma once
// What the item grid reads of the layers above it: the own role's bags and
// the kind rule that places an item on a bag's tab (the own role installs
// itself), and the own child's four item lists (the child manager). Every
// answer has a neutral default, so a grid filled with nothing installed
// stays empty.
#include <cstdint>
#include <vector>

// One entry of a bag or of a child's item list.
struct TGridSourceEntry {
  uint16_t ItemCode = 0;  // 0 = empty
  uint16_t Value = 0;     // the entry's second word
  uint8_t Grade = 0;
  uint8_t State = 0;
};

class TGridItemSource {
 public:
  virtual ~TGridItemSource() = default;
  // The bag 1..4 that an item of this kind belongs to; 0 for none.
  virtual int BagOfKind(uint8_t /*kind*/) const { return 0; }
  // Bag 1..4 of the own role: as many entries as the bag holds, empty ones
  // included, in bag order.
  virtual std::vector<TGridSourceEntry> BagEntries(int /*bag*/) const { return {}; }
};

// The child manager's four item lists (310 entries each), which it answers
// while it lives.
class TChildItemSource {
 public:
  virtual ~TChildItemSource() = default;
  // List 1..4, all its entries.
  virtual std::vector<TGridSourceEntry> ChildItemList(int /*list*/) const { return {}; }
};

// The installed sources; null when no owner lives.
extern TGridItemSource* qel_GridItemSource;
extern TChildItemSource* qel_ChildItemSource;
