#pragma once
// Small helpers of the own role's value updates, shared by the files that
// write values by code or by field.
#include <cstdint>
#include <limits>

#include "world/world_services.h"

// Stores value when it fits the field's type; false (nothing stored) when
// it does not.
template <class T>
bool StoreIfInRange(T& field, int64_t value) {
  if (value < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
      value > static_cast<int64_t>(std::numeric_limits<T>::max()))
    return false;
  field = static_cast<T>(value);
  return true;
}

// The own role's values changed: a running battle refreshes its display.
inline void MarkBattleOfRoleChange() {
  if (qel_BattleRoleService) qel_BattleRoleService->MarkRoleValuesChanged();
}

inline bool RoleInBattle() {
  return qel_BattleRoleService && qel_BattleRoleService->InBattle();
}
