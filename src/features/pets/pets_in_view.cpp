#include "features/pets/pets_in_view.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "features/pets/pet_texts.h"
#include "foundation/util/frame_clock.h"
#include "gui/client_registry.h"
#include "net/net_common.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/pets/q_pet.h"

namespace {

constexpr uint8_t kInViewFollowers = 23, kInViewGoesOut = 40, kInViewComesBack = 41, kInViewJobShown = 42,
                  kInViewCultivating = 43, kInViewVisit = 44;
constexpr uint8_t kJobShownOn = 1, kJobShownOff = 2;
constexpr uint8_t kShownJobPlay = 99, kShownJobCultivate = 100;
constexpr uint8_t kVisitBrings = 1, kVisitFinds = 2;

Tqel_Man* PetOwnerInView(int32_t id) {
  if (!qel_Mans) return nullptr;
  const int index = qel_Mans->IndexOfMan(id);
  return index >= 0 ? qel_Mans->GetMan(index) : nullptr;
}

Tzuvy_Pet* OwnPetInView() {
  Tqel_Man* own = OwnMan();
  return own ? own->FPet.get() : nullptr;
}

std::string PetVisitorName(int32_t id) {
  if (!qel_Players) return std::string();
  const Tqel_Player* p = qel_Players->GetPlayer(qel_Players->IndexOfPlayer(id));
  return p ? p->GetName() : std::string();
}

bool PetHasErrandMark(const Tzuvy_Pet& pet) {
  return std::any_of(pet.FJob.begin(), pet.FJob.end(), [](bool b) { return b; });
}

}  // namespace

void HandlePetFollowers(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint16_t kind = body.ReadWord();
  const std::string raw = body.ReadRest();
  const std::string name = raw.substr(0, raw.find('\0'));
  Tqel_Man* man = PetOwnerInView(id);
  if (!man) return;
  if (kind != 0)
    man->AttachPet(kind, name);
  else
    man->DetachPet();
}

void HandlePetGoesOut(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint16_t kind = body.ReadWord();
  // The own pet that was sent to play (and has no errand) says it is off.
  if (Tzuvy_Pet* own = OwnPetInView(); own && !PetHasErrandMark(*own) && own->FOuting) {
    PostNotice(PetGbk("Q宝出去游玩了......."), 0);
    own->FOutingChosen = true;
  }
  Tqel_Man* man = PetOwnerInView(id);
  if (!man) return;
  if (kind == 0)
    man->DetachPet();
  else if (man->FPet)
    man->FPet->FOut = true;
}

void HandlePetComesBack(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint16_t kind = body.ReadWord();
  Tqel_Man* man = PetOwnerInView(id);
  if (!man) return;
  if (kind == 0) {
    man->DetachPet();
  } else if (man->FPet) {
    man->FPet->FReturning = true;
    man->FPet->FOut = false;
  }
}

void HandlePetJobShown(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t action = body.ReadByte();
  const uint8_t job = action == kJobShownOn ? body.ReadByte() : 0;
  Tqel_Man* man = PetOwnerInView(id);
  Tzuvy_Pet* pet = man ? man->FPet.get() : nullptr;
  if (!pet) return;
  if (action == kJobShownOn) {
    pet->FOut = true;
    pet->FJobShown = true;
    if (job >= 1 && job <= 6)
      pet->FJob[static_cast<size_t>(job - 1)] = true;
    else if (job == kShownJobPlay)
      pet->FOuting = pet->FOutingChosen = true;
    else if (job >= kShownJobCultivate)
      pet->FTraining = true;
  } else if (action == kJobShownOff) {
    pet->FOut = false;
    pet->FJobShown = false;
  }
}

void HandlePetCultivating(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  if (Tzuvy_Pet* pet = OwnPetInView()) pet->FTraining = true;
}

void HandlePetVisit(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  body.ReadByte();
  const int32_t id = body.ReadInt32();
  const uint8_t kind = body.ReadByte();
  // The visiting pet's face over the own character.
  if (Tzuvy_Pet* pet = OwnPetInView()) {
    pet->FFaceOn = true;
    pet->FFaceTime = qel_NowTime;
  }
  std::string text = PetVisitorName(id);
  if (kind == kVisitBrings)
    text += PetGbk("的Q宝托送东西给你");
  else if (kind == kVisitFinds)
    text += PetGbk("的Q宝已找到你的行踪");
  // The line comes twice so that it stands out in the log.
  PostNotice(text, 0);
  PostNotice(text, 0);
}

void RegisterPetsInView(TClientRegistry& registry) {
  registry.AddSubRoute(183, kInViewFollowers, &HandlePetFollowers, "HandlePetFollowers");
  registry.AddSubRoute(183, kInViewGoesOut, &HandlePetGoesOut, "HandlePetGoesOut");
  registry.AddSubRoute(183, kInViewComesBack, &HandlePetComesBack, "HandlePetComesBack");
  registry.AddSubRoute(183, kInViewJobShown, &HandlePetJobShown, "HandlePetJobShown");
  registry.AddSubRoute(183, kInViewCultivating, &HandlePetCultivating, "HandlePetCultivating");
  registry.AddSubRoute(183, kInViewVisit, &HandlePetVisit, "HandlePetVisit");
}
