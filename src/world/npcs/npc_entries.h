#pragma once
// The NPC and monster entries of a map's event pack: fixed records that say
// who stands where on the map. The event pack fills the two lists when a map
// is loaded; the NPC list and the monster list read them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kMaxNpcEntries = 801;
constexpr size_t kNpcEntrySize = 94;
constexpr int32_t kMaxMonsterEntries = 501;
constexpr size_t kMonsterEntrySize = 45;

// One NPC entry (94 bytes; points in cells).
struct TNpcEntry {
  int16_t NpcNo = 0;
  uint16_t Code = 0;
  std::string Name;  // GBK, at most 20 bytes
  int32_t X = 0, Y = 0;
  uint8_t Dir = 0;
  uint8_t Wander = 0;
  int32_t AltX = 0, AltY = 0;
  std::array<uint8_t, 5> ShowFrom{};
  std::array<uint8_t, 5> ShowTo{};
  int32_t LineTextId = 0;
};

// One monster entry (45 bytes; points in cells).
struct TMonsterEntry {
  uint16_t EventNo = 0;  // the map object whose event runs on a catch
  uint16_t Code = 0;
  std::string Name;  // GBK, at most 20 bytes
  int32_t X = 0, Y = 0;
  uint8_t Dir = 0;
  std::array<uint8_t, 5> ShowFrom{};
  std::array<uint8_t, 5> ShowTo{};
};

// Parse one record; raise ERangeError when fewer bytes are given.
TNpcEntry ParseNpcEntry(const std::string& bytes);
TMonsterEntry ParseMonsterEntry(const std::string& bytes);

// Read a stored list: a u32 count, then that many records one after the
// other. At most the list's limit is kept, a count the data cannot hold
// keeps the whole records there are, and a short last record is dropped;
// what was left out is said in note (empty when nothing was).
std::vector<TNpcEntry> ReadNpcEntryList(const std::string& data, std::string& note);
std::vector<TMonsterEntry> ReadMonsterEntryList(const std::string& data, std::string& note);

// The entries of the current map, in pack order; empty before the first map
// and on a map whose pack has none.
extern std::vector<TNpcEntry> qel_MapNpcEntries;
extern std::vector<TMonsterEntry> qel_MapMonsterEntries;
// The texts of the ambient lines by text id; the event pack installs its
// text lookup for its lifetime (empty texts without it).
extern std::string (*qel_NpcLineText)(int32_t textId);
