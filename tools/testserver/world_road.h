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
#include <utility>
#include <vector>

#include "testserver/role_data.h"

namespace testserver {

class TestServer;

// The server as the road meets it: the town's men and walkers, the ground,
// the battle against the wolf alone, and the road's own answers below.
void SetUpWorldRoad(TestServer& server);

// The road's own answers (TestServer::WorldRoad): the role carries a spare
// medicine, so that one is taken in the town and one kept for the battle;
// a medicine taken on the map brings the role's jing to its maximum; a won
// battle brings the wolf's loot and combat experience; a monster that sees
// the player is sent back to rest.
using TRoadMessages = std::vector<std::pair<uint8_t, std::string>>;
void AddWorldRoadItems(std::vector<RoleItem>& items);
// The answers beside the ordinary ones to a used item (the whole request
// body); none for anything but a medicine.
TRoadMessages WorldRoadUseAnswer(const std::string& request, const RoleAttributes& role);
TRoadMessages WorldRoadBattleRewards(const RoleAttributes& role);
// The answer to a monster's engagement (request 130): on the road the
// town's monsters go back to rest instead of chasing the player, so that
// none catches him while he clicks his way through the windows.
TRoadMessages WorldRoadMonsterAnswer(const std::string& request);
// What a won battle gives.
constexpr uint32_t kRoadExperienceReward = 500;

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
