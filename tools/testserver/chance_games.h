#pragma once
// The games of chance as the server plays them: the ring machine's picks,
// spin, double-or-nothing bets and collection (49 0x3F..0x42 answered by
// message 50/96..99), the poke board (0x46, 0x47; 50/101..104), the online
// wheel (0x80..0x82; 50/112, 113), the treasure-box wheel and its ranking
// (0x99..0x9D, 0xA3, 0xB1; 50/115, 116, 119, 120), and the coupon machine's
// results (162 50 and the use of an event coupon: 169/184, 190/16; the
// bonus of 0x88: 189/72). Every outcome is the server's, chosen in a fixed
// order so that tests and the demo know it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sampledata/chance_items_writer.h"
#include "testserver/shot_cues.h"

namespace testserver {

using TChanceMessages = std::vector<std::pair<uint8_t, std::string>>;

struct TChanceState {
  std::vector<uint16_t> RingPicks;  // the nine items of the last choice
  int RingSpins = 0;
  int Bets = 0;
  uint8_t PokeTurn = 0;
  int WheelSpins = 0;
  int BoxSpins = 0;
  int CouponSpins = 0;
};

// The board and the wheel the server offers (the demo pushes them).
constexpr uint16_t kSamplePokeKind = 2;
constexpr uint32_t kSamplePokeBoard = 90210;
// The prizes of the online wheel and of the sample treasure box, the
// slot coupon and the item each coupon spin wins live with the sample items.
using sampledata::kSampleBoxItems;
using sampledata::kSampleSlotCoupon;
using sampledata::kSampleWheelItems;
constexpr uint16_t kSampleCouponPrize = sampledata::kSampleSlotPrizes[0];

bool IsChanceGameRequest(const std::string& body);
TChanceMessages ChanceGameAnswer(const std::string& body, TChanceState& state);
// The use of an event coupon (request 11 for a coupon item): the result.
TChanceMessages ChanceCouponUseAnswer(const std::string& body, TChanceState& state);
// 50/101: the sample poke board, a few cells open.
TChanceMessages PokeBoardMessages();
// 50/112: the sample wheel's prizes.
TChanceMessages OnlineWheelMessages();
// 50/115: the sample treasure box's eighteen prizes, which open the
// treasure wheel (the demo offers it without a box opened first).
TChanceMessages BoxWheelMessages();

class TestServer;

// The cues the demo arms with a screenshot: the player put at the town's
// token-games counter, whose service opens the prize-group choice of the
// ring machine.
enum class TChanceCue : uint8_t { RingCounter, BoxWheel };
struct TChanceShotCues : TShotCues<TChanceCue> {
  bool Parse(const std::string& option, const char* value);
  static const char* Usage();
};
void SendChanceCue(TestServer& server, TChanceCue cue);

}  // namespace testserver
