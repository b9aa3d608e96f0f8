#pragma once
// Cues of the housing family that the demo arms with a screenshot, each
// once its FILE exists: --village-on-shot puts the player on the village
// land map 21000 (whose lot list follows), --village-lot-on-shot builds a
// house on lot 20 there (188/34), --village-leave-on-shot takes him back
// to the town's entry, --safe-box-list-on-shot sends the safe box's
// contents (185/36, 5000 kinds), and --hero-shop-on-shot puts him on the
// hero shop's spot of the battle-mode ground 17011, and
// --house-furniture-on-shot gives him three pieces of furniture (119),
// --man-states-on-shot puts a glow and a status mark on his man (185/29)
// and --man-states-off-on-shot takes them off again, and
// --remembered-place-on-shot asks him to travel to his remembered place
// (185/32).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

enum class THousingCue {
  SafeBoxList,
  VillageEnter,
  VillageLot,
  VillageLeave,
  HeroShop,
  Furniture,
  ManStates,
  ManStatesOff,
  RememberedPlace
};

// The remembered place the cue names: a map with a place name.
inline constexpr uint16_t kRememberedMap = 15934;

// Where the village cue puts the player, and the lot its update builds on.
inline constexpr uint16_t kVillageMap = 21000, kVillageX = 1900, kVillageY = 750;
inline constexpr uint8_t kVillageCueLot = 20, kVillageCueStyle = 5, kVillageCueSign = 3;

inline constexpr int kSampleSafeBoxKinds = 5000;

// The safe box's contents: kinds of the sample stall goods, each with its
// own value, so that every line is an entry of its own.
std::string SafeBoxListBody();
// The furniture the cue gives: a cabinet, a bed and the game board.
inline constexpr uint16_t kSampleFurniture[] = {49501, 49503, 49505};
std::string FurnitureGiftBody();
// Lot 20 of the village with a house, its door closed and a signboard.
std::string VillageLotUpdateBody();
// The man states of the cue: the first glow and the second status mark on
// (state 1) or off (state 2) for the role.
std::string ManStatesBody(int32_t role, bool on);
// The remembered place's question: map, x and y.
std::string RememberedPlaceBody();
// The cue's messages besides a scene change, which the server sends itself;
// ownRole is the role in the game.
std::vector<std::pair<uint8_t, std::string>> HousingCueMessages(THousingCue cue,
                                                                int32_t ownRole = 0);

struct THousingShotCues : TShotCues<THousingCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

}  // namespace testserver
