#pragma once
// The server's side of the small families the demo shows: a passer-by by
// the market with his Q-pet and his mounted horse, a merchant's stall
// beside him with its lines and its goods on the ground, the answers to a mercenary hired and one
// dismissed, and a prison rescue's result. Each comes once a shot is taken.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "testserver/shot_cues.h"
#include "testserver/stall_answers.h"

namespace testserver {

// The passer-by and the stall keeper, on open ground above the market, where
// the view shows them whole above the control bar. The keeper stands on the
// town's stall ground (his goods lie on free grass below and left of him,
// clear of the roofs, which are drawn over the ground); his sign hangs to his
// left on the right half of the view, so the rider stands to his right, clear
// of it.
inline constexpr int32_t kPasserById = 31390, kLaneKeeperId = 31391;
inline constexpr uint16_t kPasserByX = 880, kPasserByY = 230;
// He rides in from a little north of it: his Q-pet, put where he stands
// when it comes, takes its place beside him as he moves (a man walking
// south has his pet at his side; walking east or west, behind him).
inline constexpr uint16_t kPasserByFromY = kPasserByY - 40;
inline constexpr uint16_t kLaneKeeperX = 720, kLaneKeeperY = 160;
// Where the player is put to watch them: below the keeper and right of his
// goods, on no spot of the town (a spot's talk or list would cover the
// lane).
inline constexpr uint16_t kLaneWatchX = 700, kLaneWatchY = 250;
inline constexpr uint16_t kPasserByPetKind = 52012;
// The horse kind byte (kind + 1) he rides.
inline constexpr uint8_t kPasserByHorseByte = 3;
// The stall's colour index and its two lines (UTF-8).
inline constexpr uint8_t kLaneStallColour = 2;
inline constexpr const char* kLaneStallLines[] = {"好货便宜卖", "欢迎光临"};
// The stall's goods, laid out on the ground before it: pine wood and a jade
// pendant, for money.
std::vector<TStallDesk::Good> LaneStallGoods();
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
// and horse, mounted and ridden (172/6, 172/3), his few steps south
// (message 6), and the keeper's stall
// (189/26), whose goods the server's stall desk answers for. Hire: 183/1 with the money left. Dismiss: 183/5 for place 1.
// Rescue: 175/2, the blacksmith rescued. Leave: both men leave (98).
TSmallFamilyMessages SmallFamilyCueMessages(TSmallFamilyCue cue);

}  // namespace testserver
