// Small procedures of the own role that the windows and the handlers call:
// the 64-bit combat experience, advanced-skill lookups, the special-skill
// points, one attribute setter, and an item used on another man.
#include "world/role/role_small_procedures.h"

#include <numeric>
#include <string>

#include "foundation/tables/item_table.h"
#include "net/qel_msg_sender.h"
#include "world/man/man.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

constexpr uint64_t kCombatExpUnit = 2000000000ull;
constexpr uint8_t kNoAdvancedSkill = 255;
constexpr uint16_t kAttribute53 = 53;

}  // namespace

uint64_t Tqel_Role::GetCombatExp() const {
  const uint8_t overflow = qel_StageValueService ? qel_StageValueService->CombatExpOverflow() : 0;
  return uint64_t{FCombatExp} + kCombatExpUnit * overflow;
}

uint8_t Tqel_Role::IndexOfAdvancedSkill(uint8_t group, uint8_t skill) const {
  for (size_t k = 0; k < FAdvancedSkills.size(); ++k) {
    const AdvancedSkillEntry& r = FAdvancedSkills[k];
    if (r.Skill == skill && (group == 0 || r.Group == group)) return static_cast<uint8_t>(k);
  }
  return kNoAdvancedSkill;
}

uint16_t Tqel_Role::SumSpecialSkillPoints() const {
  return static_cast<uint16_t>(std::accumulate(FResistPoints.begin(), FResistPoints.end(), 0));
}

void Tqel_Role::SetAttribute53(uint16_t value) {
  SetAttributeByCode(kAttribute53, value);
}

void SendItemOnMan(const Tqel_Man& man, uint8_t subCode, uint8_t itemByte) {
  if (!qel_MsgSender) return;
  const auto id = static_cast<uint32_t>(man.FRoleID);
  std::string body{static_cast<char>(subCode), '\0', static_cast<char>(itemByte)};
  for (int k = 0; k < 4; ++k) body += static_cast<char>(id >> (8 * k) & 0xFF);
  qel_MsgSender->SendSpecialItemUse(body);
}

uint8_t ItemByteForUseOnMan(uint16_t code) {
  uint16_t at = 0;
  const ItemRecord& r = GetItemRecord(code, at);
  return at != 0 && at < kItemTableSize ? r.GradeMark : 0;
}
