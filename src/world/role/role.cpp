#include "world/role/role.h"

#include "graphics/pictures/qel_mem8bit.h"

#include "foundation/util/frame_clock.h"
#include "foundation/util/ktime.h"
#include "net/role_sync_info.h"
#include "world/man/man_manager.h"
#include "world/role/role_grid_source.h"

Tqel_Role* qel_Role1 = nullptr;

bool PrivilegedView() {
  return qel_Role1 && qel_Role1->FGmFlag != 0;
}

namespace {

Tqel_Player* OwnPlayer() {
  if (qel_Mans == nullptr || qel_Mans->MyRole == nullptr) return nullptr;
  return qel_Mans->MyRole->Player();
}

}  // namespace

Tqel_Role::Tqel_Role()
    : FPopupChoice(1),
      FStopwatch1(std::make_unique<KTime>()),
      FStopwatch2(std::make_unique<KTime>()),
      FStopwatch3(std::make_unique<KTime>()),
      FSyncInfo(std::make_unique<TRole_SyncInfo>()),
      FStopwatch4(std::make_unique<KTime>()),
      FGridSource(std::make_unique<TRoleGridSource>(*this)) {
  FSyncInfo->Reset();
}

Tqel_Role::~Tqel_Role() {
  // The timers first, then the third stopwatch and the decoder.
  FreeTimers();
  FStopwatch3.reset();
  FSyncInfo.reset();
}

std::string Tqel_Role::GetName() const {
  if (qel_Mans == nullptr || qel_Mans->MyRole == nullptr) return std::string();
  return qel_Mans->MyRole->GetName();
}

void Tqel_Role::SetFactionId(uint16_t id) {
  if (Tqel_Player* p = OwnPlayer()) p->FFactionId = id;
}

void Tqel_Role::SetOrgId(uint16_t id) {
  if (Tqel_Player* p = OwnPlayer()) p->FOrgId = id;
}

void Tqel_Role::SetPartyId(uint16_t id) {
  if (Tqel_Player* p = OwnPlayer()) p->FPartyId = static_cast<int16_t>(id);
}

uint16_t Tqel_Role::GetFactionId() const {
  Tqel_Player* p = OwnPlayer();
  return p ? p->FFactionId : 0;
}

uint16_t Tqel_Role::GetOrgId() const {
  Tqel_Player* p = OwnPlayer();
  return p ? p->FOrgId : 0;
}

uint16_t Tqel_Role::GetPartyId() const {
  Tqel_Player* p = OwnPlayer();
  return p ? static_cast<uint16_t>(p->FPartyId) : 0;
}

void Tqel_Role::RestoreVitals() {
  FJing = FJingMax;
  FQi = FQiMax;
  FShen = FShenMax;
  FInnerPower = FInnerPowerMax;
  for (int i = 0; i < 28; ++i)
    if (i != 17) FStatus[i] = 0;
}

void Tqel_Role::ClearInventory() {
  for (auto& bag : FBags) bag.fill(BagEntry{});
  FBag5.fill(BagEntry{});
  FItemTotal = 0;
  for (int b = 0; b < 6; ++b) {
    FBagItemCount[b] = 0;
    FBagLength[b] = 0;
  }
  FShortcuts.fill(ShortcutSlot{});
  FWorn.fill(WornEntry{});
}

int Tqel_Role::BagOfKind(uint8_t kind) {
  if (IsEquipBagKind(kind)) return 1;
  if (IsBag2Kind(kind)) return 2;
  if (IsBag3Kind(kind)) return 3;
  if (IsBag4Kind(kind)) return 4;
  if (IsBag5Kind(kind)) return 5;
  return 0;
}

bool Tqel_Role::TakeActionSlot() {
  // At most five actions in a window that starts with the first action
  // more than a second after the last window's start.
  if (qel_NowTime - FActionWindowStart > 1000) {
    FActionWindowStart = qel_NowTime;
    FActionWindowCount = 1;
    return true;
  }
  if (FActionWindowCount >= 5) return false;
  ++FActionWindowCount;
  return true;
}
