#include "world/rules/rules_text.h"
#include "world/rules/battle_rules.h"

#include <initializer_list>

#include "platform/codepage.h"
#include "platform/le_bytes.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/rules/battle_rules_host.h"
#include "world/world_services.h"

TBattleRulesHost* qel_BattleRulesHost = nullptr;

namespace {

constexpr uint8_t kHeadquartersWar = 5;
constexpr uint8_t kAssembly = 6;
constexpr uint8_t kAssembly2 = 18;
constexpr uint8_t kSectContest = 10;
constexpr uint8_t kMockContest = 32;
constexpr uint8_t kSpecialBattleType = 14;

TBattleRulesHost* Battle() {
  return qel_BattleRulesHost && qel_BattleRulesHost->BattleRunning() ? qel_BattleRulesHost
                                                                     : nullptr;
}

bool In(int32_t v, std::initializer_list<int32_t> set) {
  for (int32_t x : set)
    if (x == v) return true;
  return false;
}

// The contest notices of the unit switches; true when the battle type is
// one of them (nothing may change then).
bool ContestRefusal(uint8_t type) {
  if (type == kAssembly || type == kAssembly2) {
    PostNoticeUtf8("武林大会,无法使用");
    return true;
  }
  if (type == kSectContest) {
    PostNoticeUtf8("门派比武,无法使用");
    return true;
  }
  if (type == kMockContest) {
    PostNoticeUtf8("模拟比武,无法使用");
    return true;
  }
  return false;
}

// The first active side-1 unit among the first UnitCount with that id.
bool FindSide1Unit(TBattleRulesHost& b, int32_t id, TRulesUnit& unit) {
  const int32_t n = b.UnitCount();
  for (int i = 0; i < n && i < kRulesUnitSlots; ++i)
    if (b.Unit(1, i, unit) && unit.Active && unit.Id == id) return true;
  return false;
}

bool OwnUnit(TBattleRulesHost& b, TRulesUnit& unit) {
  return b.Unit(1, 0, unit);
}

bool LowCostOn() {
  return qel_StageValueService && qel_StageValueService->LowCostOn();
}

uint16_t OwnMap() {
  const Tqel_Man* own = qel_Mans ? qel_Mans->MyRole : nullptr;
  return own ? own->NowMap : uint16_t{0};
}

// Cost group of the high-level costs (1..4), 0 for an art outside them.
int CostGroup(int32_t art) {
  if (art == 5508) return 1;
  if (In(art, {5500, 5501, 5502, 5507, 5509, 5510, 5522, 5523, 5524, 5525, 5526, 5528, 5529}))
    return 2;
  if (In(art, {5503, 5504, 5521, 5527})) return 3;
  if (art == 5505) return 4;
  return 0;
}

struct HighCost {
  int32_t Inner, Aura, InnerTenth, AuraTenth;
};
constexpr HighCost kHighCosts[4] = {
    {75, 11000, 8, 1100}, {100, 10000, 10, 1000}, {125, 5000, 13, 500}, {150, 2500, 15, 250}};

constexpr int32_t kMarkIdFloor = 100000000;
constexpr int32_t kSide2Span = 100000;

}  // namespace

bool CheckBattleRestriction(uint8_t mode) {
  TBattleRulesHost* b = Battle();
  const uint8_t type = b ? b->BattleType() : 0;
  switch (mode) {
    case 0:
      if (b) return false;
      PostNoticeUtf8("非战斗中,无法使用");
      return true;
    case 1:
      if (!b) return false;
      if (type == kAssembly) PostNoticeUtf8("武林大会,无法使用");
      if (type == kSectContest) PostNoticeUtf8("门派比武,无法使用");
      if (type == kMockContest) PostNoticeUtf8("模拟比武,无法使用");
      return type == kAssembly || type == kSectContest || type == kMockContest;
    case 2:
      if (!b || type == kHeadquartersWar) return false;
      PostNoticeUtf8("非总坛战,无法使用");
      return true;
    case 3:
      return b == nullptr;
    case 4:
      if (!b || type != kAssembly) return false;
      PostNoticeUtf8("武林大会,无法使用");
      return true;
    default:
      return false;
  }
}

void SetUnitToggle(int32_t id, uint8_t value) {
  TBattleRulesHost* b = Battle();
  if (!b || ContestRefusal(b->BattleType())) return;
  TRulesUnit u;
  if (FindSide1Unit(*b, id, u) && u.Rules) u.Rules->Toggle = value == 2 ? 0 : value;
}

void SetUnitStatusFlag(int32_t id, int32_t value, uint8_t index) {
  TBattleRulesHost* b = Battle();
  if (!b || index > 27) return;
  TRulesUnit u;
  if (FindSide1Unit(*b, id, u) && u.Status) u.Status[index] = value == 1 ? 1 : 0;
}

void SuspendUnitToggles() {
  TBattleRulesHost* b = Battle();
  if (!b || ContestRefusal(b->BattleType())) return;
  const int32_t n = b->UnitCount();
  TRulesUnit u;
  for (int i = 0; i < n && i < kRulesUnitSlots; ++i)
    if (b->Unit(1, i, u) && u.Active && u.Rules && u.Rules->Toggle == 1) u.Rules->Toggle = 2;
}

void ApplyUnitMarks(const std::string& body) {
  TBattleRulesHost* b = Battle();
  if (!b) return;
  constexpr size_t kRecord = 9;
  // A partial record at the end is no record.
  for (size_t at = 0; at + kRecord <= body.size(); at += kRecord) {
    const uint8_t kind = static_cast<uint8_t>(body[at]);
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    const uint32_t rawId = lebytes::U32(bytes, at + 1);
    const uint32_t rawValue = lebytes::U32(bytes, at + 5);
    // A negative id or value ends the handling; the records before it stay.
    if (rawId > 0x7FFFFFFFu || rawValue > 0x7FFFFFFFu) return;
    const auto id = static_cast<int32_t>(rawId);
    const auto value = static_cast<int32_t>(rawValue);
    TRulesUnit u;
    if (id >= kMarkIdFloor) {
      const int index = (id % kMarkIdFloor) / kSide2Span;
      if (index >= kRulesUnitSlots) continue;
      if (!b->Unit(2, index, u) || !u.Active || u.Id != id || !u.Rules) continue;
      u.Rules->Marks[0] = TUnitMarkGroup{0, kind, 33};
      u.Rules->MarkValue[0] = value;
      continue;
    }
    int group = 0;
    uint8_t picture = 0;
    switch (kind) {
      case 1:
        group = 1, picture = 33;
        break;
      case 2:
        group = 2, picture = 34;
        break;
      case 3:
        group = 3, picture = 35;
        break;
      case 24:
        group = 4, picture = 59;
        break;
      default:
        continue;
    }
    if (!FindSide1Unit(*b, id, u) || !u.Rules) continue;
    u.Rules->Marks[group - 1] = TUnitMarkGroup{1, kind, picture};
    u.Rules->MarkValue[group - 1] = value;
    u.Rules->MarkStart[group - 1] = value;
  }
}

void GetSpecialArtCost(int32_t art, int32_t& minLevel, int32_t& innerBase, int32_t& innerPerLevel,
                       int32_t& auraBase, int32_t& auraPerLevel) {
  minLevel = 600;
  innerBase = innerPerLevel = auraBase = auraPerLevel = 0;
  int32_t inner = 0, aura = 0, perLevel = 0;
  if (In(art, {5500, 5501, 5502, 5507, 5509, 5510, 5522, 5523, 5524, 5525, 5526, 5528, 5529}))
    inner = 200, aura = 2000, perLevel = 80;
  else if (In(art, {5503, 5504, 5521, 5527}))
    inner = 225, aura = 1000, perLevel = 40;
  else if (art == 5505)
    inner = 250, aura = 500, perLevel = 20;
  else if (art == 5508)
    inner = 175, aura = 3000, perLevel = 80;
  else
    return;
  minLevel = 150;
  innerBase = inner;
  innerPerLevel = 1;
  auraBase = aura;
  auraPerLevel = perLevel;
}

void CheckSpecialArtUse(int32_t art, int32_t level, std::string& text) {
  text.clear();
  TBattleRulesHost* b = Battle();
  if (!b || !qel_Role1) return;
  const Tqel_Role& role = *qel_Role1;
  const bool tenth = LowCostOn();
  int32_t minLevel = 0, innerBase = 0, innerStep = 0, auraBase = 0, auraStep = 0;
  GetSpecialArtCost(art, minLevel, innerBase, innerStep, auraBase, auraStep);
  if (level >= 1 && level <= 150) level = 150;
  TRulesUnit own;
  const int32_t ownInner = OwnUnit(*b, own) ? own.InnerPower : 0;
  const bool weakened = role.FStatus[23] > 0;
  if (level >= 251 && role.FMeridianFlow != 0) {
    const int g = CostGroup(art);
    if (g == 0) return;
    const HighCost& c = kHighCosts[g - 1];
    int32_t inner = tenth ? c.InnerTenth : c.Inner;
    const int32_t aura = tenth ? c.AuraTenth : c.Aura;
    if (weakened) inner += inner * 5 / 100;
    if (inner > ownInner) text = plat::Utf8ToGbk("内力不足");
    if (role.FKillingAura < aura) text = plat::Utf8ToGbk("杀气不足");
    return;
  }
  if (level < minLevel) {
    text = plat::Utf8ToGbk("等级不符");
    return;
  }
  int32_t inner = (level - minLevel) * innerStep + innerBase;
  if (weakened) inner += inner * 5 / 100;
  const int32_t aura = (level - minLevel) * auraStep + auraBase;
  if (tenth) {
    if (inner / 10 > ownInner) text = plat::Utf8ToGbk("内力不足");
    if (aura / 10 > role.FKillingAura) text = plat::Utf8ToGbk("杀气不足");
  } else {
    if (inner > ownInner) text = plat::Utf8ToGbk("内力不足");
    if (role.FKillingAura < aura) text = plat::Utf8ToGbk("杀气不足");
  }
}

void CheckSpecialArtItem(int16_t code, std::string& text) {
  text.clear();
  const int32_t c = static_cast<uint16_t>(code);
  if (c < 58603 || c > 58635) return;
  static constexpr int32_t kInner[3] = {250, 300, 350};
  static constexpr int32_t kAura[3] = {10000, 15000, 20000};
  const int grade = (c - 58603) % 3;
  const int32_t inner = LowCostOn() ? kInner[grade] / 10 : kInner[grade];
  TBattleRulesHost* b = Battle();
  if (!b || !qel_Role1) return;
  if (b->BattleType() == kSectContest) {
    text = plat::Utf8ToGbk("门派比武,无法使用");
    return;
  }
  TRulesUnit own;
  const int32_t ownInner = OwnUnit(*b, own) ? own.InnerPower : 0;
  if (ownInner < inner) {
    text = plat::Utf8ToGbk("内力不足");
    return;
  }
  if (qel_Role1->FKillingAura < kAura[grade]) {
    text = plat::Utf8ToGbk("杀气不足");
    return;
  }
  if (!b->WeaponFitsItem(code)) text = plat::Utf8ToGbk("手上武器不符");
}

bool IsSpecialBattle() {
  TBattleRulesHost* b = Battle();
  if (!b) return false;
  const uint8_t type = b->BattleType();
  if (type == kSpecialBattleType) {
    if (In(OwnMap(), {4802, 4302, 4600})) return true;
    const int32_t m = b->BattleMap();
    return (m >= 127500 && m <= 127510) || In(m, {380200, 380300, 380900, 645500, 645600, 819100});
  }
  return type == kSectContest && qel_Role1 && qel_Role1->GetFactionId() > 100;
}

bool IsInSiegeSafeZone() {
  TBattleRulesHost* b = Battle();
  if (!b) return false;
  int row = 0;
  switch (OwnMap()) {
    case 9606:
      row = 149;
      break;
    case 9607:
      row = 153;
      break;
    case 9608:
    case 9612:
      row = 151;
      break;
    case 9609:
    case 9613:
      row = 152;
      break;
    case 9610:
    case 9611:
      row = 147;
      break;
    default:
      return false;
  }
  TRulesUnit own;
  return OwnUnit(*b, own) && own.CellRow >= row;
}

uint8_t GetBattleWeather() {
  uint8_t kind = 0;
  int32_t map = 0;
  if (!qel_BattleRulesHost || !qel_BattleRulesHost->Entering(kind, map)) return 0;
  return kind == 3 && map >= 5625 && map <= 5640 ? 3 : 0;
}
