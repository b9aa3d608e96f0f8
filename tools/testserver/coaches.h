#pragma once
// The sample's coach stop (cart_files_writer.h): after the entry into the
// game, while the server's Coaches is on, the own role stands beside the
// stop on map 2000. A coach of line 1 (cart 108) is listed standing there
// (185/1) and arrives at once, so that its countdown runs (185/2); a coach
// of line 2 (cart 203) drives into the map towards the same stop (185/6).
// kCoachDepartMs later the first departs (185/3) and the second arrives;
// kCoachGoneMs after the departure the first has left the map (185/7).
// Boarding (153/1, and 153/3 for a team) and alighting (153/2) are
// granted; a ticket bought (153/5) comes into the bag (119) with the
// purchase's result (185/11).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/role_data.h"

namespace testserver {

constexpr int32_t kCoachStandingCart = 108;  // line 1, run 8
constexpr uint16_t kCoachTicketBase = 38000;  // + line
constexpr int32_t kCoachDrivingCart = 203;   // line 2, run 3
// Line 1 stands at stop 8 (position 15); line 2 is between its stops 2
// and 3 (position 4).
constexpr uint8_t kCoachStandingPosition = 15;
constexpr uint8_t kCoachDrivingPosition = 4;
constexpr uint32_t kCoachDepartMs = 30000;
constexpr uint32_t kCoachGoneMs = 20000;
// Where the own role is put: on the road, the stop to his upper left.
struct CoachStand {
  uint16_t X, Y;
  uint8_t Dir;
};
CoachStand CoachOwnStand();

using TCoachMessages = std::vector<std::pair<uint8_t, std::string>>;
// The messages of the stop's three moments.
TCoachMessages CoachArrivalMessages();
TCoachMessages CoachDepartureMessages();
TCoachMessages CoachGoneMessages();
// The answer to a request 153 of the coaches: boarding (sub-codes 1 and 3:
// the own role takes seat 1), alighting (sub-code 2: off at the vehicle's
// station) and a ticket bought (sub-code 5: the ticket, then 185/11 with 1,
// or 2 for a purchase that names no real ride); empty for any other body.
TCoachMessages CoachAnswer(const std::string& body, int32_t ownRoleId);

// While the coach waits: kStopEffectsMs after its arrival the own role has
// trained its lightness art (the art of its lightness slot at level
// kStopLightnessLevel, message 128), so that Alt+J shows a reach of 8
// cells; then kStopFireworks single shows burst over the stop, one every
// kStopFireworkGapMs (177 sub-code 1).
constexpr uint32_t kStopEffectsMs = 19000;
constexpr uint16_t kStopLightnessArt = kSampleEquippedArt0 + 7;
constexpr uint16_t kStopLightnessLevel = 60;
constexpr int kStopFireworks = 6;
constexpr uint32_t kStopFireworkGapMs = 500;
TCoachMessages StopLightnessMessages();
// Show n (0..kStopFireworks - 1): its kind, pattern and map point.
struct StopFirework {
  uint8_t Kind, Pattern;
  int32_t X, Y;
};
StopFirework StopFireworkShow(int n);
TCoachMessages StopFireworkMessages(int n);

}  // namespace testserver
