// The item file loader on arbitrary bytes: the input is split into the two
// item files and the suit-stone file by two leading 16-bit lengths.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/tables/item_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) {
    LoadItemTableFromData(nullptr, nullptr, nullptr);
    return 0;
  }
  size_t len3 = static_cast<size_t>(data[0] | (data[1] << 8)) * 4;
  size_t lenSuit = static_cast<size_t>(data[2] | (data[3] << 8));
  std::string rest(reinterpret_cast<const char*>(data + 4), size - 4);
  std::string item3 = rest.substr(0, len3);
  std::string tail = len3 < rest.size() ? rest.substr(len3) : std::string();
  std::string suit = tail.substr(0, lenSuit);
  std::string item4 = lenSuit < tail.size() ? tail.substr(lenSuit) : std::string();
  LoadItemTableFromData(&item3, item4.empty() ? nullptr : &item4, &suit);
  BuildItemCodeIndex();
  uint16_t index = 0;
  for (int i = 0; i <= qel_ItemCount; ++i) {
    const ItemRecord& r = qel_ItemTable[i];
    if (GetItemRecord(r.Code, index).Code != r.Code) __builtin_trap();
    FindItemIndexByName(r.Name.Text());
    if (i > 8) break;
  }
  IndexOfSuitStone(34481);
  return 0;
}
