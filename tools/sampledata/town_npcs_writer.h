#pragma once
// The NPCs and monsters of the sample town: their event-pack entries (the
// archive entries "3300.npc" and "3300.mon" beside the town's script), the
// map objects and events their clicks and catches run, their texts and their
// NPC-table records. They stand on the high street east of the plaza, out of
// the view of the town's entry point, so that a player walks to them (and
// the monsters there leave a man at the entry alone).
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/event_pack_writer.h"
#include "sampledata/npc_file_writer.h"

namespace sampledata {

struct SampleNpcEntry {
  int16_t npcNo = 0;  // the map object whose events a click runs
  uint16_t code = 0;
  std::string name;  // GBK, at most 20 bytes
  int32_t cellX = 0, cellY = 0;
  uint8_t dir = 4;
  uint8_t wander = 0;
  int32_t altX = 0, altY = 0;  // cells
  std::array<uint8_t, 5> from{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> to{255, 255, 255, 255, 255};
  int32_t lineTextId = 0;
};

struct SampleMonsterEntry {
  uint16_t eventNo = 0;  // the map object whose events a catch runs
  uint16_t code = 0;
  std::string name;  // GBK, at most 20 bytes
  int32_t cellX = 0, cellY = 0;
  uint8_t dir = 4;
  std::array<uint8_t, 5> from{255, 255, 255, 255, 255};
  std::array<uint8_t, 5> to{255, 255, 255, 255, 255};
};

// One stored record (94 and 45 bytes) and a whole list (u32 count, records).
std::string EncodeNpcEntry(const SampleNpcEntry& e);
std::string EncodeMonsterEntry(const SampleMonsterEntry& e);
std::string EncodeNpcEntryList(const std::vector<SampleNpcEntry>& entries);
std::string EncodeMonsterEntryList(const std::vector<SampleMonsterEntry>& entries);

// The town's NPCs (a waiter standing, a smith shuttling, a storyteller
// wandering with ambient lines, the sword smith's forge 41262, a flower girl
// shown from hour 5 to hour 7, a monk of sect 10, a bandit chief, the
// charcoal kiln master 42001) and four monsters.
std::vector<SampleNpcEntry> SampleTownNpcs();
std::vector<SampleMonsterEntry> SampleTownMonsters();
// The NPC-table records the town's NPCs and monsters need beyond the base
// table's.
std::vector<SampleNpc> SampleTownNpcRecords();

// The town's script and object list grow by the NPCs' and monsters' events
// and objects; the events follow the town's own (kTownNpcFirstEvent on).
constexpr int32_t kTownNpcFirstEvent = 9;
void AddTownNpcEvents(SampleScript& script);
void AddTownNpcObjects(std::vector<SampleMapObject>& objects);
// What follows whatever the town's script already has: the waiter's
// question after his page (the inn, through a door effect, or nothing) and
// the penned wolf's event, a notice and its fight.
void AddTownNpcFollowUps(SampleScript& script);
// The penned wolf's map object, running its event of the script.
SampleMapObject PennedWolfObject(const SampleScript& script);
std::vector<std::pair<uint32_t, std::string>> TownNpcTexts();

// Where they stand (map pixels; the town's cells are 20 pixels).
struct SampleTownNpcSpots {
  static constexpr int16_t kWaiterNo = 20;
  static constexpr int32_t kWaiterX = 1220, kWaiterY = 600;
  static constexpr int16_t kForgeNo = 23;
  static constexpr int32_t kForgeX = 1300, kForgeY = 560;
  // The kiln master (code 42001): his recipe list is the charcoal's.
  static constexpr uint16_t kKilnCode = 42001;
  static constexpr int32_t kKilnX = 1180, kKilnY = 680;
  // The bandit chief: an NPC of a challengeable sect, north of the street.
  static constexpr int16_t kBanditNo = 26;
  static constexpr uint16_t kBanditCode = 12001;
  static constexpr uint8_t kBanditSect = 20;
  static constexpr int32_t kBanditX = 1400, kBanditY = 520;
  static constexpr uint32_t kWaiterText = 1101;
  static constexpr uint32_t kWolfText = 1110;
  // The waiter's question and its answers: the inn, or nothing.
  static constexpr uint32_t kWaiterQuestion = 1140, kWaiterInnAnswer = 1141,
                            kWaiterByeAnswer = 1142;
  // His third answer opens his shop, store number kWaiterStore, whose goods
  // the test server lists.
  static constexpr uint32_t kWaiterShopAnswer = 1143;
  static constexpr int32_t kWaiterStore = 1;
  // Where his inn answer puts the player in the inn (cells of 20 pixels),
  // in front of the tables rather than on the inn's own door.
  static constexpr int32_t kInnArrivalCol = 20, kInnArrivalRow = 19;
  // The penned wolf, monster 0: it stands at a corner of four blocked cells
  // in the middle of a pen of them (kPen*), so every step it tries is
  // blocked and no path leads out: it neither wanders nor chases, and a
  // click with the attack cursor always finds it. Its own map object runs
  // a notice and its fight.
  static constexpr uint16_t kPennedWolfNo = 0;
  static constexpr uint16_t kPennedWolfObject = 32;
  static constexpr int32_t kPennedWolfX = 1140, kPennedWolfY = 480;
  static constexpr int32_t kPenLeft = 1100, kPenTop = 440, kPenRight = 1180, kPenBottom = 520;
  // The fight's number (the first number of its war record).
  static constexpr int32_t kPennedWolfWar = 300;
};

// The cross-server battle's hall 15044 stands on the town's ground, with
// its own NPC entries (the archive entry "15044.npc") and no map objects:
// the lobby keeper (41246) and the ranking keeper (41247) either side of
// the point where a player arrives after the server switch.
struct SampleWcgHall {
  static constexpr uint16_t kMap = 15044;
  static constexpr int32_t kArriveX = 700, kArriveY = 640;
  static constexpr uint8_t kArriveDir = 4;
  static constexpr uint16_t kLobbyCode = 41246, kRankingCode = 41247;
  static constexpr int32_t kLobbyX = 820, kLobbyY = 600;
  static constexpr int32_t kRankingX = 580, kRankingY = 600;
};
std::vector<SampleNpcEntry> SampleWcgHallNpcs();
std::vector<SampleNpc> SampleWcgHallNpcRecords();

}  // namespace sampledata
