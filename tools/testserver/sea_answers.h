#pragma once
// The sea of the test server: a captain who picks a launch point (request
// 156/54) boards a kind-1 ship and is offered to set out; setting out
// (156/18 with 1) takes him to sea map 9804 at the harbour's sea entry,
// where two other ships (one damaged, one a wreck), two NPC boats and the
// wind are sent; steering (156/16) moves the own ship toward the point;
// the panel's requests get their replies; landing (156/52) ends the outing.
// Supplies bought before setting out (156/21) are charged at the unit
// prices and answered with the money and the new amounts (186/41); a
// docked ship's supplies (156/26) and aid (156/44) are answered with
// success (186/46); staying in port (156/18 with 2) ends the outing
// (186/25 with 0).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TSeaMessages = std::vector<std::pair<uint8_t, std::string>>;

constexpr uint16_t kSeaMap = 9804;
constexpr uint16_t kSeaEntryX = 1318, kSeaEntryY = 4869;

struct SeaState {
  bool Boarded = false;
  bool Sailing = false;
  int32_t X = kSeaEntryX, Y = kSeaEntryY;  // the own ship
  int SteerRequests = 0;
  // The captain's money and what his ship has aboard (supply rows 1..8),
  // which the supply requests change.
  // The NPC boat that hunts the own ship (its client drives it: courses
  // 156/60 and shots 156/62 are taken only for this one), where it is,
  // and the serials of its shots.
  int32_t Hunter = 0;
  int32_t HunterX = 1900, HunterY = 4600;
  uint16_t HunterSerial = 700;
  uint32_t Money = 100000;
  uint16_t Supplies[9] = {};
  // Where a ship taken out at a harbour put to sea from: landing (156/52)
  // puts the captain back there. Map 0: boarded elsewhere.
  uint16_t HarbourMap = 0, HarbourX = 0, HarbourY = 0;
  // A crew member who comes aboard once the supplies are bought (0: none).
  int32_t PendingCrew = 0;
};

// The answers to one request 156 (body from the code byte on); none for a
// body too short for its fields or a sub-code the sea does not answer.
TSeaMessages SeaAnswer(const std::string& body, int32_t ownId, SeaState& state);

// A ship of the role's taken out at a harbour (the ship choice's 156/12):
// the captain boards it there (186/30 with its kind and name) and is
// offered the supplies (186/33); he lands at (x, y) of that map again.
TSeaMessages BoardAtHarbour(int32_t ownId, SeaState& state, uint8_t kind, const std::string& nameGbk,
                            uint16_t map, uint16_t x, uint16_t y);

// The demo's cues at sea: the player boards in town and is offered the
// supplies (as the answer to a launch point); at sea, the other warship
// fires at the own ship and the own gun fires back (186/51 twice); the
// captain leaves his ship (186/19) and is put back in town at (x, y).
// Sail boards the player where he stands, posts him at the first gun and
// sets out at once; in Fight the other warship and the NPC boat (which
// takes up the chase of the own ship) fire at it, and the own gun fires
// at the other warship where it waits. Where the own shots come down
// (156/32, 156/64) the server finds itself: a ball within reach of a ship
// strikes it (186/52, and its hit points fall, 186/53), any other splashes.
// Crew boards the player where he stands on a kind-2 ship (one that takes
// guests) and offers the supplies; when they are bought a crew member comes
// aboard (186/18), so that the captain posts him before setting out.
enum class TSeaCue : uint8_t { Supplies, Battle, Land, Sail, Fight, Crew };
// The crew member the Crew cue brings aboard: the town's first man.
constexpr int32_t kSeaCrewId = 30001;
TSeaMessages SeaCueMessages(TSeaCue cue, int32_t ownId, SeaState& state, uint16_t townMap,
                            uint16_t townX, uint16_t townY);

// Snowballs: a throw request (152/160, the map point) is answered with the
// throw by the player (184/160, with a serial of the server's); a landing
// report (152/161: serial, x + K, y + K, K, the id the client saw) with
// the landing (184/161), on the ground: the server does not take the
// client's word for whom it struck.
TSeaMessages SnowballAnswer(const std::string& body, int32_t ownId, uint16_t& serial);
// The demo's cue: the player throws a snowball toward (x, y).
TSeaMessages SnowballThrow(int32_t ownId, uint16_t& serial, uint16_t x, uint16_t y);

// The launch point's request as the demo's cue sends it for the player:
// the captain boards where he stands and is offered the supplies.
inline std::string LaunchPointRequest() {
  return std::string("\x9C\x36\x26\x05\x05\x13", 6);
}

}  // namespace testserver
