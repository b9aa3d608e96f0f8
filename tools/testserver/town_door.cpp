// The sample town's inn door for the demo: the own role is put on the door
// once, after the entry and out of any battle; the rest is the client's
// door event and the ordinary scene-change answer.
#include "sampledata/event_pack_writer.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint16_t kDoorTown = 3300;
constexpr uint8_t kFacingDoor = 4;

}  // namespace

void TestServer::StepDoor(uint64_t nowMs) {
  for (const auto& c : FConnections) {
    if (c->Fd < 0) continue;
    FServing = c.get();
    if (c->DoorArmed) {
      c->DoorArmed = false;
      c->DoorAt = nowMs + DoorAfterEntryMs;
    }
    if (c->DoorAt != 0 && nowMs >= c->DoorAt && !c->InBattle) {
      c->DoorAt = 0;
      using S = sampledata::SampleTownSpots;
      SendSceneChange(kDoorTown, S::kDoorX, S::kDoorY, kFacingDoor);
    }
    FServing = nullptr;
  }
}

}  // namespace testserver
