#pragma once
// What the map's NPCs read of the server's event state: the values of the
// counter spots of map 2885, where the server put the roaming NPCs, the
// presence flags, the map the wandering NPC 60375 was announced on, the
// event stage of map 2806 and the command panel's NPC switches. The
// message handlers that keep this state answer it; without them nothing is
// set and those NPCs stay hidden.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class TNpcEventState {
 public:
  virtual ~TNpcEventState() = default;
  // The value of counter spot 1..24 (0: none).
  virtual uint16_t SpotCounter(uint8_t /*slot*/) const { return 0; }
  // Where the server put the roaming NPC of a code; false when it has no
  // place.
  virtual bool RoamingPlace(uint16_t /*code*/, int32_t& /*map*/, int32_t& /*x*/,
                            int32_t& /*y*/) const {
    return false;
  }
  // The presence flag of NPC codes 59005..59010.
  virtual bool PresenceFlag(uint16_t /*code*/) const { return false; }
  // The map NPC 60375 was announced on (0: none).
  virtual uint16_t AnnouncedMap() const { return 0; }
  // The event stage 1..7 of map 2806 (0: none yet).
  virtual uint8_t Map2806Stage() const { return 0; }
  // The command panel's NPC switch 1..6.
  virtual bool NpcSwitch(int /*n*/) const { return false; }
  // The control bar's event flag 1..22.
  virtual bool EventFlag(int /*n*/) const { return false; }
};

extern TNpcEventState* qel_NpcEventState;

// What the three banner statues of map 2800 (numbers 38, 39 and 36, banners
// 0, 1 and 2) read of the server's looks: the holder byte (2 the winner's
// figure, 1 the runner-up's, else none) and the holder's name. The looks'
// message handler answers it; without it the statues keep their table
// figures and show no holder.
class TStatueRankState {
 public:
  virtual ~TStatueRankState() = default;
  virtual uint8_t HolderByte(size_t /*banner*/) const { return 0; }
  virtual std::string HolderName(size_t /*banner*/) const { return {}; }
};

extern TStatueRankState* qel_StatueRankState;

// The 24 counter spots of map 2885, numbered 1..24 (spot n at n - 1).
struct TCounterSpot {
  int32_t X, Y;
  uint8_t Group;
};
constexpr uint16_t kCounterSpotMap = 2885;
constexpr std::array<TCounterSpot, 24> kCounterSpots{{
    {200, 1740, 1}, {300, 1700, 1}, {40, 1640, 1},   {140, 1580, 1}, {860, 1420, 2},
    {960, 1380, 2}, {720, 1320, 2}, {840, 1260, 2},  {1600, 1160, 3}, {1640, 1280, 3},
    {1860, 1420, 3}, {2080, 1380, 3}, {480, 940, 4}, {700, 860, 4},  {480, 780, 4},
    {260, 860, 4},  {620, 260, 5},  {380, 200, 5},   {620, 120, 5},  {800, 200, 5},
    {2020, 340, 6}, {1980, 320, 6}, {1940, 300, 6},  {1900, 280, 6}}};

// The places of the wandering NPC 60375: (map, x, y), the first of a map
// holds.
struct TWanderPlace {
  uint16_t Map;
  int32_t X, Y;
};
constexpr uint16_t kWanderingNpc = 60375;
constexpr std::array<TWanderPlace, 24> kWanderingNpcPlaces{{
    {3301, 702, 808},   {3302, 171, 399},   {3303, 2234, 1250}, {3304, 1536, 594},
    {3305, 1074, 410},  {3307, 1322, 682},  {1301, 1446, 450},  {1302, 2200, 604},
    {1303, 2189, 731},  {1304, 1033, 795},  {1305, 2159, 639},  {1306, 268, 294},
    {8101, 1396, 612},  {8102, 948, 930},   {8103, 1507, 889},  {8104, 1003, 513},
    {8105, 719, 673},   {8106, 1293, 103},  {2801, 3455, 2003}, {2802, 1686, 610},
    {2803, 834, 418},   {10702, 1536, 818}, {10703, 729, 455},  {10704, 1495, 765}}};
