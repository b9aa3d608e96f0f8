// Which arts a member may choose during the sect contest.
#include <algorithm>
#include <initializer_list>

#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint8_t kSectContestBattle = 10;

bool InList(int32_t v, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

bool Tqel_Role::CanUseInSectContest(int32_t art) const {
  const int32_t sect = GetFactionId();
  const bool contest = qel_BattleRoleService && qel_BattleRoleService->BattleMode() == kSectContestBattle;
  if (contest && InList(sect, {10, 11, 23})) return true;
  const int32_t family = art / 100;
  switch (sect) {
    case 10:
    case 11:
    case 19:
      return art == 0 || family == sect;
    case 23:
      return art == 0 || family == sect || art == 3800;
    case 12:
    case 15:
    case 26:
    case 32:
      if (art == 0 || family == sect) return true;
      if (InList(art, {3831, 3832, 3833, 3839, 3868})) return false;
      return !InList(family, {10, 11, 12, 15, 19, 23, 25, 26, 32, 33, 36});
    default:
      return true;
  }
}
