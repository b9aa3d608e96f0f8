// What the party portraits read of a running battle: each unit's life.
#include <algorithm>

#include "battle/zarn_fight.h"

int TZarn_Fight::UnitSlots() const {
  return std::min<int>(FUnitCount, kBattleMergedSlots);
}

bool TZarn_Fight::UnitLife(int slot, int32_t& roleId, int32_t& life, int32_t& maxLife) const {
  if (slot < 0 || slot >= UnitSlots() || !FAllUnits[slot].Active) return false;
  const Human& u = FAllUnits[slot];
  roleId = u.ID;
  life = u.Life;
  maxLife = u.MaxLife;
  return true;
}
