// Three derived views of the own role: the carrying limit and the weight
// carried, the status look the own man shows, and the own man's horse.
#include "platform/errors.h"
#include "foundation/tables/item_table.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

uint8_t WeightOf(uint16_t code) {
  uint16_t index = 0;
  const ItemRecord& r = GetItemRecord(code, index);
  if (index >= kItemTableSize) throw ERangeError();
  return r.Weight;
}

}  // namespace

uint16_t Tqel_Role::GetMaxLoad() const {
  int64_t limit = 5 * FArmStrength + 3 * FConstitution;
  // Three carrying items add 100 each, once per code, from an entry that is
  // idle or held (not one in the middle of an action).
  bool seen[3] = {};
  static const uint16_t kCarriers[3] = {40331, 40515, 37387};
  for (int i = 0; i < FBagLength[3]; ++i) {
    const BagEntry& e = FBags[2][i];
    const uint8_t s = EntryState(e);
    if (s >= 1 && s <= 15) continue;
    for (int k = 0; k < 3; ++k)
      if (!seen[k] && e.ItemCode == kCarriers[k]) {
        seen[k] = true;
        limit += 100;
      }
    if (seen[0] && seen[1] && seen[2]) break;
  }
  if (GetFactionId() == 15 && FSectSkillLevel >= 13) limit += (FSectSkillLevel - 13) / 12 * 2 + 2;
  if (FPetIndex != 0) limit += GetPetKind() == 52008 ? 20 : 10;
  // The server's bonus, stored by SetAttribute53 (message 189's load-bonus
  // sub-code).
  limit += FLoadBonus;
  if (limit > 65535) throw ERangeError();
  return static_cast<uint16_t>(limit);
}

int32_t Tqel_Role::GetCarriedWeight() const {
  int32_t weight = 0;
  for (int b = 1; b <= 5; ++b)
    for (int i = 0; i < FBagLength[b]; ++i) {
      const BagEntry& e = Bag(b)[i];
      const uint8_t s = EntryState(e);
      if (e.ItemCode != 0 && (s < 16 || s == kStateInShortcut || s == kStateOffered))
        weight += WeightOf(e.ItemCode);
    }
  for (int s = 1; s <= 9; ++s)
    if (FWorn[s].ItemCode != 0) weight += WeightOf(FWorn[s].ItemCode);
  return weight;
}

void Tqel_Role::UpdateStatusLook() {
  Tqel_Man* man = OwnMan();
  if (man == nullptr) return;
  const int16_t* c = FStatus;
  for (int k : {15, 19, 21, 22, 23, 24, 25, 26, 27})
    if (c[k] == 0) man->FEffectPictures[k] = 0;
  uint8_t a = 0;
  if (c[5]) a |= 1;
  if (c[9] || c[3] || c[6]) a |= 2;
  if (c[7]) a |= 4;
  if (c[4]) a |= 8;
  if (c[1]) a |= 16;
  if (c[8]) a |= 32;
  if (FGuardianSmoke) a |= 64;
  if (c[11] || c[12] || c[13] || c[14] || c[16] || c[18] || c[20]) a |= 128;
  uint8_t b = man->FState & 0x3F;
  if (c[2]) b |= 64;
  if (c[10]) b |= 128;
  // Counter 10 also closes the item window in its mode 1; that window comes
  // with the item windows.
  man->FStatus = a;
  man->FState = b;
}

void Tqel_Role::ApplyHorse() {
  Tqel_Man* man = OwnMan();
  if (man == nullptr) return;
  if (FHorseKind == 0) {
    man->DismountHorse();
    return;
  }
  man->MountHorse(FHorseKind - 1);
  man->FHorseName = FHorseName.Text();
  man->FHorseValue1 = FHorseValue1;
  man->FHorseValue2 = FHorseValue2;
  man->FHorseStamina = FHorseStamina;
  if (man->FHorse) {
    man->FHorse->SetName(FHorseName.Text());
    man->FHorse->FStamina = static_cast<int32_t>(FHorseStamina);
  }
}

bool Tqel_Role::CanRideInMap(int32_t map) const {
  Tqel_Man* man = OwnMan();
  if (man == nullptr || !man->FHorse) return false;
  if (map % 1000 == 0 && map <= 9000) return false;
  if (map == 9151 || (map >= 9350 && map <= 9352) || (map >= 9801 && map <= 9825) ||
      (map >= 9851 && map <= 9854))
    return false;
  return true;
}
