// The sample town's inn door and wine jar for the demo: the own role is put
// on each once, after the entry and out of any battle; the rest is the
// client's walk-in event (the inn asked for and entered on the ordinary
// scene-change answer; the wine game started and ended).
#include <filesystem>

#include "sampledata/event_pack_writer.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint16_t kDoorTown = 3300;
constexpr uint8_t kFacingDoor = 4;

}  // namespace

void TestServer::StepDoor(uint64_t nowMs) {
  // Each spot's timer starts at the entry and fires once, out of battle.
  // A spot with a shot waits for that file rather than for its time.
  const auto step = [nowMs](bool& armed, uint64_t& at, uint32_t after, const std::string& shot,
                            bool inBattle) {
    if (armed) {
      armed = false;
      at = nowMs + after;
    }
    const bool due = shot.empty() ? nowMs >= at : std::filesystem::exists(shot);
    if (at == 0 || !due || inBattle) return false;
    at = 0;
    return true;
  };
  // By a shot the jar follows the script alone, as the social cues do: once
  // the file exists the role the server serves now is put on it, whatever
  // the connections' entries armed.
  using J = sampledata::SampleTownGameSpots;
  if (!JarAfterShot.empty()) {
    if (!JarShotServed && std::filesystem::exists(JarAfterShot)) {
      JarShotServed = true;
      SendSceneChange(kDoorTown, J::kWineJarX + 10, J::kWineJarY + 10, kFacingDoor);
    }
  }
  for (const auto& c : FConnections) {
    if (c->Fd < 0) continue;
    FServing = c.get();
    if (step(c->DoorArmed, c->DoorAt, DoorAfterEntryMs, DoorAfterShot, c->InBattle)) {
      using S = sampledata::SampleTownSpots;
      SendSceneChange(kDoorTown, S::kDoorX, S::kDoorY, kFacingDoor);
    }
    if (JarAfterShot.empty() && step(c->JarArmed, c->JarAt, JarAfterEntryMs, "", c->InBattle)) {
      SendSceneChange(kDoorTown, J::kWineJarX + 10, J::kWineJarY + 10, kFacingDoor);
    }
    FServing = nullptr;
  }
}

}  // namespace testserver
