#include "world/rules/rules_text.h"
#include "world/rules/art_learning.h"

#include <cstdlib>
#include <initializer_list>

#include "platform/codepage.h"
#include "world/role/role.h"
#include "world/rules/rules_host.h"
#include "world/world_services.h"

namespace {



int32_t OnlineTime() {
  return qel_StageValueService ? qel_StageValueService->OnlineTime() : 0;
}

bool Edition(int k) {
  const auto& flag = RulesWorld().EditionFlag;
  return flag && flag(k);
}

// The control bar's limit; 16 until it says otherwise.
int32_t SlotLimit() {
  const auto& limit = RulesWorld().KongfuSlotLimit;
  return limit ? limit() : 16;
}

int32_t Skill(const Tqel_Role& r, int k) {
  return r.FSpecialSkills[static_cast<size_t>(k)].Level;
}

// Some slot holds one of the arts at the level or above.
struct ArtsAt {
  std::initializer_list<int32_t> Arts;
  int32_t Level;
};

bool AnyOf(std::initializer_list<ArtsAt> groups) {
  for (const ArtsAt& g : groups)
    for (int32_t art : g.Arts)
      if (KnowsKongfuAtLevel(art, g.Level)) return true;
  return false;
}

bool InSect(std::initializer_list<uint16_t> sects, bool needsSkill = true) {
  const Tqel_Role& r = *qel_Role1;
  const uint16_t sect = r.GetFactionId();
  bool member = false;
  for (uint16_t s : sects) member = member || s == sect;
  return member && (!needsSkill || r.FSectSkillLevel >= 100);
}

// Requirements of one level of a ranked manual; -1 is "not asked".
struct ManualLevel {
  uint16_t Item;
  int32_t Art;
  uint16_t Level;
  int16_t Arm, Courage, Comprehension, ComprehensionMax, Luck, Composure, Agility, Constitution;
  int32_t CombatExp, JianghuExp;
  int8_t Skill;
  int16_t SkillLevel;
  bool Castrated;
};

constexpr int16_t N = -1;

// Levels in the order they are tried, 200 first.
constexpr ManualLevel kManualLevels[] = {
    {33613, 5524, 200, 60, N, N, N, 55, N, N, 55, 0, 60000, 11, 130, false},
    {33613, 5524, 150, 50, N, N, N, 50, N, N, 45, 0, 60000, 11, 130, false},
    {33615, 5525, 200, 60, N, 50, N, 35, N, N, 40, 0, 60000, 11, 130, false},
    {33615, 5525, 150, 50, N, 40, N, 30, N, N, 40, 0, 60000, 11, 130, false},
    {33705, 5526, 200, 60, N, N, N, 50, N, 45, N, 0, 45000, 2, 130, false},
    {33705, 5526, 150, 55, N, N, N, 40, N, 40, N, 0, 45000, 2, 130, false},
    {33707, 5527, 200, 60, N, 50, N, N, 40, N, 50, 0, 60000, 11, 130, false},
    {33707, 5527, 150, 55, N, 45, N, N, 30, N, 45, 0, 60000, 11, 130, false},
    {33709, 5528, 200, 55, 30, N, N, 35, N, 60, N, 0, 60000, 3, 130, false},
    {33709, 5528, 150, 45, 20, N, N, 30, N, 45, N, 0, 60000, 3, 130, false},
    {33819, 5529, 200, 55, N, 30, N, 35, N, 60, N, 0, 60000, 11, 130, false},
    {33819, 5529, 150, 45, N, 20, N, 30, N, 50, N, 0, 60000, 11, 130, false},
    {57978, 5522, 200, 60, N, 55, N, N, 35, N, 50, 0, 50000, 1, 130, false},
    {57978, 5522, 150, 55, N, 45, N, N, 30, N, 50, 0, 50000, 1, 130, false},
    {57980, 5523, 200, 60, N, N, N, 50, N, N, 40, 0, 60000, 11, 130, false},
    {57980, 5523, 150, 50, N, N, N, 40, N, N, 35, 0, 60000, 11, 130, false},
    {58668, 5508, 200, 40, 30, N, N, 60, N, 45, 30, 80000000, 100000, 11, 130, false},
    {58668, 5508, 180, 40, 33, N, N, 60, N, 45, 33, 80000000, 100000, 11, 130, false},
    {58668, 5508, 150, 40, 30, N, N, 50, N, 45, 30, 80000000, 100000, 11, 130, false},
    {58669, 5500, 200, 60, N, N, 25, 50, N, N, 55, 50000000, 50000, 11, 130, false},
    {58669, 5500, 150, 50, N, N, 28, 40, N, N, 45, 50000000, 50000, 11, 130, false},
    {58670, 5501, 200, N, 35, 65, N, 45, 35, N, N, 0, 50000, 2, 130, false},
    {58670, 5501, 150, N, 30, 60, N, 40, 30, N, N, 0, 50000, 2, 130, false},
    {58671, 5502, 200, N, N, 60, N, 55, 35, 50, N, 0, 50000, 6, 130, false},
    {58671, 5502, 150, N, N, 55, N, 45, 30, 50, N, 0, 50000, 6, 130, false},
    {58672, 5510, 200, N, 28, 60, N, 40, N, 50, N, 45000000, 50000, 4, 130, false},
    {58672, 5510, 150, N, 28, 50, N, 30, N, 45, N, 45000000, 50000, 4, 130, false},
    {58673, 5507, 200, 60, N, 50, N, 35, N, 40, N, 45000000, 50000, 0, 130, false},
    {58673, 5507, 150, 50, N, 40, N, 30, N, 40, N, 45000000, 50000, 0, 130, false},
    {58674, 5509, 200, 55, 25, N, N, N, 35, 55, N, 45000000, 50000, 3, 130, false},
    {58674, 5509, 150, 45, 20, N, N, N, 30, 40, N, 45000000, 50000, 3, 130, false},
    {58675, 5504, 200, 60, N, N, N, 40, N, N, 50, 0, 48000, 11, 125, false},
    {58675, 5504, 150, 50, N, N, N, 40, N, N, 45, 0, 48000, 11, 130, false},
    {58676, 5503, 200, N, 30, 40, N, N, N, 50, N, 0, 48000, 2, 130, true},
    {58676, 5503, 150, N, 25, 30, N, N, N, 45, N, 0, 48000, 2, 130, true},
    {58677, 5521, 200, 55, 25, 50, N, 35, N, 45, N, 45000000, 50000, 4, 130, false},
    {58677, 5521, 150, 45, 25, 50, N, 35, N, 45, N, 45000000, 50000, 4, 130, false},
    {58678, 5505, 200, 60, N, N, N, 50, N, 45, N, 0, 45000, 2, 130, false},
    {58678, 5505, 150, 55, N, N, N, 40, N, 40, N, 0, 45000, 2, 130, false},
};

bool AtLeast(int32_t value, int32_t floor) {
  return floor < 0 || value >= floor;
}

bool MeetsLevel(const Tqel_Role& r, const ManualLevel& m) {
  return AtLeast(r.FArmStrength, m.Arm) && AtLeast(r.FCourage, m.Courage) &&
         AtLeast(r.FComprehension, m.Comprehension) &&
         (m.ComprehensionMax < 0 || r.FComprehension <= m.ComprehensionMax) &&
         AtLeast(r.FLuck, m.Luck) && AtLeast(r.FComposure, m.Composure) &&
         AtLeast(r.FAgility, m.Agility) && AtLeast(r.FConstitution, m.Constitution) &&
         r.FCombatExp >= static_cast<uint32_t>(m.CombatExp) &&
         r.FJianghuExp >= static_cast<uint32_t>(m.JianghuExp) &&
         Skill(r, m.Skill) >= m.SkillLevel && (!m.Castrated || r.FCastrated == 1);
}

bool IsSimpleManual(uint16_t c) {
  return c == 33612 || c == 33614 || c == 33704 || c == 33706 || c == 33708 || c == 33818 ||
         (c >= 57967 && c <= 57973) || (c >= 57975 && c <= 57977) || c == 57979;
}

// One sect scroll: what it teaches and what it asks.
struct SectScroll {
  uint16_t Item;
  int32_t Art;
  uint32_t CombatExp, JianghuExp;
  int32_t OnlineUnits;  // 288,000 (6,000 h) or 192,000 (4,000 h)
  bool CastratedRefused;
  int16_t Arm, Courage, Comprehension, ComprehensionMax, Luck, Composure, Agility, Constitution;
  uint16_t Token;
};

constexpr SectScroll kSectScrolls[] = {
    {58652, 4023, 50000000, 48000, 288000, true, N, N, N, 20, 45, N, N, 50, 28206},
    {58653, 4024, 48000000, 45000, 288000, true, N, N, 70, N, 50, N, N, 48, 28207},
    {58654, 4025, 44000000, 35000, 288000, true, N, N, 65, N, N, N, N, 50, 28208},
    {58655, 4026, 44000000, 43000, 288000, true, N, 35, N, N, N, N, N, 50, 28209},
    {58656, 4027, 45000000, 40000, 288000, true, N, N, 60, N, 50, N, N, N, 28210},
    {58657, 4028, 45000000, 36000, 288000, true, 45, N, N, N, 40, 40, N, N, 28211},
    {58658, 4029, 38000000, 33000, 288000, false, N, 30, N, N, 40, N, 40, N, 28212},
    {58659, 4030, 45000000, 38000, 288000, false, N, 28, N, N, N, 40, N, N, 28213},
    {58660, 4031, 40000000, 34000, 288000, true, 45, N, 60, N, N, N, N, 45, 28214},
    {58661, 4032, 43000000, 36000, 192000, false, N, 28, 50, N, N, N, N, 45, 28215},
};

bool ScrollArtsKnown(uint16_t item) {
  switch (item) {
    case 58652:
      return KnowsKongfuAtLevel(3805, 100) && KnowsKongfuAtLevel(3931, 60) &&
             KnowsKongfuAtLevel(3504, 60);
    case 58655:
      return KnowsKongfuAtLevel(3809, 100);
    case 58657:
      return KnowsKongfuAtLevel(2708, 150);
    case 58661:
      return KnowsKongfuAtLevel(3803, 60) || KnowsKongfuAtLevel(3843, 70);
    default:
      return true;
  }
}

bool ScrollAttributes(const Tqel_Role& r, const SectScroll& s) {
  return AtLeast(r.FArmStrength, s.Arm) && AtLeast(r.FCourage, s.Courage) &&
         AtLeast(r.FComprehension, s.Comprehension) &&
         (s.ComprehensionMax < 0 || r.FComprehension <= s.ComprehensionMax) &&
         AtLeast(r.FLuck, s.Luck) && AtLeast(r.FComposure, s.Composure) &&
         AtLeast(r.FAgility, s.Agility) && AtLeast(r.FConstitution, s.Constitution);
}

// The online condition of the scrolls: the hours, or any edition switch.
bool ScrollOnline(int32_t units) {
  return OnlineTime() >= units || Edition(1) || Edition(2) || Edition(3) || Edition(4);
}

}  // namespace

bool KnowsKongfuAtLevel(int32_t art, int32_t level) {
  if (!qel_Role1) return false;
  for (const KongfuSlot& k : qel_Role1->FKongfu)
    if (k.KongfuId != 0 && k.KongfuId == art && k.Level >= level) return true;
  return false;
}

void CheckArtSlotsFull(std::string& text) {
  text.clear();
  if (!qel_Role1) return;
  int used = 0;
  for (const KongfuSlot& k : qel_Role1->FKongfu) used += k.KongfuId != 0;
  // The protocol does not say which arts are ultimate, so the second
  // refusal ("绝学数量已满,不能习得", more than two ultimate arts) never
  // applies: none counts.
  if (used == 50) text = rulestext::Gbk("身上武功已满,不能习得");
}

void CheckArtBook(std::string& text) {
  const int32_t art = std::atoi(text.c_str());
  text.clear();
  if (!qel_Role1) return;
  const Tqel_Role& r = *qel_Role1;
  int32_t used = 0;
  for (const KongfuSlot& k : r.FKongfu) {
    if (k.KongfuId == 0) continue;
    ++used;
    if (k.KongfuId == art) text = rulestext::Gbk("身上已有此套武学");
  }
  if (used >= SlotLimit()) text = rulestext::Gbk("身上武功已满,不能习得");
  if (!text.empty()) return;
  const std::string refused = rulestext::Gbk("条件不足");
  if (art == 3809 || art == 3879) {
    const bool ok = r.FCombatExp >= 40000000 && OnlineTime() >= 192000 && r.FLuck >= 30 &&
                    Skill(r, 2) >= 100 && r.FCastrated != 1 &&
                    (art != 3879 || KnowsKongfuAtLevel(3809, 100));
    if (!ok) text = refused;
    return;
  }
  if (r.FCombatExp < 40000000 || r.FJianghuExp < 30000 || OnlineTime() < 192000 ||
      Skill(r, 5) < 130 || Skill(r, 13) < 130) {
    text = refused;
    return;
  }
  struct BookArt {
    int32_t Art;
    int Skill;
    bool CastratedRefused;
  };
  static constexpr BookArt kBookArts[] = {{3827, 3, true},  {4010, 11, false}, {4018, 2, true},
                                          {4019, 0, true},  {4020, 4, true},   {4021, 11, true},
                                          {4247, 1, false}};
  for (const BookArt& b : kBookArts)
    if (b.Art == art) {
      if (Skill(r, b.Skill) < 130 || (b.CastratedRefused && r.FCastrated == 1)) text = refused;
      return;
    }
}

uint16_t GetManualLevelCap(uint16_t code) {
  if (!qel_Role1) return 0;
  const Tqel_Role& r = *qel_Role1;
  if (IsSimpleManual(code)) return OnlineTime() >= 216000 ? 200 : 0;
  if (code == 57974) return r.FCastrated == 1 && OnlineTime() >= 216000 ? 200 : 0;
  const bool online = OnlineTime() >= 216000 || Edition(1) || Edition(2) || Edition(3);
  for (const ManualLevel& m : kManualLevels) {
    if (m.Item != code || !online || !MeetsLevel(r, m)) continue;
    const bool prerequisite = m.Level == 200   ? HasManualPrerequisite(m.Art, 1)
                              : m.Level == 150 ? HasManualPrerequisite(m.Art, 3)
                                               : true;
    if (prerequisite) return m.Level;
  }
  return 0;
}

bool HasManualPrerequisite(int32_t art, int kind) {
  if (!qel_Role1) return false;
  const bool k1 = kind == 1;
  switch (art) {
    case 5500:
      return InSect({26}) && AnyOf({{{2618}, 180}, {{2626}, 200}});
    case 5501:
      if (!InSect({15, 19})) return false;
      return k1 ? AnyOf({{{3869}, 180}, {{1526}, 200}})
                : AnyOf({{{3869, 1909, 1521}, 180}, {{1526, 1527, 1914}, 200}, {{1523}, 170}});
    case 5502:
      return AnyOf({{{2708, 2724}, 180}, {{2725, 2726}, 200}});
    case 5503:
      return k1 ? KnowsKongfuAtLevel(3810, 200)
                : KnowsKongfuAtLevel(3810, 150) &&
                      AnyOf({{{3874, 3869, 1521, 2309}, 180},
                             {{1526, 1527, 1914, 2314, 2518}, 200},
                             {{1523, 2311}, 170}});
    case 5504:
      if (!InSect({25}, false)) return false;
      return k1 ? AnyOf({{{3898}, 180}, {{2517}, 200}})
                : AnyOf({{{3898}, 180}, {{2517}, 200}, {{2514}, 170}});
    case 5505:
      return AnyOf({{{3874, 3869, 1521, 2309, 1420, 1421, 2126, 2724}, 180},
                    {{1526, 1527, 1914, 2314, 2518, 1422, 1423, 2128, 2726, 4018}, 200},
                    {{1523, 2311, 1424}, 170}});
    case 5507: {
      const bool pair = k1 ? KnowsKongfuAtLevel(3883, 200) && KnowsKongfuAtLevel(3887, 200)
                           : KnowsKongfuAtLevel(3883, 100) && KnowsKongfuAtLevel(3887, 100);
      const bool any = AnyOf({{{3205}, 180}, {{3210}, 200}, {{3207}, 170}});
      return k1 ? pair || any : pair && any;
    }
    case 5508:
      return AnyOf({{{1107, 3607, 2618, 1040, 1209, 3898, 3800, 2605, 1210}, 180},
                    {{1054, 1129, 1217, 1218, 2315, 2517, 2626, 2628, 3313, 3616}, 200},
                    {{1050, 1125, 1214, 2514, 3613}, 170}});
    case 5509:
      return InSect({10}) && KnowsKongfuAtLevel(1019, 200);
    case 5510:
      if (InSect({26}))
        return KnowsKongfuAtLevel(2621, 80) &&
               (k1 || AnyOf({{{2620}, 180}, {{2627}, 200}, {{2623}, 170}}));
      return InSect({21, 36}) &&
             AnyOf({{{4020}, 200}, {{3607, 2126, 2125}, 180}, {{3616, 2128, 2129}, 200}});
    case 5521:
      if (qel_Role1->GetFactionId() == 33 && qel_Role1->FSectSkillLevel < 100) return false;
      return KnowsKongfuAtLevel(3305, 200);
    case 5522:
      return InSect({23}) && AnyOf({{{3800, 2309}, 180}, {{4247, 2315, 2314}, 200}});
    case 5523:
      return InSect({22}) && AnyOf({{{2224, 2234}, 180}, {{2235, 2236}, 200}});
    case 5524:
      return InSect({10}) && AnyOf({{{1040}, 180}, {{1054}, 200}, {{1050}, 170}});
    case 5525:
      if (InSect({32}))
        return AnyOf({{{3205}, 180}, {{3210, 4019}, 200}, {{3207, 3314}, 170}});
      return InSect({33}) && AnyOf({{{3308}, 180}, {{4019, 3313}, 200}, {{3314}, 170}});
    case 5526:
      return InSect({14}) && AnyOf({{{1420, 1421}, 180}, {{1422, 1423}, 200}});
    case 5527:
      return InSect({11}) && AnyOf({{{1107}, 180}, {{1129}, 200}, {{1125}, 170}});
    case 5528:
      return InSect({12}) && AnyOf({{{1209, 1210}, 180}, {{1217, 1218, 3827}, 200}});
    case 5529:
      return InSect({13}) &&
             AnyOf({{{1331, 1332, 1333}, 180}, {{1337, 1338, 1339}, 200}, {{1334}, 170}});
    default:
      return false;
  }
}

void CheckSectScroll(int16_t code, std::string& text) {
  text.clear();
  if (qel_BattleRoleService && qel_BattleRoleService->InBattle()) {
    text = rulestext::Gbk("战斗中不能使用此物品");
    return;
  }
  const std::string refused = rulestext::Gbk("『条件不合，无法使用』！");
  text = refused;
  if (!qel_Role1) return;
  const Tqel_Role& r = *qel_Role1;
  const auto item = static_cast<uint16_t>(code);
  if (item == 58998) {
    if (r.FCombatExp >= 100000000 && !KnowsKongfuAtLevel(3801, 0)) text.clear();
    return;
  }
  const SectScroll* s = nullptr;
  for (const SectScroll& x : kSectScrolls)
    if (x.Item == item) s = &x;
  if (!s) return;
  if (r.FCombatExp >= s->CombatExp && r.FJianghuExp >= s->JianghuExp && ScrollOnline(s->OnlineUnits) &&
      !(s->CastratedRefused && r.FCastrated == 1) && ScrollArtsKnown(item) &&
      !KnowsKongfuAtLevel(s->Art, 0))
    text.clear();
  if (Skill(r, 5) < 130) text = refused;
  if (!text.empty()) return;
  text = refused;
  if (ScrollAttributes(r, *s) || r.TestItemCount(s->Token, 0, 1)) text.clear();
}

bool HasThirdTurnMastery() {
  return AnyOf({{{5500, 5501, 5502, 5504, 5507, 5510, 5522, 5524, 5525, 5526, 5527}, 342},
                {{5503, 5505, 5509, 5516, 5521, 5523, 5528, 5529}, 350}}) &&
         AnyOf({{{2202, 3843, 4023, 4024, 4025, 4026, 4027, 4028, 4029, 4030, 4031}, 138}}) &&
         AnyOf({{{3827, 4010, 4018, 4019, 4020, 4021, 4247}, 270}});
}
