#pragma once
// The sample organisation's sea headquarters on map 9857: its facilities
// (the banner, both sluice gates, two forts, a battery, a big and a small
// mine), a raider of the attacking side, and a short sea war. The server
// keeps the facilities' hit points and decides the fort entries itself:
// the client's checks before a request are only hints.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

using TSeaZoneMessages = std::vector<std::pair<uint8_t, std::string>>;

constexpr uint16_t kSeaZoneMap = 9857;
// Where the own ship comes in: gate 2, the west shore's fort and battery,
// a mine and the raider in view.
constexpr uint16_t kSeaZoneX = 4750, kSeaZoneY = 5860;
constexpr int32_t kRaiderId = 9101;

struct SeaZoneRecord {
  uint8_t Kind;
  uint16_t X, Y;
  int32_t Hp;
};

struct SeaZoneState {
  bool Sailing = false;
  uint8_t OwnSide = 0;
  bool OwnInFort = false;
  // Hit points by facility number 1..n.
  std::vector<int32_t> Hp;
  // The arrangement an officer saved (empty: the sample's own), the
  // devices left (forts, batteries, gates, big and small mines) and the
  // sacred beast.
  std::vector<SeaZoneRecord> Saved;
  uint16_t Devices[5] = {3, 2, 1, 4, 4};
  uint8_t BeastLevel = 2;
  int32_t BeastPoints = 3750;
  int32_t FeedPerUnit = 0;
};

// The zone data (u16 count, 9-byte records) as a side sees it: the mines
// are left out for the attacking side (2).
std::string SeaZoneData(const SeaZoneState& state, uint8_t side);

enum class TSeaZoneCue : uint8_t { Arrive, War, Leave, Keeper };
// --sea-zone-on-shot: the role boards a ship and comes to the headquarters'
// waters with a raider; --sea-zone-war-on-shot: the battery fires at the
// raider and the raider's shots strike a fort and a gate;
// --sea-zone-leave-on-shot: the captain leaves his ship and is back in
// town at (townX, townY); --sea-hq-keeper-on-shot: the role's organisation
// (an officer's post) is the one holding the sea headquarters, and he is
// put before its keeper in town.
struct TSeaZoneShotCues : TShotCues<TSeaZoneCue> {
  bool Parse(const std::string& option, const char* value);
};
TSeaZoneMessages SeaZoneCueMessages(TSeaZoneCue cue, int32_t ownId, SeaZoneState& state,
                                    uint16_t townMap, uint16_t townX, uint16_t townY);

// 158/67 (enter a fort), 158/68 (leave it); 166: 1 save the arrangement
// (the body's sizes and kinds checked, the devices the server's own), 2
// start arranging, 3 leave it, 4 the beast's data, 5 feed the beast, 7 the
// amount paid per feed unit (at most 10000).
bool IsSeaZoneRequest(const std::string& body);
TSeaZoneMessages SeaZoneAnswer(const std::string& body, int32_t ownId, SeaZoneState& state);

}  // namespace testserver
