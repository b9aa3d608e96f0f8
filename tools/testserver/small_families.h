#pragma once
// The server's side of the small families the demo shows: a passer-by at
// the south lane with his Q-pet and his mounted horse, a merchant's stall
// beside him with its lines, the answers to a mercenary hired and one
// dismissed, and a prison rescue's result. Each comes once a shot is taken.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"

namespace testserver {

// The passer-by and the stall keeper, on open ground north of the houses,
// where the view shows them whole above the control bar.
inline constexpr int32_t kPasserById = 31390, kLaneKeeperId = 31391;
inline constexpr uint16_t kPasserByX = 1300, kPasserByY = 380;
inline constexpr uint16_t kLaneKeeperX = 1380, kLaneKeeperY = 380;
// Where the player is put to watch them: above the rider, on no spot of the
// town (a spot's talk or list would cover the lane).
inline constexpr uint16_t kLaneWatchX = 1300, kLaneWatchY = 320;
inline constexpr uint16_t kPasserByPetKind = 52004;
// The horse kind byte (kind + 1) he rides.
inline constexpr uint8_t kPasserByHorseByte = 3;
// The stall's colour index and its two lines (UTF-8).
inline constexpr uint8_t kLaneStallColour = 2;
inline constexpr const char* kLaneStallLines[] = {"好货便宜卖", "欢迎光临"};
// The hired and the dismissed mercenaries, and the money left after the
// hire.
inline constexpr const char* kHiredMercenary = "铁臂";  // UTF-8
inline constexpr int32_t kMoneyAfterHire = 88000;
inline constexpr uint8_t kDismissedPlace = 1;

enum class TSmallFamilyCue { PasserBy, Hire, Dismiss, Rescue, Leave };
struct TSmallFamilyShotCues : TShotCues<TSmallFamilyCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};

using TSmallFamilyMessages = std::vector<std::pair<uint8_t, std::string>>;
// PasserBy: the two men enter (message 2), the passer-by's Q-pet (183/23)
// and horse, mounted and ridden (172/6, 172/3), and the keeper's stall
// (189/26). Hire: 183/1 with the money left. Dismiss: 183/5 for place 1.
// Rescue: 175/2, the blacksmith rescued. Leave: both men leave (98).
TSmallFamilyMessages SmallFamilyCueMessages(TSmallFamilyCue cue);

}  // namespace testserver
