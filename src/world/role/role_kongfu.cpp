// The own role's known martial arts: setting, removing and adding to an
// art, the tests on the list, the skill loss of leaving a sect, the arts of
// other sects kept out of battle, and deleting an advanced skill. The used
// art slots form one run from slot 0 of FKongfuCount slots.
#include "net/qel_msg_sender.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr size_t kMaxArts = 50;

// Arts the role forgets whenever its skills are scaled (leaving a sect).
bool IsArtLostOnScaling(uint16_t id) {
  static constexpr uint16_t kLost[] = {1050, 1051, 1125, 1127, 1128, 1214, 1215, 1216, 1314, 1315,
                                       1325, 1334, 1335, 1336, 1424, 1425, 1426, 1503, 1523, 1524,
                                       1525, 1912, 1913, 1915, 2130, 2131, 2132, 2225, 2226, 2227,
                                       2311, 2312, 2313, 2514, 2515, 2516, 2623, 2624, 2625, 2728,
                                       3207, 3208, 3209, 3311, 3312, 3314, 3613, 3614, 3615};
  if (id >= 5500 && id <= 5529) return true;
  for (uint16_t lost : kLost)
    if (lost == id) return true;
  return false;
}

// The sects of the game, by number.
constexpr uint16_t kSectNumbers[] = {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36};
// Arts that sects 12, 15, 26 and 32 may not take into battle, whoever
// taught them.
constexpr uint16_t kBarredArts[] = {3831, 3832, 3833, 3839, 3868};

bool IsSectNumber(int32_t n) {
  for (uint16_t s : kSectNumbers)
    if (s == n) return true;
  return false;
}

bool IsBarredArt(uint16_t id) {
  for (uint16_t a : kBarredArts)
    if (a == id) return true;
  return false;
}

bool IsGuardedSect(uint16_t sect) {
  return sect == 12 || sect == 15 || sect == 26 || sect == 32;
}

int32_t ScaledLevel(uint16_t level, int32_t num, int32_t den) {
  return static_cast<int32_t>(static_cast<int64_t>(level) * num / den);
}

uint16_t ClampedLevel(int32_t level) {
  return static_cast<uint16_t>(level < 0 ? 0 : level > 0xFFFF ? 0xFFFF : level);
}

}  // namespace

size_t Tqel_Role::UsedKongfuSlots() const {
  return FKongfuCount < kMaxArts ? FKongfuCount : kMaxArts;
}

void Tqel_Role::SetKongfu(uint16_t id, uint16_t level, int32_t value) {
  if (level == 0 && value == 0) {
    RemoveKongfu(id);
    return;
  }
  bool held = false;
  for (size_t i = 0; i < UsedKongfuSlots(); ++i) {
    KongfuSlot& k = FKongfu[i];
    if (k.KongfuId != id) continue;
    held = true;
    k.Level = level;
    k.Proficiency = value;
  }
  if (held || UsedKongfuSlots() >= kMaxArts) return;
  KongfuSlot& k = FKongfu[UsedKongfuSlots()];
  k.KongfuId = id;
  k.Level = level;
  k.Proficiency = value;
  ++FKongfuCount;
}

void Tqel_Role::SetKongfuProgress(uint16_t id, uint16_t level, int32_t proficiency) {
  if (id == 0) return;
  for (size_t i = 0; i < UsedKongfuSlots(); ++i) {
    KongfuSlot& k = FKongfu[i];
    if (k.KongfuId != id) continue;
    k.Level = level;
    k.Proficiency = proficiency;
  }
}

void Tqel_Role::RemoveKongfu(uint16_t id) {
  const size_t used = UsedKongfuSlots();
  for (size_t i = 0; i < used; ++i) {
    if (FKongfu[i].KongfuId != id) continue;
    for (size_t j = i; j + 1 < used; ++j) FKongfu[j] = FKongfu[j + 1];
    KongfuSlot& freed = FKongfu[used - 1];
    freed.Level = 0;
    freed.Proficiency = 0;
    freed.KongfuId = 0;
    FKongfuCount = static_cast<uint8_t>(used - 1);
    break;
  }
  for (uint16_t& art : FEquippedKongfu)
    if (art == id) art = 0;
  TakeOffUnmetEquipment();
}

void Tqel_Role::AddKongfuValues(uint16_t id, int32_t dLevel, int32_t dProficiency) {
  const auto add = [&](KongfuSlot& k) {
    k.Level = ClampedLevel(static_cast<int32_t>(k.Level) + dLevel);
    const int64_t p = static_cast<int64_t>(k.Proficiency) + dProficiency;
    k.Proficiency = static_cast<int32_t>(p < 0 ? 0 : p > INT32_MAX ? INT32_MAX : p);
  };
  bool held = false;
  for (size_t i = 0; i < UsedKongfuSlots(); ++i)
    if (FKongfu[i].KongfuId == id) {
      held = true;
      add(FKongfu[i]);
    }
  if (held || UsedKongfuSlots() >= kMaxArts) return;
  KongfuSlot& k = FKongfu[UsedKongfuSlots()];
  k.KongfuId = id;
  k.Level = 0;
  k.Proficiency = 0;
  add(k);
  ++FKongfuCount;
}

int32_t Tqel_Role::CountKongfuAtLevel(uint16_t n) const {
  int32_t count = 0;
  for (const KongfuSlot& k : FKongfu)
    if (k.KongfuId > 9999 && k.Level >= n) ++count;
  return count;
}

bool Tqel_Role::KnowsKongfu(uint16_t id) const {
  for (const KongfuSlot& k : FKongfu)
    if (k.KongfuId == id) return true;
  return false;
}

uint16_t Tqel_Role::GetKongfuLevel(uint16_t id) const {
  if (id == 0) return 0;
  for (const KongfuSlot& k : FKongfu)
    if (k.KongfuId == id) return k.Level;
  return 0;
}

void Tqel_Role::ScaleSkills(int32_t num, int32_t den) {
  if (den == 0) return;
  for (SkillRecord& r : FSpecialSkills) {
    r.Level = ClampedLevel(ScaledLevel(r.Level, num, den));
    r.Exp = 0;
  }
  // A removal moves the later arts down, so the same index is looked at
  // again; every step either removes an art or passes one.
  size_t i = 0;
  for (size_t step = 0; step < kMaxArts && i < UsedKongfuSlots(); ++step) {
    KongfuSlot& k = FKongfu[i];
    const int32_t level = ScaledLevel(k.Level, num, den);
    if (IsArtLostOnScaling(k.KongfuId) || level <= 0) {
      RemoveKongfu(k.KongfuId);
      continue;
    }
    k.Level = ClampedLevel(level);
    k.Proficiency = 0;
    ++i;
  }
  for (size_t j = UsedKongfuSlots(); j < kMaxArts; ++j) FKongfu[j].KongfuId = 0;
  TakeOffUnmetEquipment();
  if (qel_ArtWindowService) qel_ArtWindowService->RebuildLists();
}

void Tqel_Role::DropForeignSectArts() {
  const uint16_t sect = GetFactionId();
  const auto drop = [](size_t slot) {
    if (qel_MsgSender) qel_MsgSender->SendSelectMartialArt(static_cast<uint8_t>(slot), 0);
  };
  if (sect == 19) {
    for (size_t s = 0; s < std::size(FEquippedKongfu); ++s) {
      const uint16_t art = FEquippedKongfu[s];
      if (art != 0 && art / 100 != 19) drop(s);
    }
    return;
  }
  if (!IsGuardedSect(sect)) return;
  for (size_t s = 0; s < std::size(FEquippedKongfu); ++s) {
    const uint16_t art = FEquippedKongfu[s];
    if (art == 0 || art / 100 == sect) continue;
    if (IsBarredArt(art)) {
      drop(s);
      return;
    }
    if (IsSectNumber(art / 100)) drop(s);
  }
}

bool Tqel_Role::CanUseArtInSect(uint16_t id) const {
  const uint16_t sect = GetFactionId();
  const bool sectContest = qel_BattleRoleService && qel_BattleRoleService->InBattle() &&
                           qel_BattleRoleService->BattleMode() == 10;
  if (sectContest && (sect == 10 || sect == 11 || sect == 23)) return true;
  const bool own = id == 0 || id / 100 == sect;
  if (sect == 10 || sect == 11 || sect == 19) return own;
  if (IsGuardedSect(sect)) return own || !(IsBarredArt(id) || IsSectNumber(id / 100));
  if (sect == 23) return own || id == 3800;
  return true;
}

int32_t Tqel_Role::CountAdvancedSkills() const {
  int32_t n = 0;
  for (const AdvancedSkillEntry& r : FAdvancedSkills)
    if (r.Skill != 0) ++n;
  return n;
}

void Tqel_Role::DeleteAdvancedSkill(uint8_t group, uint8_t skill) {
  for (AdvancedSkillEntry& r : FAdvancedSkills)
    if (r.Skill != 0 && r.Group == group && r.Skill == skill) {
      r = AdvancedSkillEntry{};
      PostNoticeUtf8("删除成功");
      break;
    }
  size_t kept = 0;
  for (size_t i = 0; i < FAdvancedSkills.size(); ++i)
    if (FAdvancedSkills[i].Skill != 0) FAdvancedSkills[kept++] = FAdvancedSkills[i];
  for (size_t i = kept; i < FAdvancedSkills.size(); ++i) FAdvancedSkills[i] = AdvancedSkillEntry{};
}
