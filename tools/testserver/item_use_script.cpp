#include "testserver/item_use_script.h"

#include <vector>

#include "platform/le_bytes.h"
#include "sampledata/box_crystal_items_writer.h"
#include "sampledata/item_use_items_writer.h"

namespace testserver {

using namespace lebytes;

std::string ItemGiftBody(uint16_t code) {
  // Message 119: one item into the bags (code, value, grade, count).
  std::string item;
  PutU16(item, code);
  PutU16(item, 0);
  PutU8(item, 200);
  PutU8(item, 1);
  return item;
}

std::vector<std::pair<uint8_t, std::string>> ItemUseScriptMessages(bool withHundredBag) {
  std::vector<std::pair<uint8_t, std::string>> out;
  for (uint16_t code : {sampledata::kTravelItem, sampledata::kExchangeVoucher,
                        sampledata::kFaceChangeItem, sampledata::kSmallStorageBox})
    out.emplace_back(119, ItemGiftBody(code));
  if (withHundredBag) out.emplace_back(119, ItemGiftBody(kHundredBag));
  std::string points(1, '\x2B');
  for (uint8_t p : kScriptResistPoints) PutU8(points, p);
  out.emplace_back(50, points);
  std::string free(1, '\x2C');
  PutU16(free, kScriptFreeResistPoints);
  out.emplace_back(50, free);
  return out;
}

}  // namespace testserver
