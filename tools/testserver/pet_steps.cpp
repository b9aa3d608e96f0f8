// The demo's steps of the Q-pet and the stable: the pet comes to the role
// in the game with pet food in bag 3, and later goes into care so that the
// following steps find the role alone; the stable list comes; the pet
// comes back for its errands.
#include <filesystem>
#include <string>

#include "testserver/pet_answers.h"
#include "testserver/population.h"
#include "sampledata/event_pack_writer.h"
#include "platform/le_bytes.h"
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
  const bool trade = due(PetTradeAfterShot);
  const bool board = due(PetBoardAfterShot), claim = due(PetClaimAfterShot);
  if (!come && !away && !stable && !errands && !trade && !board && !claim) return;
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
    if (trade) {
      // At the entry the blacksmith stands in view to be picked; the pet
      // comes without the arrival's foods.
      SendSceneChange(kTownMap, kTownEntry.X, kTownEntry.Y, 4);
      c->ShownAt = kTownEntry;
      SendPopulation(c->OwnRoleId, kTownEntry);
      // A buyer may carry no Q-pet of his own: the blacksmith's pet goes
      // home (183/23 with kind 0) before he bargains for the role's.
      std::string home{char(23)};
      lebytes::PutU32(home, static_cast<uint32_t>(kTownPetMan));
      lebytes::PutU16(home, 0);
      SendToClient(183, home);
      for (const auto& [code, body] : PetArrivalMessages(c->Pet))
        if (code == 183) SendToClient(code, body);
      // A pet that carries money or goods is not traded: it comes back from
      // its errands with an empty bag and purse.
      c->Pet.Money = 0;
      c->Pet.Bag.clear();
      SendToClient(183, PetBagBody(c->Pet));
      std::string money{char(39)};
      lebytes::PutU32(money, MakeSampleRole(c->OwnRoleId).Attributes.Money);
      lebytes::PutU32(money, 0);
      SendToClient(183, money);
    }
    if (board || claim) {
      // Standing on a desk runs its service; the pet that follows comes
      // along into the new view.
      const int32_t x = board ? sampledata::SampleTownPetBoardingSpot::kX
                              : sampledata::SampleTownPetClaimSpot::kX;
      const int32_t y = board ? sampledata::SampleTownPetBoardingSpot::kY
                              : sampledata::SampleTownPetClaimSpot::kY;
      SendSceneChange(kTownMap, x + 10, y + 10, 4);
      if (c->Pet.Present) SendToClient(183, std::string{char(14), char(1)});
    }
    if (stable) {
      FillSampleStable(c->Stable);
      SendToClient(172, StableListBody(c->Stable));
    }
    FServing = nullptr;
  }
}

}  // namespace testserver
