// The two ship tables with arbitrary bytes: never more records than the
// file holds whole, names within their fields, at most 500 server ships,
// and the lookups of any code stay inside the table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "features/sea/ship_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto items = ParseShipItems(bytes);
  if (size < 4 ? !items.empty() : items.size() > (size - 4) / kShipItemRecordSize) std::abort();
  for (const ShipItemRecord& r : items)
    if (r.Name.size() > 20) std::abort();
  for (int code = 0; code < 256; code += 7) {
    const int first = FirstShipItemIndex(items, static_cast<uint8_t>(code));
    const int last = LastShipItemIndex(items, static_cast<uint8_t>(code));
    if (first > last || last >= static_cast<int>(items.size())) std::abort();
    if (last >= 0 && items[static_cast<size_t>(last)].Code != code) std::abort();
  }
  const auto ships = ParseServerShips(bytes);
  if (ships.size() > kServerShipSlots || ships.size() > size / kServerShipRecordSize) std::abort();
  for (const ServerShipRecord& s : ships)
    if (s.Name.size() > 22) std::abort();
  return 0;
}
