#pragma once
// The life-skill work of the sample world map: its orchard and stones are
// stocked whenever the own role enters the map, and each step of work at
// them yields pine wood (chopping) or nothing (any other work). The sample
// role's skill stands at level 1 with 10 experience after any step.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// Where the own role stands when the server moves it beside the orchard:
// between the two rows of work trees, within reach of the first.
struct OrchardPoint {
  uint16_t X, Y;
};
constexpr OrchardPoint kOrchardStand{3000, 1290};
constexpr uint8_t kOrchardStandDir = 4;

using TWorkMessages = std::vector<std::pair<uint8_t, std::string>>;

// Message 109 stocking the sample map's work spots; empty for other maps.
std::string WorkSpotStockBody(uint16_t map);
// The answers to a work request (90): none for a start or a stop, a result
// (100) for each step. A body too short for its fields gets no answer.
// With toolSteps above 0 a tool lasts that many steps from its start:
// the last one's result is followed by the tool's breaking (105, new grade
// 0). stepsDone is the connection's count of the tool in hand.
TWorkMessages WorkAnswer(const std::string& body, int toolSteps, int& stepsDone);

}  // namespace testserver
