// The rules of the advanced life skills: which tool needs which advanced
// skill, which tool works which resource area and from how far, jing for a
// work step, resource ranks of a level, and the bag-3 counters.
#include "platform/errors.h"

#include "features/growth/high_level_skill.h"
#include "features/lifeskills/life_skill_tables.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/role/role.h"

namespace {

const BagEntry* RuleBag3(int& count) {
  count = qel_Role1 ? qel_Role1->FBagLength[3] : 0;
  if (count < 0) count = 0;
  if (count > kBagSize) count = kBagSize;
  return qel_Role1 ? qel_Role1->Bag(3) : nullptr;
}

}  // namespace

uint8_t Tquov_HighLevelSkill::ResourceRank(uint16_t level) {
  if (level == 0) return 0;
  if (level <= 29) return static_cast<uint8_t>(level / 5 + 1);
  if (level <= 95) return static_cast<uint8_t>((level - 30) / 3 + 7);
  if (level <= 99) return 29;
  return 30;
}

bool Tquov_HighLevelSkill::ToolFitsArea(uint16_t tool, uint8_t kind) {
  switch (tool) {
    case 45204:
    case 45259:
    case 45311:
      return kind == 3;
    case 45251:
    case 45302:
    case 45354:
      return kind == 1;
    case 45211:
    case 45266:
    case 45318:
      return kind == 2;
    default:
      return false;
  }
}

bool Tquov_HighLevelSkill::InWorkRange(int32_t x, int32_t y) const {
  const int32_t item = qel_Role1 ? qel_Role1->FToolCode : 0;
  if (item == 0) return true;
  const Tqel_Man* own = OwnMan();
  if (!own) return false;
  const int32_t ox = qel_MapCtrl ? qel_MapCtrl->FViewX : 0;
  const int32_t oy = qel_MapCtrl ? qel_MapCtrl->FViewY : 0;
  const int64_t dx = static_cast<int64_t>(own->GetX()) - ox - x;
  const int64_t dy = static_cast<int64_t>(own->GetY()) - oy - y;
  return dx * dx + dy * dy <= lifeskills::ToolReach(static_cast<uint16_t>(item));
}

bool Tquov_HighLevelSkill::HasWorkJing() const {
  if (!qel_Role1) return false;
  const int32_t need = 30 - (qel_Role1->FArmStrength + qel_Role1->FConstitution) / 8;
  return qel_Role1->FJing >= need;
}

bool Tquov_HighLevelSkill::TakeNextTool(uint16_t tool, uint16_t& value, uint8_t& grade) {
  int count = 0;
  const BagEntry* bag = RuleBag3(count);
  for (int i = 0; i < count; ++i) {
    if (bag[i].ItemCode != tool) continue;
    value = bag[i].Value;
    grade = bag[i].Grade;
    qel_Role1->FToolValue = value;
    qel_Role1->FToolGrade = grade;
    return true;
  }
  return false;
}

uint8_t Tquov_HighLevelSkill::EntryOf(uint8_t skill, uint8_t grade) const {
  if (!qel_Role1) return 0;
  for (size_t i = 0; i < qel_Role1->FAdvancedSkills.size(); ++i) {
    const AdvancedSkillEntry& e = qel_Role1->FAdvancedSkills[i];
    if (e.Skill == skill && e.Group == grade) return static_cast<uint8_t>(i + 1);
  }
  return 0;
}

bool Tquov_HighLevelSkill::ResourceRankAllows(uint16_t index, uint8_t skill, uint8_t grade) const {
  const uint8_t entry = EntryOf(skill, grade);
  if (entry == 0) return false;
  const uint16_t level = qel_Role1->FAdvancedSkills[entry - 1u].Level;
  if (level == 0) return false;
  return ResourceRank(level) >= index;
}

bool Tquov_HighLevelSkill::HasAdvancedSkill(uint8_t gradeCode, uint8_t skill,
                                            uint16_t minLevel) const {
  if (!qel_Role1) return false;
  const bool anyGrade = gradeCode == 20 || gradeCode == 24;
  const int grade = gradeCode >= 21 && gradeCode <= 23 ? gradeCode - 20 : -1;
  if (!anyGrade && grade < 0) return false;
  for (const AdvancedSkillEntry& e : qel_Role1->FAdvancedSkills)
    if (e.Skill == skill && (anyGrade || e.Group == grade) && e.Level >= minLevel) return true;
  return false;
}

bool Tquov_HighLevelSkill::CanUseTool(uint16_t item) const {
  if (!qel_Role1) return false;
  const lifeskills::TToolNeed need = lifeskills::ToolNeedOf(item);
  // A tool the table does not list needs skill 0 of grade 0: an empty
  // entry has it, so such a tool is refused only to a role whose sixteen
  // entries are all taken; the server decides what the tool does.
  if (need.Skills[0] == 0) {
    for (const AdvancedSkillEntry& e : qel_Role1->FAdvancedSkills)
      if (e.Skill == 0 && e.Group == 0) return true;
    return false;
  }
  for (const AdvancedSkillEntry& e : qel_Role1->FAdvancedSkills) {
    bool skillOk = false;
    for (uint8_t s : need.Skills)
      if (s != 0 && e.Skill == s) skillOk = true;
    if (!skillOk) continue;
    if (need.Grade == lifeskills::kAnyGrade ? (e.Group >= 1 && e.Group <= 3)
                                            : e.Group == need.Grade)
      return true;
  }
  return false;
}

bool Tquov_HighLevelSkill::CanUseBasicTool(uint16_t item) const {
  if (!qel_Role1 || item < 45401 || item > 45440) return false;
  // The practice entries (FPermits), which message 189 sub-code 37 fills.
  for (int skill : lifeskills::BasicToolSkills(static_cast<int>((item - 45401) % 20)))
    if (skill >= 0 && qel_Role1->FPermits[static_cast<size_t>(skill)].Level > 0) return true;
  return false;
}

bool Tquov_HighLevelSkill::HasToolSkill(uint16_t tool) const {
  if (tool >= 45401 && tool <= 45440) return CanUseBasicTool(tool);
  return CanUseTool(tool);
}

int32_t Tquov_HighLevelSkill::CountBag3Code(uint16_t code) const {
  int count = 0;
  const BagEntry* bag = RuleBag3(count);
  int32_t n = 0;
  for (int i = 0; i < count; ++i)
    if (bag[i].ItemCode == code) ++n;
  return n;
}

bool Tquov_HighLevelSkill::Series56AtLimit(uint8_t type) const {
  if (type != 1 && type != 2) return false;
  int count = 0;
  const BagEntry* bag = RuleBag3(count);
  int32_t n = 0;
  for (int i = 0; i < count; ++i) {
    if (bag[i].ItemCode / 1000 != 56) continue;
    ++n;
    if (type == 1 && n > 14) return true;
    if (type == 2 && n >= 20) return true;
  }
  return false;
}

bool Tquov_HighLevelSkill::Series57AtLimit() const {
  int count = 0;
  const BagEntry* bag = RuleBag3(count);
  int32_t n = 0;
  for (int i = 0; i < count; ++i)
    if (bag[i].ItemCode >= 57001 && bag[i].ItemCode <= 57499) ++n;
  return n >= 20;
}

uint16_t Tquov_HighLevelSkill::ReadWord(const std::string& text) {
  if (text.size() < 2) throw ERangeError("life-skill body: a word needs 2 bytes");
  return static_cast<uint16_t>(static_cast<uint8_t>(text[0]) |
                               (static_cast<uint8_t>(text[1]) << 8));
}

int32_t Tquov_HighLevelSkill::ReadInt(const std::string& text) {
  if (text.size() < 4) throw ERangeError("life-skill body: an integer needs 4 bytes");
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(text[static_cast<size_t>(i)]);
  return static_cast<int32_t>(v);
}
