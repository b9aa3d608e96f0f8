#include "testserver/hobb_tables.h"

#include <algorithm>

#include "platform/codepage.h"

namespace testserver {

namespace {

constexpr uint8_t kHobbTableMessage = 184, kHobbChatMessage = 4;
constexpr int32_t kHobbRefereeId = 100;

std::string HobbI32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

std::string HobbB(std::initializer_list<uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

void HobbAdd(THobbMessages& out, uint8_t sub, const std::string& rest) {
  out.emplace_back(kHobbTableMessage, std::string(1, static_cast<char>(sub)) + rest);
}

// A refusal in the chat log, from the referee.
void HobbRefuse(THobbMessages& out, const char* utf8) {
  out.emplace_back(kHobbChatMessage, std::string(1, 1) + HobbI32(kHobbRefereeId) +
                                         std::string(1, '\0') + plat::Utf8ToGbk(utf8));
}

// --- the tile game

// The player's winning five as the server dealt and scripted them.
constexpr uint8_t kHobbTileWin[5] = {1, 2, 3, 9, 9};
constexpr uint8_t kHobbTileTaken = 12, kHobbTileWinning = 9;

bool HobbTileClaimHolds(const std::vector<uint8_t>& hand, uint8_t piece) {
  std::vector<uint8_t> five = hand;
  five.push_back(piece);
  std::sort(five.begin(), five.end());
  return five.size() == 5 && std::equal(five.begin(), five.end(), kHobbTileWin);
}

THobbMessages HobbTileAnswer(uint8_t sub, uint8_t value, int32_t own, int32_t opponent,
                             THobbScript& s) {
  THobbMessages out;
  switch (sub) {
    case 183:
      // Ready: the dealer, the hand, and the opponent's draw and discard.
      HobbAdd(out, 188, HobbI32(opponent));
      s.Hand = {1, 2, 3, kHobbTileWinning};
      HobbAdd(out, 190, HobbB({1, 9, 2, 3}));
      HobbAdd(out, 191, HobbI32(opponent));
      HobbAdd(out, 193, HobbI32(opponent) + HobbB({2}));
      s.LastDiscard = kHobbTileTaken;
      HobbAdd(out, 195, HobbI32(opponent) + HobbB({kHobbTileTaken}));
      return out;
    case 184:
      switch (value) {
        case 6:
          ++s.Passes;
          if (s.Passes == 1) {
            HobbAdd(out, 191, HobbI32(own));
          } else if (s.Passes == 2) {
            HobbAdd(out, 191, HobbI32(kTableThird));
            HobbAdd(out, 193, HobbI32(kTableThird) + HobbB({2}));
            s.LastDiscard = kHobbTileWinning;
            HobbAdd(out, 195, HobbI32(kTableThird) + HobbB({kHobbTileWinning}));
            HobbAdd(out, 197, HobbI32(kTableFourth) + HobbB({3}));
          }
          return out;
        case 1:
          HobbAdd(out, 193, HobbI32(own) + HobbB({1}));
          s.Hand.push_back(s.LastDiscard);
          HobbAdd(out, 194, HobbB({s.LastDiscard}));
          return out;
        case 2:
          HobbAdd(out, 193, HobbI32(own) + HobbB({2}));
          s.Hand.push_back(13);
          HobbAdd(out, 194, HobbB({13}));
          return out;
        case 4:
        case 5: {
          if (!HobbTileClaimHolds(s.Hand, s.LastDiscard)) {
            HobbRefuse(out, "胡牌不成立");
            return out;
          }
          HobbAdd(out, 192,
                  HobbI32(own) + HobbI32(value == 4 ? kTableThird : 0) + HobbB({0x03, 3}));
          HobbAdd(out, 196,
                  HobbI32(own) + HobbB({1, 2, 3, 9, 9}) + HobbI32(kTableThird) +
                      HobbB({7, 7, 11, 12, 0}) + HobbI32(kTableFourth) + HobbB({4, 5, 14, 14, 0}) +
                      HobbI32(opponent) + HobbB({6, 8, 10, 13, 0}));
          HobbAdd(out, 189, HobbI32(own) + HobbI32(12000) + HobbI32(kTableThird) + HobbI32(-4000));
          HobbAdd(out, 198, HobbB({5}) + HobbI32(kTableFourth) + HobbB({2}));
          return out;
        }
        default:
          return out;
      }
    case 185: {
      // The player's discard: a piece he does not hold is refused.
      const auto it = std::find(s.Hand.begin(), s.Hand.end(), value);
      if (it == s.Hand.end()) {
        HobbRefuse(out, "没有这张牌");
        return out;
      }
      s.Hand.erase(it);
      HobbAdd(out, 195, HobbI32(own) + HobbB({value}));
      return out;
    }
    case 186:
      if (value == 2) {
        s.Passes = 0;
        HobbAdd(out, 187, "");
      }
      return out;
    case 187:
      HobbAdd(out, 197, HobbI32(opponent) + HobbB({static_cast<uint8_t>(value % 8 + 1)}));
      return out;
    default:
      return out;
  }
}

// --- the card game

constexpr uint8_t HobbCard(int rank, int suit) {
  return static_cast<uint8_t>((suit - 1) * 13 + rank);
}
constexpr uint8_t HobbClimb(uint8_t c) {
  return static_cast<uint8_t>(((c - 1) % 13 + 1 + 10) % 13 + 1);
}
constexpr uint8_t HobbSuitOf(uint8_t c) {
  return static_cast<uint8_t>((c - 1) / 13 + 1);
}

const std::vector<uint8_t> kHobbCardHand = {
    HobbCard(13, 4), HobbCard(3, 1),  HobbCard(10, 1), HobbCard(3, 2), HobbCard(4, 3),
    HobbCard(5, 4),  HobbCard(6, 1),  HobbCard(7, 2),  HobbCard(8, 3), HobbCard(9, 4),
    HobbCard(11, 2), HobbCard(12, 3), HobbCard(13, 1)};

std::string HobbPlay(int32_t id, uint8_t kind, uint8_t variant, uint8_t value, uint8_t suit,
                     const std::vector<uint8_t>& cards) {
  return HobbI32(id) + HobbB({kind, variant, value, suit}) +
         std::string(cards.begin(), cards.end());
}

THobbMessages HobbCardAnswer(const std::string& body, int32_t own, int32_t opponent,
                             THobbScript& s) {
  THobbMessages out;
  const auto at = [&](size_t i) { return i < body.size() ? static_cast<uint8_t>(body[i]) : 0; };
  const uint8_t sub = at(1), what = at(3);
  if (sub == 0xBD && what == 1) {
    // The shuffle was seen: the cut card (the club four) and the hand.
    s.Hand = kHobbCardHand;
    HobbAdd(out, 202,
            HobbB({HobbCard(4, 1)}) + std::string(kHobbCardHand.begin(), kHobbCardHand.end()));
    return out;
  }
  if (sub == 0xBD && what == 2) {
    HobbAdd(out, 200, HobbB({2}));
    HobbAdd(out, 203, HobbI32(own));
    return out;
  }
  if (sub == 0xBE && what == 1) {
    std::vector<uint8_t> cards(body.begin() + std::min<size_t>(5, body.size()), body.end());
    const bool held = !cards.empty() && std::all_of(cards.begin(), cards.end(), [&](uint8_t c) {
      return std::find(s.Hand.begin(), s.Hand.end(), c) != s.Hand.end();
    });
    if (!held) {
      HobbRefuse(out, "出牌无效");
      HobbAdd(out, 203, HobbI32(own));
      return out;
    }
    for (uint8_t c : cards) s.Hand.erase(std::find(s.Hand.begin(), s.Hand.end(), c));
    const uint8_t key = cards.back();
    HobbAdd(out, 205, HobbPlay(own, at(4), 0, HobbClimb(key), HobbSuitOf(key), cards));
    // The third player bombs with four aces, the others pass, and the turn
    // comes back to the player.
    HobbAdd(
        out, 205,
        HobbPlay(kTableThird, 5, 1, 12, 1,
                 {HobbCard(1, 1), HobbCard(1, 2), HobbCard(1, 3), HobbCard(1, 4), HobbCard(2, 1)}));
    HobbAdd(out, 205, HobbI32(kTableFourth) + HobbB({7}));
    HobbAdd(out, 205, HobbI32(opponent) + HobbB({7}));
    HobbAdd(out, 206, HobbI32(opponent) + HobbB({2}));
    HobbAdd(out, 203, HobbI32(own));
    s.Passes = 1;
    return out;
  }
  if (sub == 0xBE && what == 2) {
    HobbAdd(out, 205, HobbI32(own) + HobbB({7}));
    if (s.Passes != 1) return out;
    // The player passed the bomb: the bomber goes out with his last card.
    s.Passes = 2;
    HobbAdd(out, 203, HobbI32(kTableThird));
    HobbAdd(out, 205, HobbPlay(kTableThird, 1, 0, 13, 4, {HobbCard(2, 4)}));
    std::string result = HobbI32(kTableThird) + HobbI32(3900);
    result += HobbI32(own) + HobbB({static_cast<uint8_t>(s.Hand.size()), 1}) + HobbI32(1200);
    result += HobbI32(kTableFourth) + HobbB({13, 2}) + HobbI32(2600);
    result += HobbI32(opponent) + HobbB({13, 1}) + HobbI32(1300);
    HobbAdd(out, 204, result);
    HobbAdd(out, 201, HobbI32(kTableThird) + HobbI32(13900) + HobbI32(own) + HobbI32(8800));
    HobbAdd(out, 198, HobbB({6}) + HobbI32(kTableFourth) + HobbB({2}));
    return out;
  }
  if (sub == 0xBF && what == 2) {
    HobbAdd(out, 200, HobbB({1}));
    return out;
  }
  if (sub == 0xC0)
    HobbAdd(out, 206, HobbI32(kTableFourth) + HobbB({static_cast<uint8_t>(what % 8 + 1)}));
  return out;
}

}  // namespace

THobbMessages HobbTableStart(uint8_t kind, uint8_t table, int32_t own, int32_t opponent,
                             THobbScript& s) {
  s = THobbScript{};
  s.Kind = kind;
  s.Table = table;
  THobbMessages out;
  const std::string seats =
      HobbI32(opponent) + HobbI32(own) + HobbI32(kTableThird) + HobbI32(kTableFourth);
  if (kind == 5) {
    HobbAdd(out, 186,
            seats + HobbI32(15) + HobbB({1}) + HobbI32(5000) + HobbI32(1000) + HobbB({table}));
    HobbAdd(out, 189,
            HobbI32(opponent) + HobbI32(50000) + HobbI32(own) + HobbI32(20000) +
                HobbI32(kTableThird) + HobbI32(30000) + HobbI32(kTableFourth) + HobbI32(40000));
    HobbAdd(out, 187, "");
  } else if (kind == 6) {
    HobbAdd(out, 199, seats + HobbI32(20) + HobbB({1}) + HobbI32(100) + HobbB({table}));
    HobbAdd(out, 201,
            HobbI32(opponent) + HobbI32(9000) + HobbI32(own) + HobbI32(10000) +
                HobbI32(kTableThird) + HobbI32(10000) + HobbI32(kTableFourth) + HobbI32(11000));
    HobbAdd(out, 200, HobbB({1}));
  }
  return out;
}

bool IsHobbRequest(const THobbScript& s, uint8_t sub) {
  if (s.Kind == 5) return sub >= 183 && sub <= 187;
  if (s.Kind == 6) return sub >= 0xBD && sub <= 0xC0;
  return false;
}

THobbMessages HobbTableAnswer(const std::string& body, int32_t own, int32_t opponent,
                              THobbScript& s) {
  const auto at = [&](size_t i) { return i < body.size() ? static_cast<uint8_t>(body[i]) : 0; };
  if (s.Kind == 5) return HobbTileAnswer(at(1), at(3), own, opponent, s);
  if (s.Kind == 6) return HobbCardAnswer(body, own, opponent, s);
  return {};
}

}  // namespace testserver
