#pragma once
// Item records of a test's own, laid after the loaded table: each is found
// through the code index while the scope lasts; Clear (or the end of the
// scope) blanks them, forgets their codes and gives the table its count
// back, so later tests see the table as the program loaded it.
#include <algorithm>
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

// An empty item table for a test that walks the whole table (a goods list,
// a wanted list): a table an earlier test loaded would add its records.
// The loaded records, count and code index come back at the end of scope;
// declare it before the TestItems that fill the test's own table.
class OwnItemTable {
 public:
  OwnItemTable() : count_(qel_ItemCount), index_(qel_ItemCodeIndex) {
    saved_.assign(&qel_ItemTable[1], &qel_ItemTable[1] + count_);
    std::fill(&qel_ItemTable[1], &qel_ItemTable[1] + count_, ItemRecord{});
    std::fill(qel_ItemCodeIndex.begin(), qel_ItemCodeIndex.end(), 0);
    qel_ItemCount = 0;
  }
  ~OwnItemTable() {
    std::copy(saved_.begin(), saved_.end(), &qel_ItemTable[1]);
    qel_ItemCodeIndex = index_;
    qel_ItemCount = count_;
  }
  OwnItemTable(const OwnItemTable&) = delete;
  OwnItemTable& operator=(const OwnItemTable&) = delete;

 private:
  uint16_t count_;
  std::vector<uint16_t> index_;
  std::vector<ItemRecord> saved_;
};

}  // namespace testsupport
