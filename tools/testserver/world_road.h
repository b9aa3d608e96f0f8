#pragma once
// The world road: a player's first hour in one scripted run against this
// server. One place holds what the road needs of the server (the sample
// world's population is the town's, population.h; the answers are the
// ordinary ones of each message family), the input script the client runs,
// and the server's own moves along the road, so that the headless e2e test
// and the demo in a window run the same road.
#include <cstdint>
#include <functional>
#include <string>

namespace testserver {

class TestServer;

// The server as the road meets it: the town's men and walkers, the ground,
// the battle against the wolf alone.
void SetUpWorldRoad(TestServer& server);

// The road's input script (times in ms of frame time) and how many frames
// of 20 ms run it to its end.
std::string WorldRoadScript();
int WorldRoadFrames();

// The server's moves along the road, each once, when the road has come to
// its point: shotTaken answers whether the client has written a screenshot
// (the headless road), or is empty (the demo: the moves follow the
// requests alone).
class TWorldRoadCues {
 public:
  void Step(TestServer& server, const std::function<bool(const char*)>& shotTaken);

 private:
  int FDone = 0;
};

}  // namespace testserver
