// The action profile: which art a unit really uses, at which level, with
// which range shape, reach and area, and the small weapon rules around it.
#include <algorithm>
#include <initializer_list>

#include "battle/battle_class_table.h"
#include "battle/battle_hero.h"
#include "battle/battle_own_role.h"
#include "battle/zarn_fight.h"
#include "features/growth/kf_manager.h"
#include "features/growth/wugon_form.h"
#include "world/world_services.h"

namespace {

bool InSet(int v, std::initializer_list<int> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

bool IsGunWeapon(uint16_t w) {
  return w >= 14901 && w <= 14911;
}

// The weapon class with the sect weapons' fixed classes.
int ClassWithSectWeapons(uint16_t weapon) {
  switch (weapon) {
    case 15901:
      return 0;
    case 15902:
      return 11;
    case 15903:
      return 14;
    case 15904:
      return 12;
    case 15905:
      return 15;
    case 15906:
      return 13;
    default:
      return TZarn_Fight::WeaponClass(weapon);
  }
}

struct TDoll {
  int32_t Code;
  int NeedsClass;  // 0: no weapon class
};

// The clay dolls in groups of three effects (levels 200, 250, 300).
constexpr TDoll kDolls[11] = {{550001, 0},  {550801, 0},  {550401, 0},  {550101, 12},
                              {550301, 12}, {550501, 12}, {550701, 11}, {551001, 13},
                              {552101, 13}, {550201, 0},  {550901, 15}};

bool IsDoll(int32_t effect) {
  return effect >= 58603 && effect <= 58635;
}

}  // namespace

uint8_t TZarn_Fight::RangeByLevel(uint16_t level, bool forNpc) {
  static constexpr uint16_t kPlayerTop[7] = {2, 4, 8, 16, 32, 64, 128};
  static constexpr uint16_t kNpcTop[7] = {0, 69, 99, 129, 159, 169, 179};
  const uint16_t* top = forNpc ? kNpcTop : kPlayerTop;
  for (uint8_t r = 0; r < 7; ++r)
    if (level <= top[r]) return static_cast<uint8_t>(r + 1);
  return 8;
}

int32_t TZarn_Fight::DefaultAttackCode(bool byClass, uint16_t value) {
  const int cls = byClass ? (value == 0 ? 0 : value + 10) : WeaponClass(value);
  switch (cls) {
    case 11:
      return 800101;
    case 12:
      return 800301;
    case 13:
      return 800501;
    case 14:
      return 800201;
    case 15:
      return 800401;
    case 16:
      return 800701;
    default:
      return 801201;
  }
}

uint8_t TZarn_Fight::WeaponIconIndex(uint16_t item) {
  switch (item) {
    case 15901:
      return 11;
    case 15902:
      return 0;
    case 15903:
      return 1;
    case 15904:
      return 2;
    case 15905:
      return 3;
    case 15906:
      return 4;
    default:
      break;
  }
  return static_cast<uint8_t>(WeaponArtCategory(WeaponClass(item)));
}

namespace {

bool UltimateSuitsClass(int art, int c) {
  const bool classed = c >= 11 && c <= 15;
  if (InSet(art, {5500, 5502, 5504, 5508, 5511, 5513, 5515, 5518, 5523, 5524, 5525, 5527, 5529}))
    return !classed;
  if (InSet(art, {5501, 5503, 5505, 5512, 5514, 5516, 5526})) return c == 12;
  if (InSet(art, {5507, 5517})) return c == 11;
  if (InSet(art, {5509, 5519, 5528})) return c == 15;
  if (InSet(art, {5510, 5520, 5521})) return c == 13;
  if (art == 5522) return c == 14;
  return false;
}

}  // namespace

// The hotkey slots are the rows of the martial-arts window's unique-art
// list, the list the battle's art keys read.
uint16_t TZarn_Fight::HotkeyUltimateArt(int slot) {
  if (slot < 0 || slot > 49 || !qel_ArtWindowService) return 0;
  const int art = qel_ArtWindowService->ListedArt(Tqel_WugonForm::kUniqueCategory, slot);
  if (art < 5500 || art > 5529) return 0;
  return UltimateSuitsClass(art, ClassWithSectWeapons(battlerole::WeaponCode()))
             ? static_cast<uint16_t>(art)
             : 0;
}

bool TZarn_Fight::DollFitsWeapon(uint16_t effect) {
  if (!IsDoll(effect)) return false;
  const TDoll& d = kDolls[(effect - 58603) / 3];
  const int c = ClassWithSectWeapons(battlerole::WeaponCode());
  if (d.NeedsClass == 0) return !(c >= 11 && c <= 15);
  return c == d.NeedsClass;
}

void TZarn_Fight::ComputeActionProfile(bool forNpc, int unit) {
  if (forNpc) {
    if (unit < 0 || unit >= kBattleUnitSlots) return;
    Human& u = FSide2Units[unit];
    if (u.Kind == 44008) {
      u.ActionCode = 380601;
      u.ArtLevel = 1;
      // The two state bytes of the AI record the gun-like kind resets.
      u.AI.Bytes[30] = 0;
      u.AI.Bytes[31] = 0;
    }
    u.RangeShape = TLorn_KFManager::RangeShape(u.ActionCode, unit + 1000);
    uint8_t r = RangeByLevel(u.ArtLevel, true);
    if ((u.Kind >= 44003 && u.Kind <= 44999 && u.Kind != 44008) ||
        (u.Kind >= 41391 && u.Kind <= 41399))
      r = 17;
    if (u.Kind == 38520) {
      r = RangeByLevel(u.ArtLevel, false);
      u.AI.AttackReach() = r;
    }
    u.AttackRange = r;
    u.AreaRadius = 0;
    if (u.AmmoItem == 0) {
      if (u.ActionState == 4) {
        u.AreaRadius = 1;
      } else if (u.ActionState == 3 && InSet(u.RangeShape, {0, 1, 2, 3, 6, 7})) {
        u.AreaRadius = u.AttackRange;
      } else if (u.ArtLevel >= 60 || (u.Kind == 38179 && u.ZoneObject != -1)) {
        u.AreaRadius = 1;
      }
    }
    return;
  }

  Human& u = FSide1Units[0];
  const uint16_t weapon = battlerole::WeaponCode();
  const bool ownCharacter = u.ID == battlerole::RoleId();
  const bool gunShot = ownCharacter && IsGunWeapon(weapon) && FSelectedCommand == 3;
  static constexpr int32_t kGunCodes[11] = {397401, 397501, 397601, 397701, 397801, 397901,
                                            398001, 398101, 401301, 401401, 401501};
  static constexpr uint8_t kGunRanges[11] = {2, 5, 8, 11, 5, 12, 2, 12, 11, 11, 11};
  if (gunShot) {
    u.ActionCode = kGunCodes[weapon - 14901];
    u.ArtLevel = 1;
  }
  if (IsDoll(FDollEffect)) {
    FDollCode = u.ActionCode;
    FDollLevel = u.ArtLevel;
    FDollShape = u.RangeShape;
    const int group = (FDollEffect - 58603) / 3;
    u.ActionCode = kDolls[group].Code;
    u.ArtLevel = static_cast<uint16_t>(200 + 50 * ((FDollEffect - 58603) % 3));
  }
  const auto art = [&u] { return u.ActionCode / 100; };
  const uint16_t L0 = u.ArtLevel;
  u.RangeShape = TLorn_KFManager::RangeShape(u.ActionCode, 0);
  uint8_t r = RangeByLevel(L0, false);
  if (FDollEffect != 0) {
    r = 8;
    u.RangeShape = 0;
  }
  if (u.ActionCode == 398001) {
    u.RangeShape = 8;
    u.ArtLevel = 10;
  }
  const uint8_t cls = u.TransformIndex;  // class index of types 11 and 13
  switch (FBattleType) {
    case 11:
      u.RangeShape = (cls >= 1 && cls <= 24) ? 10 : (cls == 30 || cls == 33) ? 0 : 4;
      u.ArtLevel = 100;
      u.AttackRange = (cls == 30 || (cls >= 33 && cls <= 36)) ? 5 : 7;
      break;
    case 13:
      u.RangeShape =
          ((cls >= 1 && cls <= 9) || (cls >= 13 && cls <= 19) || cls == 22 || cls == 23) ? 10 : 4;
      u.ArtLevel = 100;
      u.AttackRange = BattleClassOf(cls).Range;
      break;
    case 19:
      u.RangeShape = 8;
      break;
    default:
      u.AttackRange = r;
      break;
  }
  u.AreaRadius = 0;
  const uint16_t L = u.ArtLevel;
  const int A = art();
  if (u.AmmoItem == 0) {
    if (InSet(u.ActionCode,
              {101901, 111301, 121201, 190701, 212301, 223301, 230601, 261501, 361101})) {
      u.RangeShape = 5;
      u.AttackRange = static_cast<uint8_t>(std::min(10, 2 * u.AttackRange));
      u.AreaRadius = 4;
    } else if (InSet(A, {1322, 1905, 1906})) {
      // Sect 19 knows these healing arts' full reach; others only with the
      // server's mark for them on the role (message 50/42).
      if (battlerole::SectId() == 19 || battlerole::BattleOpenMapTest()) {
        if (L < 10)
          u.AreaRadius = 0;
        else if (L < 40)
          u.AreaRadius = 1;
        else if (L < 80)
          u.AreaRadius = 2;
        else if (L < 120)
          u.AreaRadius = 3;
        else if (L <= 600)
          u.AreaRadius = 4;
      } else if (L <= 60 || A == 1905) {
        u.AttackRange = 0;
        u.AreaRadius = 0;
      } else {
        u.AreaRadius = 1;
      }
    } else if (FActiveCommand == 19) {
      u.AttackRange = static_cast<uint8_t>(r / 2 + 1);
    } else if (FActiveCommand == 17) {
      u.AttackRange = static_cast<uint8_t>(r / 2 + 1);
      const int entry = FCurrentCommand.Chosen[2];
      if ((entry == 1 &&
           InSet(A, {1000, 1101, 2202, 2300, 2600, 2702, 2801, 3004, 3200, 3402, 3900, 3909})) ||
          (entry == 2 && InSet(A, {1200, 1500, 1900, 1905, 2202, 2300, 2500, 2702, 2801, 2802, 3004,
                                   3402, 3910, 3921})))
        u.AttackRange = 0;
    } else if ((FActiveCommand == 3 || FActiveCommand == 27) &&
               InSet(u.RangeShape, {0, 1, 2, 3, 6, 7, 9})) {
      u.AreaRadius = u.AttackRange;
    } else if (FActiveCommand == 20) {
      u.AreaRadius = 0;
    } else if (L >= 9 && FActiveCommand != 4) {
      u.AreaRadius = 1;
    }
  }
  const bool zoneType = FBattleType == 11 || FBattleType == 13 || FBattleType == 15;
  if ((A == 2613 || A == 3306) && L >= 9 && !zoneType) {
    u.AreaRadius = 1;
    u.AttackRange = static_cast<uint8_t>(std::min(8, 2 * u.AttackRange));
  }
  if (gunShot) u.AttackRange = kGunRanges[weapon - 14901];
  if ((FBattleType == 11 || FBattleType == 13) &&
      InSet(A, {2107, 2509, 2613, 2930, 3306, 3827, 3833, 3926, 3957})) {
    u.AreaRadius = 1;
    u.AttackRange = std::min<uint8_t>(8, u.AttackRange);
  }
  if (FBattleType == 15) {
    u.RangeShape = 5;
    u.ActionCode = 800901;
    u.ArtLevel = 300;
    u.AttackRange = 1;
    u.AreaRadius = 0;
  }
  if (FBattleType == 5 && (u.RestrictMode == 1 || u.RestrictMode == 2)) {
    u.ActionCode = 100601;
    u.RangeShape = 1;
    if (u.RestrictMode == 1) {
      u.AttackRange = 2;
      u.AreaRadius = 2;
      u.ArtLevel = 10;
    } else {
      u.AttackRange = 8;
      u.AreaRadius = 8;
      u.ArtLevel = 300;
    }
  }
  // The hero battles: the own hero attacks or casts what the HUD armed,
  // with the reach and area of its hero, not of the character's arts.
  if (FBattleType == 19 && qel_BattleHeroHud && qel_BattleHeroHud->HeroIsOwn()) {
    switch (qel_BattleHeroHud->Mode()) {
      case 1:
        u.RangeShape = 8;
        u.AreaRadius = 1;
        u.AttackRange = FCommandRange;
        break;
      case 3:
        u.ActionCode = FCommandId;
        if (FCommandTarget == 1 || FCommandTarget == 4 || FCommandTarget == 8)
          u.RangeShape = static_cast<uint8_t>(FCommandTarget);
        u.AttackRange = FCommandRange;
        u.AreaRadius = FCommandValue;
        break;
      default:
        break;
    }
  }
}
