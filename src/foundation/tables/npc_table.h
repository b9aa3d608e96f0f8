#pragma once
// The NPC table: one record for every non-player character of the world
// (town NPCs, monsters, escort carts, battle opponents, children's figures),
// read once at start-up from the base file "Dat\Npc3.Dat" and merged with the
// additions and replacements of "Dat\Npc4.Dat". Both files store some fields
// scrambled (constants in foundation/file_keys.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kNpcRecordSize = 237;
constexpr int kNpcTableSize = 10001;  // indices 0..10000; record 0 is the file's header
constexpr int kNpcMaxIndex = kNpcTableSize - 1;

struct NpcArt {
  uint16_t ArtId = 0;  // 0 marks an empty slot
  uint16_t Level = 0;
};

struct NpcTenEntry {
  int32_t Value = 0;
  uint8_t Flag = 0;
};

// One NPC. The fields named after their record offset carry the NPC's
// attributes as they are; the world, battle and dialogue code give them their
// meaning.
struct NpcRecord {
  uint16_t Id = 0;
  uint8_t NameLength = 0;               // length byte of the short string (capacity 20)
  std::array<uint8_t, 20> NameBytes{};  // GBK
  uint16_t PortraitNo = 0;              // picture "f<n>" of the UI cache; 0 for none
  uint16_t FigureCode = 0;
  uint16_t Value27 = 0;
  int32_t Value29 = 0;
  uint16_t Value33 = 0;
  uint16_t Value35 = 0;
  int32_t Value37 = 0;
  uint16_t Value41 = 0;
  int32_t Value43 = 0;
  std::array<uint8_t, 7> Values47{};
  uint8_t Value54 = 0;
  uint16_t Value55 = 0;
  int32_t Value57 = 0;
  int32_t Value61 = 0;
  int32_t Value65 = 0;
  int32_t Value69 = 0;
  uint32_t Value73 = 0;
  uint16_t Value77 = 0;
  std::array<uint8_t, 3> Values79{};
  uint8_t SectCode = 0;  // a code of SectCodes
  uint16_t Value83 = 0;
  int32_t Value85 = 0;
  uint16_t Value89 = 0;
  uint16_t Value91 = 0;
  std::array<int16_t, 15> Values93{};
  std::array<NpcArt, 16> Arts{};
  std::array<NpcTenEntry, 10> Entries187{};

  // The name's text (GBK); a damaged length byte is held to the capacity.
  std::string Name() const;
  void SetName(std::string_view gbk);  // keeps at most 20 bytes
};

// Parses one record from kNpcRecordSize little-endian bytes, as stored.
NpcRecord ParseNpcRecord(const uint8_t* bytes);

using TNpcTable = std::array<NpcRecord, kNpcTableSize>;

extern TNpcTable NpcTable;
extern uint16_t NpcCount;  // highest index in use
// Holds the additions file while it is merged.
extern TNpcTable NpcTable4;
extern uint16_t NpcCount4;
// NPC id -> index into NpcTable; 0 for an id that is not in the table.
extern std::array<uint16_t, 65536> NpcIndexById;

// Kind 0 loads "Npc3.Dat" into NpcTable, then "Npc4.Dat" into NpcTable4,
// strips its name prefixes and merges it into NpcTable. Kind 2 loads only
// "Npc4.Dat" into NpcTable4. Missing or damaged files are reported and leave
// their table as far as it was read; the load itself always returns.
void LoadNpcTables(uint8_t kind);
// Fills NpcIndexById from NpcTable; run right after LoadNpcTables.
void BuildNpcIndexById();

// The index of the record with this id, or 0 when there is none. Index 0 is
// the header record, never an NPC: 0 means "not found".
uint16_t FindNpcIndex(uint16_t id);
// The record with this id, or nullptr when the table has none.
const NpcRecord* FindNpc(uint16_t id);

// The steps of the load, usable on their own.
void UnscrambleNpcRecord(NpcRecord& record);
// Drops the first text byte of the name (the additions file's prefix).
void StripNpcNamePrefix(NpcRecord& record);
// Merges records 1..fromCount of `from` into `table` (kept sorted by id):
// an equal id replaces, a new id is inserted in order or appended. Records
// that would not fit in indices up to 10000 are dropped; returns how many.
int MergeNpcTable(TNpcTable& table, uint16_t& count, const TNpcTable& from, uint16_t fromCount);
// Reads table file n (3 or 4) from `bytes` into `table`: returns false when
// the data holds no whole record. Records past the table's capacity are
// ignored and counted in `dropped`.
bool ReadNpcRecords(const std::string& bytes, TNpcTable& table, uint16_t& count, int& dropped);
