#pragma once
// The two ship tables the sea reads from the data folder: the ship part
// table "dat\ShipItem.dat" (what a ship is built from) and the server ship
// table "dat\SerShip.Dat" (the NPC ships with their names and home points),
// and the fixed names of the eight ship kinds. Both readers take whatever
// the file holds up to its real length: a count or a name length that
// claims more is cut to what is there.
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t kShipItemRecordSize = 54;
constexpr size_t kServerShipRecordSize = 31;
constexpr size_t kServerShipSlots = 500;

struct ShipItemRecord {
  uint8_t Code = 0;  // part code; its tens give the part kind
  std::string Name;  // GBK, at most 20 bytes
  uint8_t Durability = 0;
  uint16_t MaterialCode[5] = {};
  uint8_t MaterialCount[5] = {};
  uint8_t Skill[3] = {};
  uint8_t SkillLevel[3] = {};
  int8_t Power = 0;  // effect on the ship's power
  uint8_t CellKind = 0;
  uint8_t Load = 0;  // load or capacity
};

struct ServerShipRecord {
  int32_t Id = 0;
  std::string Name;  // GBK, at most 22 bytes
  uint16_t HomeX = 0, HomeY = 0;
};

// One 54-byte record at the start of bytes (at least 54 of them).
ShipItemRecord ParseShipItemRecord(const uint8_t* p);
// The whole part file: a count, then that many records, never more than
// (size - 4) / 54.
std::vector<ShipItemRecord> ParseShipItems(const std::string& file);
// The whole server ship file: records to its end, at most 500; a short tail
// is ignored.
std::vector<ServerShipRecord> ParseServerShips(const std::string& file);
// The two files from the data folder; a missing file gives an empty table.
std::vector<ShipItemRecord> LoadShipItemFile();
std::vector<ServerShipRecord> LoadServerShipFile();

// The part table's two lookups: the boat manager and the layout editor take
// the last record of a code, the names shown by the market and the sailing
// panel the first. -1 when none.
int LastShipItemIndex(const std::vector<ShipItemRecord>& table, uint8_t code);
int FirstShipItemIndex(const std::vector<ShipItemRecord>& table, uint8_t code);

// Name (GBK) of ship kind 1..8 from the shared ShipKindNames table; empty
// for any other kind.
std::string ShipKindName(int kind);
