#pragma once
// Test fixture: an item file whose records carry the given looks, written
// straight into bytes 186 and 460 of each record (whatever their length, so
// that tests can hand the composer malformed look codes too).
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "sampledata/item_files.h"
#include "foundation/tables/item_table.h"

namespace testsupport {

// (code, female look, male look) for each record, after the placeholder record.
inline std::string ItemFileWithLooks(
    const std::vector<std::tuple<uint16_t, std::string, std::string>>& items) {
  std::string file(kItemRecordSize, '\0');
  for (const auto& [code, female, male] : items) {
    sampledata::ItemSpec record;
    record.Code = code;
    std::string r = sampledata::EncodeItemRecord(record, true);
    r[186] = static_cast<char>(female.size());
    r.replace(187, female.size(), female);
    r[460] = static_cast<char>(male.size());
    r.replace(461, male.size(), male);
    file += r;
  }
  return file;
}

}  // namespace testsupport
