#pragma once
// Writer of the two ship tables: "dat\ShipItem.dat" (a 32-bit count, then
// 54-byte part records) and "dat\SerShip.Dat" (31-byte NPC ship records to
// the end of the file), field by field in little-endian order. The sample
// parts are the ones the test server's ships are built from; the sample
// NPC ships sail near the harbour's sea entry of map 9804.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct ShipPartDef {
  uint8_t code = 0;
  std::string name;  // UTF-8
  uint8_t durability = 0;
  int8_t power = 0;
  uint8_t cellKind = 0;
  uint8_t load = 0;
};

struct ServerShipDef {
  uint32_t id = 0;
  std::string name;  // UTF-8
  uint16_t homeX = 0, homeY = 0;
};

std::string EncodeShipPart(const ShipPartDef& p);
std::string EncodeShipItemFile(const std::vector<ShipPartDef>& parts);
std::string EncodeServerShip(const ServerShipDef& s);
std::string EncodeServerShipFile(const std::vector<ServerShipDef>& ships);

std::vector<ShipPartDef> SampleShipParts();
std::vector<ServerShipDef> SampleServerShips();
void WriteShipTables(const std::string& root);

}  // namespace sampledata
