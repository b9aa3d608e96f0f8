#pragma once
// Writer of the coach and ferry route files ("dat\CartSta.dat",
// "dat\CartRoot.dat", "dat\CartPath.dat") and of the vehicle sprites, and
// the sample's coach stop: map 2000 is a copy of the sample world, and the
// road through it carries kind 1's legs 33-34 and 34-35 and kind 2's legs
// 12-13 and 13-14, both lines stopping at station 5 on it. The test server
// places the coaches and the own role by these values.
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

constexpr uint16_t kCoachMap = 2000;
// Station 5 is stop 8 of line 1 and stop 3 of line 2.
constexpr uint16_t kCoachStation = 5;
struct CoachPoint {
  int32_t X, Y;
};
// Where each line's coach stands at station 5 and where its passengers get
// off (on the road of map 2000).
CoachPoint CoachStandPoint(int kind);
CoachPoint CoachExitPoint(int kind);
// The road's centre line on the sample world at map x.
int32_t CoachRoadY(int32_t x);

// Minute of route node n on every line: the timetable runs 10 game minutes
// a node (stops arrive 2 minutes before and leave 3 after).
constexpr int32_t kCoachMinutesPerNode = 10;

// The three files' bytes.
std::string CartStationFile();
std::string CartRouteFile();
std::string CartPathFile();
// The files under root + "dat/", the vehicle sprites 42104, 42106 and 20605
// into "role/npc16.mrg", and map 2000 into the world map archives.
void WriteCartFiles(const std::string& root);

// The painted body colour of the coaches of each kind (tests find the
// vehicles by it): a magenta coach, a teal wagon and a brown ferry.
constexpr uint8_t kCoachBody[3][3] = {{214, 40, 190}, {40, 170, 170}, {140, 90, 40}};

}  // namespace sampledata
