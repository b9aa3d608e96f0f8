#include "testserver/chance_games.h"

#include "platform/le_bytes.h"
#include "sampledata/event_pack_writer.h"
#include "testserver/testserver.h"

namespace testserver {

namespace {

constexpr uint8_t kChanceRequest = 49, kChanceActivity = 50, kCouponFamily = 162, kCouponSub = 50;
constexpr uint8_t kChanceUseItem = 11;
constexpr uint8_t kSubPicks = 0x3F, kSubSpin = 0x40, kSubBet = 0x41, kSubLeave = 0x42,
                  kSubPoke = 0x46, kSubPokeLeave = 0x47, kSubWheelSpin = 0x80,
                  kSubWheelAgain = 0x81, kSubWheelLeave = 0x82, kSubBonusPull = 0x88,
                  kSubOpenBox = 0x99, kSubBox2 = 0x9A, kSubBox3 = 0x9B, kSubBoxTake = 0x9C,
                  kSubBoxRaise = 0x9D, kSubBox1 = 0xA3, kSubGoldenBox = 0xB1, kSubLuxuryPull = 0xB7;
// The event coupons of the slot machine's kinds 1..3 and 5..8.
constexpr uint16_t kEventCoupons[] = {58216, 58240, 63055, 37279, 37287, 37293, 58988};
// The sample machine's prizes of each coupon kind: the first wins.
constexpr uint16_t kKindPrizes[] = {48015, 48022, 48022, 37269, 40270, 63035, 28199};

uint8_t ChanceByte(const std::string& b, size_t i) {
  return i < b.size() ? static_cast<uint8_t>(b[i]) : 0;
}
uint16_t ChanceWord(const std::string& b, size_t i) {
  return static_cast<uint16_t>(ChanceByte(b, i) | ChanceByte(b, i + 1) << 8);
}

std::string ChanceSub(uint8_t sub) {
  return std::string(1, static_cast<char>(sub));
}

std::string WheelRecord(uint8_t kind, uint16_t item, uint8_t count) {
  std::string r(1, static_cast<char>(kind));
  lebytes::PutU16(r, item);
  r += static_cast<char>(count);
  return r;
}

TChanceMessages RingAnswer(uint8_t sub, const std::string& body, TChanceState& s) {
  if (sub == kSubPicks) {
    s.RingPicks.clear();
    for (size_t i = 2; i + 1 < body.size() && s.RingPicks.size() < 9; i += 2)
      s.RingPicks.push_back(ChanceWord(body, i));
    // Nine picks open the machine; anything else is the wrong kind.
    return {
        {kChanceActivity, ChanceSub(96) + std::string(1, char(s.RingPicks.size() == 9 ? 1 : 4))}};
  }
  if (sub == kSubSpin) {
    std::string prize = ChanceSub(97);
    // Group C's first pick first, then the others in turn.
    const uint16_t code =
        s.RingPicks.empty()
            ? 0
            : s.RingPicks[(4 + static_cast<size_t>(s.RingSpins)) % s.RingPicks.size()];
    ++s.RingSpins;
    lebytes::PutU16(prize, code);
    return {{kChanceActivity, prize}};
  }
  if (sub == kSubBet) {
    const uint8_t bet = ChanceByte(body, 2);
    if (bet == 3) return {{kChanceActivity, ChanceSub(99) + std::string(1, char(1))}};
    if (bet != 1 && bet != 2) return {};
    // The first bet is won, the next lost, and so on.
    std::string answer = ChanceSub(98);
    lebytes::PutU16(answer, 0);
    answer += static_cast<char>(s.Bets++ % 2 == 0 ? 1 : 2);
    return {{kChanceActivity, answer}};
  }
  return {};
}

TChanceMessages PokeAnswer(const std::string& body, TChanceState& s) {
  if (body.size() != 10) return {};
  const uint16_t kind = ChanceWord(body, 2);
  const uint32_t id =
      static_cast<uint32_t>(ChanceWord(body, 4)) | static_cast<uint32_t>(ChanceWord(body, 6)) << 16;
  const uint8_t col = ChanceByte(body, 8), row = ChanceByte(body, 9);
  // Results in turn: a thank-you, a consolation prize with an item, the top prize.
  const uint8_t result = static_cast<uint8_t>(2 + s.PokeTurn++ % 3);
  std::string answer = ChanceSub(103);
  lebytes::PutU16(answer, kind);
  lebytes::PutU32(answer, id);
  answer += static_cast<char>(col);
  answer += static_cast<char>(row);
  answer += static_cast<char>(result);
  lebytes::PutU16(answer, result == 3 ? 28055 : 0);
  answer += static_cast<char>(result == 3 ? 2 : 0);
  std::string counts = ChanceSub(102);
  lebytes::PutU16(counts, kind);
  lebytes::PutU32(counts, id);
  counts += std::string{0, 0, 0};
  counts += static_cast<char>(54 - s.PokeTurn);
  counts += static_cast<char>(result == 4 ? 4 : 5);
  return {{kChanceActivity, answer}, {kChanceActivity, counts}};
}

TChanceMessages BoxPrizes() {
  std::string body = ChanceSub(115);
  for (size_t i = 0; i < 18; ++i)
    body += WheelRecord(1, kSampleBoxItems[i % kSampleBoxItems.size()],
                        static_cast<uint8_t>(1 + i / 6));
  return {{kChanceActivity, body}};
}

TChanceMessages BoxRanking() {
  std::string body = ChanceSub(120);
  lebytes::PutU16(body, 3);
  const char* names[3][2] = {{"rich", "s1"}, {"lucky", "s2"}, {"keys", "s1"}};
  for (int i = 0; i < 3; ++i) {
    lebytes::PutU32(body, 0);
    lebytes::PutU32(body, 0);
    lebytes::PutU32(body, static_cast<uint32_t>(30 - 7 * i));
    const std::string player = names[i][0], server = names[i][1];
    body += static_cast<char>(player.size()) + player + std::string(16 - player.size(), '\0');
    body += static_cast<char>(server.size()) + server + std::string(12 - server.size(), '\0');
  }
  return {{kChanceActivity, body}};
}

TChanceMessages CouponResult(uint8_t code, uint8_t sub, uint16_t item) {
  std::string body = ChanceSub(sub);
  lebytes::PutU16(body, item);
  return {{code, body}};
}

}  // namespace

bool IsChanceGameRequest(const std::string& body) {
  if (body.size() == 4 && ChanceByte(body, 0) == kCouponFamily && ChanceByte(body, 1) == kCouponSub)
    return true;
  if (body.size() < 2 || ChanceByte(body, 0) != kChanceRequest) return false;
  switch (ChanceByte(body, 1)) {
    case kSubPicks:
    case kSubSpin:
    case kSubBet:
    case kSubLeave:
    case kSubPoke:
    case kSubPokeLeave:
    case kSubWheelSpin:
    case kSubWheelAgain:
    case kSubWheelLeave:
    case kSubBonusPull:
    case kSubOpenBox:
    case kSubBox2:
    case kSubBox3:
    case kSubBoxTake:
    case kSubBoxRaise:
    case kSubBox1:
    case kSubGoldenBox:
    case kSubLuxuryPull:
      return true;
    default:
      return false;
  }
}

TChanceMessages ChanceGameAnswer(const std::string& body, TChanceState& s) {
  if (!IsChanceGameRequest(body)) return {};
  if (ChanceByte(body, 0) == kCouponFamily) {
    ++s.CouponSpins;
    return CouponResult(169, 184, kSampleCouponPrize);
  }
  const uint8_t sub = ChanceByte(body, 1);
  switch (sub) {
    case kSubPicks:
    case kSubSpin:
    case kSubBet:
      return RingAnswer(sub, body, s);
    case kSubPoke:
      return PokeAnswer(body, s);
    case kSubWheelSpin:
    case kSubWheelAgain: {
      const uint16_t item =
          kSampleWheelItems[static_cast<size_t>(2 + s.WheelSpins++) % kSampleWheelItems.size()];
      return {{kChanceActivity, ChanceSub(113) + WheelRecord(1, item, 1)}};
    }
    case kSubOpenBox:
    case kSubGoldenBox:
      s.BoxSpins = 0;
      return BoxPrizes();
    case kSubBox1:
    case kSubBox2:
    case kSubBox3: {
      const size_t cell = static_cast<size_t>(4 + 5 * s.BoxSpins++) % 18;
      return {{kChanceActivity,
               ChanceSub(116) + WheelRecord(1, kSampleBoxItems[cell % kSampleBoxItems.size()],
                                            static_cast<uint8_t>(1 + cell / 6))}};
    }
    case kSubBoxRaise:
      return {{kChanceActivity, ChanceSub(119)}};
    case kSubBoxTake:
      return BoxRanking();
    case kSubBonusPull: {
      TChanceMessages out = CouponResult(190, 16, 28055);
      const TChanceMessages bonus = CouponResult(189, 72, 28312);
      out.insert(out.begin(), bonus.begin(), bonus.end());
      return out;
    }
    case kSubLuxuryPull:
      return CouponResult(190, 16, 28295);
    default:
      return {};  // the machines and boards left: nothing to say
  }
}

TChanceMessages ChanceCouponUseAnswer(const std::string& body, TChanceState& s) {
  if (body.size() < 3 || ChanceByte(body, 0) != kChanceUseItem) return {};
  const uint16_t item = ChanceWord(body, 1);
  for (size_t i = 0; i < std::size(kEventCoupons); ++i) {
    if (kEventCoupons[i] != item) continue;
    ++s.CouponSpins;
    return CouponResult(190, 16, kKindPrizes[i]);
  }
  return {};
}

TChanceMessages PokeBoardMessages() {
  std::string body = ChanceSub(101);
  lebytes::PutU16(body, kSamplePokeKind);
  lebytes::PutU32(body, kSamplePokeBoard);
  std::string cells(100, '\0');
  for (size_t c : {3u, 14u, 27u, 45u, 58u, 66u, 81u, 99u}) cells[c] = 1;
  return {{kChanceActivity, body + cells}};
}

TChanceMessages BoxWheelMessages() {
  return BoxPrizes();
}

TChanceMessages OnlineWheelMessages() {
  std::string body = ChanceSub(112);
  for (size_t i = 0; i < 22; ++i)
    body += WheelRecord(1, kSampleWheelItems[i % kSampleWheelItems.size()],
                        static_cast<uint8_t>(1 + i / 6));
  return {{kChanceActivity, body}};
}

bool TChanceShotCues::Parse(const std::string& option, const char* value) {
  static const std::pair<const char*, TChanceCue> kOptions[] = {
      {"--ring-counter-on-shot", TChanceCue::RingCounter},
      {"--box-wheel-on-shot", TChanceCue::BoxWheel}};
  return ParseFrom(kOptions, option, value);
}

const char* TChanceShotCues::Usage() {
  return "  --ring-counter-on-shot FILE  once FILE exists the player stands at the town's\n"
         "                  token-games counter, whose prize groups open the ring machine\n"
         "  --box-wheel-on-shot FILE  once FILE exists the sample treasure box's prizes\n"
         "                  come (50/115) and open the treasure wheel\n";
}

void SendChanceCue(TestServer& server, TChanceCue cue) {
  if (cue == TChanceCue::RingCounter) {
    using R = sampledata::SampleTownRingSpot;
    server.SendSceneChange(3300, R::kX + 20, R::kY + 20, 4);
  }
  if (cue == TChanceCue::BoxWheel)
    for (const auto& [code, body] : BoxWheelMessages()) server.SendToClient(code, body);
}

}  // namespace testserver
