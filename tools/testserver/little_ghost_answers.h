#pragma once
// The server's side of the little ghost: naming a new ghost (151 40) is
// answered with its name (183 51) and all six fields (183 50: maximum hit
// points, hit points, growth, hunger, special skill, experience); a new
// name (151 42) with the name; feeding (151 43) with the hunger and
// experience raised; discarding (151 41) ends the ghost without an answer.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

// The sample ghost: growing (growth 150, stage 1), half fed.
inline constexpr uint16_t kGhostGrowth = 150;
inline constexpr int32_t kGhostMaxHp = 500, kGhostHp = 420, kGhostExperience = 77;
inline constexpr uint8_t kGhostHunger = 12, kGhostSkill = 1;
// What one feeding gives.
inline constexpr uint8_t kGhostFeedHunger = 4;
inline constexpr int32_t kGhostFeedExperience = 10;

struct TLittleGhostState {
  bool Alive = false;
  std::string Name;
  uint8_t Hunger = kGhostHunger;
  int32_t Experience = kGhostExperience;
};

using TLittleGhostMessages = std::vector<std::pair<uint8_t, std::string>>;

bool IsLittleGhostRequest(const std::string& body);
TLittleGhostMessages LittleGhostAnswer(const std::string& body, TLittleGhostState& state);

// The demo's ghost: its items are handed over once a shot is taken and
// taken back once another is, so that the bag's later cells stay as the
// later steps expect them.
enum class TLittleGhostCue { Items, ItemsBack };
struct TLittleGhostShotCues : TShotCues<TLittleGhostCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};
// Items: the basic poison art at 20 (the least that keeps a ghost), a food
// of the growing ghost (46011), then five of its items
// (45030), so that whatever the bag held before, the first cell of bag 3's
// last row holds the ghost's item (message 119). ItemsBack: the five items
// and the food taken back (message 107; what is gone already stays gone).
TLittleGhostMessages LittleGhostCueMessages(TLittleGhostCue cue);
inline constexpr uint16_t kGhostItem = 45030, kGhostFood = 46011;
inline constexpr uint8_t kGhostItemsGiven = 5;
inline constexpr uint8_t kGhostPoisonSkill = 8;
inline constexpr uint32_t kGhostPoisonLevel = 20;

}  // namespace testserver
