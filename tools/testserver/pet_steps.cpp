// The demo's steps of the Q-pet and the stable: the pet comes to the role
// in the game with pet food in bag 3, and later goes into care so that the
// following steps find the role alone; the stable list comes; the pet
// comes back for its errands.
#include <filesystem>
#include <string>

#include "testserver/pet_answers.h"
#include "testserver/role_data.h"
#include "testserver/stable_answers.h"
#include "testserver/testserver.h"

namespace testserver {

void TestServer::StepPets() {
  const auto due = [](std::string& shot) {
    if (shot.empty() || !std::filesystem::exists(shot)) return false;
    shot.clear();
    return true;
  };
  const bool come = due(PetAfterShot);
  // Both cues are read: each is spent once it has come.
  const bool awayFirst = due(PetAwayAfterShot);
  const bool away = due(PetErrandDoneAfterShot) || awayFirst;
  const bool stable = due(StableAfterShot);
  const bool errands = due(PetErrandAfterShot);
  if (!come && !away && !stable && !errands) return;
  for (const auto& c : FConnections) {
    if (c->Fd < 0 || c->OwnRoleId == 0 || c->InBattle) continue;
    FServing = c.get();
    if (come)
      for (const auto& [code, body] : PetArrivalMessages(c->Pet)) SendToClient(code, body);
    if (away && c->Pet.Present) {
      c->Pet.Present = false;
      SendToClient(183, std::string{char(13), char(1)});
    }
    if (errands)
      for (const auto& [code, body] :
           PetErrandArrivalMessages(c->Pet, MakeSampleRole(c->OwnRoleId).Attributes.Money))
        SendToClient(code, body);
    if (stable) {
      FillSampleStable(c->Stable);
      SendToClient(172, StableListBody(c->Stable));
    }
    FServing = nullptr;
  }
}

}  // namespace testserver
