#include "features/sea/ship_tables.h"

#include <algorithm>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/place_tables.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace {

// A length byte and up to max bytes after it.
std::string ShipTableName(const uint8_t* p, size_t max) {
  const size_t n = std::min<size_t>(p[0], max);
  return std::string(reinterpret_cast<const char*>(p + 1), n);
}

}  // namespace

ShipItemRecord ParseShipItemRecord(const uint8_t* p) {
  ShipItemRecord r;
  r.Code = p[0];
  r.Name = ShipTableName(p + 1, 20);
  r.Durability = p[22];
  for (size_t k = 0; k < 5; ++k) {
    r.MaterialCode[k] = lebytes::U16(p, 24 + 4 * k);
    r.MaterialCount[k] = p[26 + 4 * k];
  }
  for (size_t k = 0; k < 3; ++k) {
    r.Skill[k] = p[44 + 2 * k];
    r.SkillLevel[k] = p[45 + 2 * k];
  }
  r.Power = static_cast<int8_t>(p[50]);
  r.CellKind = p[51];
  r.Load = p[52];
  return r;
}

std::vector<ShipItemRecord> ParseShipItems(const std::string& file) {
  std::vector<ShipItemRecord> out;
  if (file.size() < 4) return out;
  const uint8_t* p = lebytes::Bytes(file);
  const size_t fit = (file.size() - 4) / kShipItemRecordSize;
  const size_t count = std::min<size_t>(lebytes::U32(p, 0), fit);
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) out.push_back(ParseShipItemRecord(p + 4 + i * kShipItemRecordSize));
  return out;
}

std::vector<ServerShipRecord> ParseServerShips(const std::string& file) {
  std::vector<ServerShipRecord> out;
  const uint8_t* p = lebytes::Bytes(file);
  const size_t count = std::min(file.size() / kServerShipRecordSize, kServerShipSlots);
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = p + i * kServerShipRecordSize;
    ServerShipRecord s;
    s.Id = lebytes::I32(r, 0);
    s.Name = ShipTableName(r + 4, 22);
    s.HomeX = lebytes::U16(r, 27);
    s.HomeY = lebytes::U16(r, 29);
    out.push_back(std::move(s));
  }
  return out;
}

std::vector<ShipItemRecord> LoadShipItemFile() {
  std::string bytes;
  if (!plat::ReadWholeFile(qel_SharePath + "dat\\ShipItem.dat", bytes)) return {};
  return ParseShipItems(bytes);
}

std::vector<ServerShipRecord> LoadServerShipFile() {
  std::string bytes;
  if (!plat::ReadWholeFile(qel_SharePath + "dat\\SerShip.Dat", bytes)) return {};
  return ParseServerShips(bytes);
}

int LastShipItemIndex(const std::vector<ShipItemRecord>& table, uint8_t code) {
  for (size_t i = table.size(); i-- > 0;)
    if (table[i].Code == code) return static_cast<int>(i);
  return -1;
}

int FirstShipItemIndex(const std::vector<ShipItemRecord>& table, uint8_t code) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Code == code) return static_cast<int>(i);
  return -1;
}

std::string ShipKindName(int kind) {
  // The one table of ship kind names, which the list dialog's ship titles
  // read too.
  if (!ShipKindNames.HasPosition(kind)) return std::string();
  return ShipKindNames.At(kind);
}
