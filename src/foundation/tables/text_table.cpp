#include "foundation/tables/text_table.h"

#include "platform/codepage.h"
#include "platform/errors.h"

const std::vector<std::string>& TextTable::Entries() const {
  std::call_once(converted_, [this] {
    gbk_.reserve(static_cast<std::size_t>(count_));
    for (int i = 0; i < count_; ++i) gbk_.push_back(plat::Utf8ToGbk(utf8_[i]));
  });
  return gbk_;
}

const std::string& TextTable::At(int position) const {
  if (!HasPosition(position)) throw ERangeError();
  return Entries()[static_cast<std::size_t>(position - 1)];
}
