#include "world/man/man_manager.h"

#include <cstdlib>
#include <exception>

#include "foundation/util/frame_clock.h"
#include "world/lists/group_list.h"
#include "world/lists/player_list.h"
#include "world/lists/sect_org_lists.h"
#include "world/man/children.h"
#include "world/map_view/map_ctrl.h"
#include "world/npcs/hunters.h"
#include "world/role/role.h"
#include "world/sea_service.h"
#include "world/vehicles/carts.h"
#include "world/world_services.h"

Tqel_ManManager* qel_Mans = nullptr;

uint8_t CurrentSceneKind() {
  return qel_SceneService ? qel_SceneService->SceneKind() : 0;
}

namespace {

bool IsElementLikeScene(uint8_t kind) {
  return kind == 1 || kind == 6 || kind == 8;
}

uint64_t RoleKey(int32_t roleId) {
  return static_cast<uint32_t>(roleId);
}

// The point a man is drawn at from his foot point: in the pair flight he
// rises (or, just off the ground, stands a little higher).
int32_t FlightDrawY(const Tqel_Man& man, int32_t y) {
  if (!(man.FMarks & kMarkPairFlight)) return y;
  if (man.FFlightPhase == 1 && man.FFlightHeight < 10) return y - 30;
  return y + man.FFlightHeight;
}
}  // namespace

Tqel_ManManager::Tqel_ManManager(int32_t ownRoleId)
    : FOwnRoleId(ownRoleId), FPictures(std::make_unique<TManPictures>()) {
  const uint32_t now = qel_NowTime;
  FFrame6Time = FCycleATime = FCycleBTime = FCycleCTime = FFrame16Time = FFrame4Time = now;
  MyRole = GetMan(AddMan(ownRoleId));
}

Tqel_ManManager::~Tqel_ManManager() {
  MyRole = nullptr;
  for (int i = 0; i < FManCount; ++i) {
    if (!FMen[i]) continue;
    FMen[i]->ReleaseChild();
    FMen[i].reset();
  }
}

int Tqel_ManManager::IndexOfMan(int32_t roleId) const {
  if (const int32_t* slot = FSlotByRole.Find(RoleKey(roleId))) {
    const int i = *slot;
    if (i < FManCount && FMen[i] && FMen[i]->FRoleID == roleId) return i;
  }
  // Not listed: a man whose role id was changed in place is still found.
  return ScanForMan(roleId, 0);
}

int Tqel_ManManager::ScanForMan(int32_t roleId, int from) const {
  for (int i = from; i < FManCount; ++i)
    if (FMen[i] && FMen[i]->FRoleID == roleId) return i;
  return -1;
}

Tqel_Man* Tqel_ManManager::GetMan(int index) const {
  if (index < 0 || index >= FManCount) return nullptr;
  return FMen[index].get();
}

bool Tqel_ManManager::FindManSlot(int32_t roleId, int& index) const {
  return FindManSlotOf(IndexOfMan(roleId), index);
}

bool Tqel_ManManager::FindManSlotOf(int existing, int& index) const {
  index = -1;
  if (FManCount < 0) return false;
  // The first slot that is free or holds that role id. One past the mark is
  // the next new slot; a full list has none, and a new man must never take a
  // slot that holds another. Holes below the mark are rare: only then is
  // the list walked for the first.
  int free = -1;
  if (FLiveCount < FManCount) {
    for (int i = 0; i < FManCount; ++i)
      if (!FMen[i]) {
        free = i;
        break;
      }
  } else if (FManCount < kMaxMen) {
    free = FManCount;
  }
  if (free >= 0 && (existing < 0 || free < existing)) {
    index = free;
    return true;
  }
  index = existing;
  return false;
}

int Tqel_ManManager::AddMan(int32_t roleId) {
  return AddMan(roleId, IndexOfMan(roleId));
}

int Tqel_ManManager::AddMan(int32_t roleId, int existing) {
  int index = -1;
  if (!FindManSlotOf(existing, index)) return index;
  ++FLiveCount;
  if (index == FManCount) ++FManCount;
  FMen[index] = std::make_unique<Tqel_Man>();
  Tqel_Man& man = *FMen[index];
  // A man is only added below any other of his role id (a free slot came
  // first): he is the one found from now on.
  FSlotByRole.FindOrAdd(RoleKey(roleId)) = index;
  man.BindPlayer(roleId);
  man.IsOwnMan = roleId == FOwnRoleId;
  if (qel_Players) {
    qel_Players->ReapplyMark(roleId);
    // The war god arrives with his flash.
    if (qel_Players->FWarGod != 0 && qel_Players->FWarGod == roleId) man.FExtra[7].Active = 1;
  }
  // The test characters' debug speed has no role ids to give it: nothing.
  return index;
}

void Tqel_ManManager::RemoveMan(int32_t roleId) {
  const int index = IndexOfMan(roleId);
  if (index < 0) return;
  // The own man goes only with a scene change; a stray removal of his role
  // id would leave the list without MyRole.
  if (FMen[index].get() == MyRole) return;
  --FLiveCount;
  Tqel_Man* man = FMen[index].get();
  // Nothing may keep pointing at him: the team he leads goes, a team he
  // belongs to lets him go, and monsters chasing him give up.
  if (man->FGroup) man->FGroup->RemoveMember(roleId);
  if (qel_HunterManager) qel_HunterManager->ForgetTarget(man);
  man->ReleaseChild();
  FMen[index].reset();
  if (int32_t* slot = FSlotByRole.Find(RoleKey(roleId)); slot && *slot == index) {
    const int next = ScanForMan(roleId, index + 1);
    if (next >= 0)
      *slot = next;
    else
      FSlotByRole.Erase(RoleKey(roleId));
  }
  if (index == FManCount - 1) {
    --FManCount;
    while (FManCount > 0 && !FMen[FManCount - 1]) --FManCount;
  }
}

int Tqel_ManManager::GetOwnWalkDirection() const {
  return MyRole && MyRole->FAction == kManWalking ? MyRole->FDir : -1;
}

void Tqel_ManManager::KeepOwnHorse() {
  const Tqel_Man* own = MyRole;
  if (!own || !own->FHorse) return;
  FHorseKept = true;
  FKeptHorseKind = static_cast<uint8_t>(own->FHorse->FKind);
  FKeptHorseName = own->FHorse->GetName().substr(0, 10);
  FKeptHorseTameness = static_cast<uint32_t>(own->FHorse->FTameness);
  FKeptHorseStamina = static_cast<uint16_t>(own->FHorse->FStamina);
  FKeptRoleByte = qel_Role1 ? qel_Role1->FHorseByte : 0;
  FKeptRiding = own->FRiding;
}

void Tqel_ManManager::SaveOwnAndClear() {
  if (Tqel_Man* own = MyRole) {
    FKeptSpeed = own->FSpeed;
    FKeptAura = own->FAura;
    FKeptAuraTime = own->FAuraTime;
    FKeptAuraDuration = own->FAuraDuration;
    FKeptEffect =
        KeptEffect{own->FEffectOn, own->FEffectDX,    own->FEffectDY,      own->FEffectMode,
                   own->FEffectID, own->FEffectStart, own->FEffectDuration};
    FKeptEscortKind = own->FEscort ? own->FEscort->FKind : 0;
    FKeptMercenaryKind = own->FMercenary ? own->FMercenary->FKind : 0;
    FKeptPetKind = own->FPet ? own->FPet->Kind : 0;
  }
  MyRole = nullptr;
  // The map teams were cleared by the scene change before this; monsters
  // of the old map are cleared after it, so they drop their targets now.
  for (int i = 0; i < FManCount; ++i) {
    if (!FMen[i]) continue;
    if (qel_HunterManager) qel_HunterManager->ForgetTarget(FMen[i].get());
    FMen[i]->ReleaseChild();
    FMen[i].reset();
  }
  FLiveCount = 0;
  FManCount = 0;
  FSlotByRole.Clear();
}

void Tqel_ManManager::RestoreOwnMan(int32_t x, int32_t y) {
  const int index = AddMan(FOwnRoleId);
  MyRole = GetMan(index);
  Tqel_Man& own = *MyRole;
  if (Tqel_Role* role = qel_Role1) {
    own.SetFigureKind(role->FFigureKind);
    own.SetBodyFigure(role->FBodyFigure);
    own.FGoodEvil = role->FGoodEvil;
    own.FPkValue = role->FPKValue;
    own.FQi = role->FQi;
    own.FBadge = role->GetBadge();
    own.FTitle = role->GetLifeSkillTitle();
  }
  own.SetX(x);
  own.SetY(y);
  if (qel_Role1) qel_Role1->UpdateStatusLook();
  if (FKeptSpeed != 0) {
    own.FSpeed = FKeptSpeed;
    // The own child keeps pace with him (not while it walks a city route).
    if (qel_Children) qel_Children->SetChildSpeed(FOwnRoleId, FKeptSpeed);
  }
  if (FKeptAura != 0) {
    own.FAura = FKeptAura;
    own.FAuraTime = FKeptAuraTime;
    own.FAuraDuration = FKeptAuraDuration;
  }
  if (FKeptEscortKind != 0) own.AttachCar(FKeptEscortKind);
  if (FKeptMercenaryKind != 0)
    own.AttachNamedCar(FKeptMercenaryKind, qel_Role1 ? qel_Role1->GetMercenaryName() : "");
  if (FKeptPetKind > 0) own.AttachPet(FKeptPetKind, std::string());
  if (Tqel_Role* role = qel_Role1) {
    for (int slot = 1; slot <= 9; ++slot) {
      const auto& worn = role->FWorn[static_cast<size_t>(slot)];
      if (worn.ItemCode != 0) SetManEffectSlot(&own, slot, worn.ItemCode, worn.Grade, worn.Value);
    }
  }
  FPathStep = -1;
  own.FEffectOn = FKeptEffect.On;
  own.FEffectDX = FKeptEffect.DX;
  own.FEffectDY = FKeptEffect.DY;
  own.FEffectMode = FKeptEffect.Mode;
  own.FEffectID = FKeptEffect.ID;
  own.FEffectStart = FKeptEffect.Start;
  own.FEffectDuration = FKeptEffect.Duration;
  if (FHorseKept) {
    own.MountHorse(FKeptHorseKind);
    own.FHorseName = FKeptHorseName;
    own.FHorseStamina = FKeptHorseStamina;
    if (own.FHorse) {
      own.FHorse->SetName(FKeptHorseName);
      own.FHorse->FStamina = FKeptHorseStamina;
      own.FHorse->FTameness = static_cast<int32_t>(FKeptHorseTameness);
      if (FKeptRiding) own.FHorse->SetRidden();
    }
    if (qel_Role1) qel_Role1->FHorseByte = FKeptRoleByte;
    FHorseKept = false;
    own.FRiding = FKeptRiding;
  }
}

void Tqel_ManManager::AddMenToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl || !MyRole) return;
  const uint8_t kind = CurrentSceneKind();
  int32_t left, right, bottom;
  if (IsElementLikeScene(kind)) {
    left = viewX - 60;
    right = viewX + 860;
    bottom = viewY + 660;
  } else {
    left = viewX - 45;
    right = viewX + 845;
    bottom = viewY + 630;
  }
  const uint16_t map = MyRole->NowMap;
  for (int i = 0; i < FManCount; ++i) {
    Tqel_Man* man = FMen[i].get();
    if (!man || man->NowMap != map || !man->FVisible) continue;
    if (man->FX < left || man->FX > right || man->FY < viewY || man->FY > bottom) continue;
    if (man->FOnBoat && man->FBoatID != man->FRoleID) continue;
    qel_MapCtrl->AddDrawItem(man, 0, man->FX, FlightDrawY(*man, man->FY));
    MaybePlayPartnerEmote(*man, kind);
    for (Tqel_Car* car :
         {man->FEscort.get(), man->FMercenary.get(), man->FThirdCar.get(), man->FFourthCar.get()})
      if (car) qel_MapCtrl->AddDrawItem(car, 0, car->FX, car->FY);
    if (man->FPet) qel_MapCtrl->AddDrawItem(man->FPet.get(), 0, man->FPet->FX, man->FPet->FY);
    if (Tqel_Horse* horse = man->FHorse.get()) {
      // A ridden horse sorts just before its rider, so he is drawn over it.
      if (man->FRiding)
        qel_MapCtrl->AddDrawItem(horse, 0, man->FX - 1, man->FY);
      else
        qel_MapCtrl->AddDrawItem(horse, 0, horse->FX, horse->FY);
    }
  }
}

void Tqel_ManManager::MaybePlayPartnerEmote(const Tqel_Man& man, uint8_t sceneKind) {
  TPartnerEmoteService* panel = qel_PartnerEmoteService;
  if (!panel || !qel_Role1 || !MyRole || panel->PartnerEmoteSent()) return;
  const int32_t partner = qel_Role1->FMasterId;
  if (partner == 0 || man.FRoleID != partner) return;
  // Scenes are drawn larger than the world map: "near" is closer there.
  const bool scene = IsElementLikeScene(sceneKind);
  const int32_t reachX = scene ? 100 : 130, reachY = scene ? 75 : 115;
  if (std::abs(man.FX - MyRole->FX) > reachX || std::abs(man.FY - MyRole->FY) > reachY) return;
  panel->PlayPartnerEmote(partner);
}

void Tqel_ManManager::AddCartPassengersToDrawList(int32_t viewX, int32_t viewY) {
  if (!qel_MapCtrl || !qel_CartManager) return;
  const TMorv_Cart* cart = qel_CartManager->RiddenCart();
  if (!cart) return;
  // A coach's inside fills the screen; a ferry's deck lies in the world.
  int32_t left = 0, top = 0, right = 800, bottom = 540;
  if (cart->FCartID > 500) {
    left = viewX - 60;
    top = viewY;
    right = viewX + 860;
    bottom = viewY + 660;
  }
  for (int32_t id : cart->FSeats) {
    if (id == 0) continue;
    Tqel_Man* man = GetMan(IndexOfMan(id));
    if (!man) continue;
    const bool inside = man->FX >= left && man->FX <= right && man->FY >= top && man->FY <= bottom;
    if (inside) {
      if (!man->FVisible) continue;
      qel_MapCtrl->AddDrawItem(man, 0, man->FX, man->FY);
    }
    if (man->FHasChild && qel_Children)
      if (TMorv_ChildMan* child =
              qel_Children->GetChild(qel_Children->IndexOfChild(ChildIdOfRole(id))))
        qel_MapCtrl->AddDrawItem(child, 0, child->FX, child->FY);
  }
}

void Tqel_ManManager::AddBoatCrewToDrawList(int32_t viewX, int32_t viewY) {
  TSeaService* sea = qel_SeaService;
  if (!qel_MapCtrl || !sea || sea->OwnBoatState() < 0) return;
  for (int post = 1; post <= 7; ++post) {
    const int32_t id = sea->CrewMemberAt(post);
    if (id == 0) continue;
    Tqel_Man* man = GetMan(IndexOfMan(id));
    if (!man || !man->FVisible) continue;
    const int32_t x = man->FBoatX, y = man->FBoatY;
    if (x < viewX - 60 || x > viewX + 860 || y < viewY || y > viewY + 660) continue;
    qel_MapCtrl->AddDrawItem(man, 0, x, FlightDrawY(*man, y));
    if (man->FHasChild && qel_Children) qel_Children->AddChildOfManToDrawList(id);
  }
}

void Tqel_ManManager::CollectMenAround(uint8_t& count, std::array<int32_t, 256>& ids) const {
  count = 0;
  if (!MyRole) return;
  const uint8_t kind = CurrentSceneKind();
  if (kind == 2 || kind == 3 || kind == 5) {
    const int32_t x = MyRole->FX, y = MyRole->FY;
    for (int i = 0; i < FManCount && count < 250; ++i) {
      const Tqel_Man* man = FMen[i].get();
      if (!man || man == MyRole || man->FCartID != 0 || man->NowMap != MyRole->NowMap) continue;
      if (man->FX < x - 400 || man->FX > x + 400 || man->FY < y - 300 || man->FY > y + 300)
        continue;
      ids[count++] = man->FRoleID;
    }
    return;
  }
  if (!qel_MapCtrl) return;
  qel_MapCtrl->SortDrawList();
  // Last frame's list may name men freed since: only role ids are read
  // from it, each looked up again.
  for (int k = 0; k < qel_MapCtrl->FDrawCount && count < 251; ++k) {
    const DrawItem& item = qel_MapCtrl->FDrawItems[k];
    if (item.roleId == 0 || item.object == nullptr) continue;
    const Tqel_Man* man = GetMan(IndexOfMan(item.roleId));
    if (!man || static_cast<const Tqel_MapObject*>(man) != item.object) continue;
    if (man == MyRole || man->FCartID != 0) continue;
    ids[count++] = man->FRoleID;
  }
}

void Tqel_ManManager::CollectMenAround(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                       uint8_t limit, uint8_t& count,
                                       std::array<int32_t, 256>& ids) const {
  count = 0;
  for (int i = 0; i < FManCount && count < limit; ++i) {
    const Tqel_Man* man = FMen[i].get();
    if (!man || man == MyRole) continue;
    if (man->FX < left || man->FX > right || man->FY < top || man->FY > bottom) continue;
    ids[count++] = man->FRoleID;
  }
}

namespace {
void StartMark(Tqel_Man& m, uint8_t bit, uint32_t duration, uint32_t markKind) {
  m.FMarks |= bit;
  m.FMarkFrame = 0;
  m.FMarkDuration = duration;
  m.FMarkStart = qel_NowTime;
  m.FMarkTick = 0;
  m.FMarkStyle = static_cast<uint8_t>(markKind);
}
}  // namespace

void Tqel_ManManager::SetYearMark(int index) {
  FPictures->LoadMarkA();
  Tqel_Man* m = GetMan(index);
  if (!m) return;
  StartMark(*m, kMarkYear, 15000, FMarkKind);
  m->FMarkArg = FMarkKind == 1 ? 125 : 100;
  m->FMarkFrameDelay = FMarkKind == 1 ? 250 : 180;
}

void Tqel_ManManager::SetKongfuMark(int index) {
  FPictures->LoadMarkB();
  Tqel_Man* m = GetMan(index);
  if (!m) return;
  StartMark(*m, kMarkMartialArts, 10000, FMarkKind);
  if (FMarkKind >= 1 && FMarkKind <= 4) {
    m->FMarkArg = 0;
    m->FMarkFrameDelay = 80;
  }
}

void Tqel_ManManager::SetManMark(int32_t roleId) {
  FPictures->LoadMarkC();
  Tqel_Man* m = GetMan(IndexOfMan(roleId));
  if (!m) return;
  StartMark(*m, kMarkMan, 15000, FMarkKind);
  m->FMarkArg = 0;
  m->FMarkFrameDelay = 180;
}

void Tqel_ManManager::ClearManMark(int index) {
  if (Tqel_Man* m = GetMan(index)) m->FMarks &= static_cast<uint8_t>(~kMarkMan);
}

std::string Tqel_ManManager::GetFactionName(uint16_t sectId) const {
  return qel_Factions ? qel_Factions->FactionName(sectId) : std::string();
}
std::string Tqel_ManManager::GetOrgName(uint16_t orgId) const {
  return qel_Orgs ? qel_Orgs->OrgName(orgId) : std::string();
}

// Every man's record is an entry of the player list, so one pass over the
// list renames the men in view and the players listed elsewhere alike.
void Tqel_ManManager::RefreshFactionNames() {
  if (!qel_Players) return;
  for (int i = 0; i < qel_Players->FListEnd; ++i)
    if (Tqel_Player* p = qel_Players->GetPlayer(i))
      p->SetFactionName(GetFactionName(p->FFactionId));
}

void Tqel_ManManager::RefreshOrgNames() {
  if (!qel_Players) return;
  for (int i = 0; i < qel_Players->FListEnd; ++i)
    if (Tqel_Player* p = qel_Players->GetPlayer(i)) p->SetOrgName(GetOrgName(p->FOrgId));
}

void Tqel_ManManager::AdvanceCounters() {
  const uint32_t now = qel_NowTime;
  auto step = [now](uint32_t& stamp, uint32_t period) {
    if (now - stamp <= period) return false;
    stamp = now;
    return true;
  };
  if (step(FFrame6Time, 200)) FFrame6 = (FFrame6 + 1) % 6;
  // The holders' cycles run 5..12 while their switches are on.
  auto cycle = [&](int32_t& counter, uint32_t& stamp, int which) {
    if (qel_Players && qel_Players->FHolderCycles[which] != 0 && step(stamp, 200))
      counter = counter >= 12 ? 5 : counter + 1;
  };
  cycle(FCycleA, FCycleATime, 0);
  cycle(FCycleB, FCycleBTime, 1);
  cycle(FCycleC, FCycleCTime, 2);
  if (qel_UnionRankingService && qel_UnionRankingService->ActiveValue() > 0 &&
      step(FFrame16Time, 100))
    FFrame16 = FFrame16 >= 16 ? 1 : FFrame16 + 1;
  if (step(FFrame4Time, 200)) FFrame4 = (FFrame4 + 1) % 4;
}

void Tqel_ManManager::Tick() {
  AdvanceCounters();
  // While the world is shown at sea every man steps on his boat position.
  const bool atSea = qel_SeaService && qel_SeaService->SeaMode();
  for (int i = 0; i < FManCount; ++i) {
    Tqel_Man* man = FMen[i].get();
    if (!man) continue;
    try {
      if (atSea)
        man->TickOnBoat();
      else
        man->Tick();
      man->StepWornItemCounters();
    } catch (const std::exception&) {
      // A failing man loses only his own step this frame.
    }
  }
  try {
    StepOwnLegs();
  } catch (const std::exception&) {
    // A leg that cannot be asked for waits for the next walk.
  }
}
