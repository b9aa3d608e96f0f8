// The demo's steps of the own child's windows: the role put on free ground
// with his son beside him, and the nursery's children sent unasked.
#include <filesystem>

#include "testserver/child_window_answers.h"
#include "testserver/population.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

// Free ground below the town's last row of stalls, away from the other
// blocks' spots (their stalls stand at y 1000 and above).
constexpr uint16_t kCwsChildGroundX = 1020, kCwsChildGroundY = 1080;
constexpr uint8_t kCwsFacing = 4;

}  // namespace

void TestServer::StepChildWindows() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool place = due(ChildWindowsAfterShot);
  const bool nursery = due(NurseryAfterShot);
  if (!place && !nursery) return;
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    if (place) {
      const uint16_t x = kCwsChildGroundX + 10, y = kCwsChildGroundY + 10;
      SendSceneChange(kTownMap, x, y, kCwsFacing);
      // The son's record again at his father's point: he stands on the
      // first free point around it.
      std::string son = TownOwnChildBody(c->OwnRoleId);
      son[1 + 38] = static_cast<char>(x & 0xFF);
      son[1 + 39] = static_cast<char>(x >> 8);
      son[1 + 40] = static_cast<char>(y & 0xFF);
      son[1 + 41] = static_cast<char>(y >> 8);
      SendToClient(191, son);
    }
    if (nursery)
      for (const auto& [code, body] : ChildWindowAnswer(std::string{char(164), char(6)}, c->OwnRoleId))
        SendToClient(static_cast<uint8_t>(code), body);
    FServing = nullptr;
  }
}

}  // namespace testserver
