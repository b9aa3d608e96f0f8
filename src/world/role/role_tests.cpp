// The role tests that map events and conditional objects ask.
#include "world/role/role.h"

bool CompareRoleValue(int64_t have, int op, int64_t want) {
  switch (op) {
    case 0:
      return have >= want;
    case 1:
      return have < want;
    case 2:
      return have == want;
    case 3:
      return have != want;
    default:
      return false;
  }
}

bool Tqel_Role::TestKongfuLevel(uint16_t id, int op, int32_t value) const {
  const int count = FKongfuCount < FKongfu.size() ? FKongfuCount : static_cast<int>(FKongfu.size());
  for (int i = 0; i < count; ++i)
    if (FKongfu[static_cast<size_t>(i)].KongfuId == id)
      return CompareRoleValue(FKongfu[static_cast<size_t>(i)].Level, op, value);
  // An art the role does not know passes "below" and "not equal".
  return op == 1 || op == 3;
}

uint16_t Tqel_Role::GetAdvancedSkillLevel(uint8_t group, uint8_t skill) const {
  for (const AdvancedSkillEntry& r : FAdvancedSkills) {
    if (group != 0 && r.Group == group && r.Skill == skill) return r.Level;
    if (group == 0 && r.Skill == skill && r.Level != 0) return r.Level;
  }
  return 0;
}
