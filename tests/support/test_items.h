#pragma once
// Item records of a test's own, laid after the loaded table: each is found
// through the code index while the scope lasts; Clear (or the end of the
// scope) blanks them, forgets their codes and gives the table its count
// back, so later tests see the table as the program loaded it.
#include <cstdint>
#include <vector>

#include "foundation/tables/item_table.h"

namespace testsupport {

class TestItems {
 public:
  TestItems() = default;
  ~TestItems() { Clear(); }
  TestItems(const TestItems&) = delete;
  TestItems& operator=(const TestItems&) = delete;

  // A blank record holding only its code.
  ItemRecord& Add(uint16_t code) {
    if (codes_.empty()) savedCount_ = qel_ItemCount;
    const auto index = static_cast<uint16_t>(savedCount_ + 1 + codes_.size());
    ItemRecord& r = qel_ItemTable[index];
    r = ItemRecord{};
    r.Code = code;
    qel_ItemCodeIndex[code] = index;
    codes_.push_back(code);
    return r;
  }
  void Clear() {
    if (codes_.empty()) return;
    for (uint16_t code : codes_) {
      qel_ItemTable[qel_ItemCodeIndex[code]] = ItemRecord{};
      qel_ItemCodeIndex[code] = 0;
    }
    codes_.clear();
    qel_ItemCount = savedCount_;
  }

 private:
  std::vector<uint16_t> codes_;
  uint32_t savedCount_ = 0;
};

}  // namespace testsupport
