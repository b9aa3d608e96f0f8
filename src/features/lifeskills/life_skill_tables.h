#pragma once
// Fixed tables of the advanced life skills: the advanced skill each tool
// needs, the life skills of the basic tools, the reach of the work tools,
// the practice books' skills and bands, and the prospecting names.
#include <array>
#include <cstdint>
#include <string>

namespace lifeskills {

// Life skills by number (the role's tables are indexed by number - 1).
enum : uint8_t {
  kFelling = 1,
  kCraftsman = 2,
  kWeaving = 3,
  kTailoring = 4,
  kHunting = 5,
  kMining = 6,
  kSmithing = 7,
  kSwordCasting = 8,
  kFarming = 9,
  kFishing = 10,
  kCooking = 11,
};

constexpr uint8_t kAnyGrade = 4;
// The skill (or any of up to three skills) and the grade a tool needs;
// no skill: the tool is not listed.
struct TToolNeed {
  std::array<uint8_t, 3> Skills{};
  uint8_t Grade = 0;  // 0..3, or kAnyGrade for any of 1..3
};
TToolNeed ToolNeedOf(uint16_t item);

// The life-skill indexes (-1 unused) any one of which a basic tool at
// position p (0..19) of its series needs practised.
std::array<int, 3> BasicToolSkills(int p);

// Squared reach in pixels of the item in use.
int64_t ToolReach(uint16_t item);

// An advanced-skill practice book 58679..58900: its skill, grade and band
// (1..10); false for other items.
struct TBookBand {
  uint8_t Skill = 0, Grade = 0, Band = 0;
};
bool DecodeAdvancedBook(uint16_t item, TBookBand& out);

// A practice book of the three series 63182..63511: its life-skill index
// and grade (1..10); false outside the 33 blocks.
bool DecodePracticeBook(uint16_t item, int& skillIndex, int& grade);

// The prospecting name n (0..29, UTF-8) of (skill, grade); empty when the
// skill has no list.
std::string ProspectName(uint8_t skill, uint8_t grade, int n);
// The first resource item number minus one of (skill, grade), 0 for none.
uint16_t ProspectBase(uint8_t skill, uint8_t grade);

// The end texts of the 17 timed effect slots (GBK), by slot 1..17, and
// their durations in ms (slot 13 runs to its deadline: 0).
std::string TimedSlotText(int slot);
// What the start of a timed effect (1..17) tells the player (GBK); "" for none.
std::string TimedSlotStartText(int slot);
// The start and end notices of the defence pills 1..4; "" outside.
const char* DefencePillText(int pill, bool start);
uint32_t TimedSlotDuration(int slot);

}  // namespace lifeskills
