#include "sampledata/ship_tables_writer.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/fs.h"
#include "platform/le_bytes.h"

namespace sampledata {

namespace {
// A length byte and the GBK name in a field of max bytes.
void PutName(std::string& r, size_t at, const std::string& utf8, size_t max) {
  const std::string gbk = plat::Utf8ToGbk(utf8);
  const size_t n = std::min(gbk.size(), max);
  r[at] = static_cast<char>(n);
  r.replace(at + 1, n, gbk.substr(0, n));
}
}  // namespace

std::string EncodeShipPart(const ShipPartDef& p) {
  std::string r(54, '\0');
  r[0] = static_cast<char>(p.code);
  PutName(r, 1, p.name, 20);
  r[22] = static_cast<char>(p.durability);
  r[50] = static_cast<char>(p.power);
  r[51] = static_cast<char>(p.cellKind);
  r[52] = static_cast<char>(p.load);
  return r;
}

std::string EncodeShipItemFile(const std::vector<ShipPartDef>& parts) {
  std::string out;
  lebytes::PutU32(out, static_cast<uint32_t>(parts.size()));
  for (const ShipPartDef& p : parts) out += EncodeShipPart(p);
  return out;
}

std::string EncodeServerShip(const ServerShipDef& s) {
  std::string r(31, '\0');
  std::string id;
  lebytes::PutU32(id, s.id);
  r.replace(0, 4, id);
  PutName(r, 4, s.name, 22);
  std::string home;
  lebytes::PutU16(home, s.homeX);
  lebytes::PutU16(home, s.homeY);
  r.replace(27, 4, home);
  return r;
}

std::string EncodeServerShipFile(const std::vector<ServerShipDef>& ships) {
  std::string out;
  for (const ServerShipDef& s : ships) out += EncodeServerShip(s);
  return out;
}

std::vector<ShipPartDef> SampleShipParts() {
  return {
      {12, "主桅", 100, 6, 1, 0},   {21, "中程炮", 60, 0, 2, 0}, {31, "粮仓", 50, 0, 3, 50},
      {51, "修复室", 40, 0, 5, 0}, {61, "帆", 50, 4, 6, 0},      {81, "水手舱", 40, 0, 8, 40},
      {91, "弹药舱", 80, 2, 9, 30},
  };
}

std::vector<ServerShipDef> SampleServerShips() {
  return {{100000012, "海鲨号", 1900, 4600}, {100000031, "黑鲸号", 1700, 5200}};
}

void WriteShipTables(const std::string& root) {
  plat::CreateDir(root + "dat");
  plat::WriteWholeFile(root + "dat/ShipItem.dat", EncodeShipItemFile(SampleShipParts()));
  plat::WriteWholeFile(root + "dat/SerShip.Dat", EncodeServerShipFile(SampleServerShips()));
}

}  // namespace sampledata
