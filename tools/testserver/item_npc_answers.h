#pragma once
// The map item NPCs of the demo's town and the answers to the life-skill
// work: two campfires (one more that goes again), a sand castle and three
// resource areas round the town's entry point, the field among them the own
// role's; work at an area yields one seed (189 sub 6), practice and
// prospecting get their results, and two bonus messages (188 subs 55, 91)
// follow the areas.
//
// The levels cue adds what the server keeps of the role's advanced life
// skills (189 sub 4) and an own sun-ore mine beside the field; work there
// with a mining tool yields ore, and each result raises the level of the
// skill the server keeps (mining sun at the mine, farming sun at the
// field).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

using TItemNpcMessages = std::vector<std::pair<uint8_t, std::string>>;

// Where the objects stand (map pixels) and the field's area id.
constexpr uint16_t kFieldAreaId = 31;
constexpr uint16_t kFieldX = 550, kFieldY = 670;

// The messages that put the objects round (x, y) for the own role.
TItemNpcMessages ItemNpcMessages(int32_t ownRoleId, uint16_t x, uint16_t y);

// One advanced life-skill slot as the server keeps it.
struct TAdvancedSkillSlot {
  uint8_t Skill = 0, Grade = 0;
  uint16_t Level = 0;
  int32_t Exp = 0;
};
using TAdvancedSkillSlots = std::vector<TAdvancedSkillSlot>;
// The sample role's advanced skills: mining sun, farming sun, smithing
// moon and weaving sun.
TAdvancedSkillSlots SampleAdvancedSkills();
// 189 sub 4: the slots from the first (skill, grade, level, experience).
std::string AdvancedSkillSlotsBody(const TAdvancedSkillSlots& slots);
// 189 sub 4 emptying all sixteen slots.
std::string EmptyAdvancedSkillSlotsBody();

// The own sun-ore mine of the levels cue, its ore and the mining tool the
// cue hands over (nine of them, so that bag 3's last row holds one).
constexpr uint16_t kOwnMineArea = 34, kOwnMineOre = 59001;
constexpr uint16_t kMiningPick = 45204;
constexpr uint8_t kMiningPicksGiven = 9;
// The mine (189 sub 2) placed just south-east of (x, y) for the own role.
TItemNpcMessages OwnMineMessages(int32_t ownRoleId, uint16_t x, uint16_t y);
// 119 (given) or 107 (taken back): the mining picks.
std::string MiningPicksRecord();
// True for a work result (189 sub 6) that yields the own mine's ore.
bool IsOreResult(uint8_t code, const std::string& body);
// 107: that many ores taken back.
std::string OreTakenBackRecord(uint8_t count);

// The answers to a request body (code first); empty for requests that are
// not life-skill work (160 subs 1, 3, 4, 6, 8, 11, 28). A work result
// raises the kept slot of the area's skill (sun grade) by one level.
TItemNpcMessages ItemNpcWorkAnswer(const std::string& body, TAdvancedSkillSlots& slots);

}  // namespace testserver
