#include "features/tablegames/hobb/card_rules.h"

#include <algorithm>
#include <utility>

namespace hobb {

namespace {

struct TFace {
  uint8_t Rank = 0, Suit = 0;
};

int FaceOrder(uint8_t c) {
  return c == 0 ? 1000 : CardRank(c) * 8 + CardSuit(c);
}

}  // namespace

void SortHand(std::array<uint8_t, 13>& cards) {
  for (size_t b = 0; b < cards.size(); ++b) {
    size_t best = b;
    for (size_t k = b + 1; k < cards.size(); ++k)
      if (FaceOrder(cards[k]) < FaceOrder(cards[best])) best = k;
    if (best != b) std::swap(cards[b], cards[best]);
  }
}

TCardPlay ClassifyCards(const std::vector<uint8_t>& codes) {
  for (uint8_t c : codes)
    if (!IsCardCode(c)) return {};
  const auto keyed = [](uint8_t kind, TFace key) {
    return TCardPlay{kind, ClimbValue(key.Rank), key.Suit};
  };
  const auto face = [](uint8_t c) { return TFace{CardRank(c), CardSuit(c)}; };
  if (codes.size() == 1) return keyed(kSingle, face(codes[0]));
  if (codes.size() == 2) {
    const TFace a = face(codes[0]), b = face(codes[1]);
    if (a.Rank != b.Rank) return {};
    return keyed(kPair, a.Suit > b.Suit ? a : b);
  }
  if (codes.size() != 5) return {};
  std::array<TFace, 5> f{};
  for (size_t i = 0; i < 5; ++i) f[i] = face(codes[i]);
  std::sort(f.begin(), f.end(),
            [](TFace a, TFace b) { return a.Rank != b.Rank ? a.Rank < b.Rank : a.Suit < b.Suit; });
  const auto countRank = [&](uint8_t r) {
    return static_cast<int>(
        std::count_if(f.begin(), f.end(), [r](TFace x) { return x.Rank == r; }));
  };
  const int low = countRank(f[0].Rank), high = countRank(f[4].Rank);
  if (low == 4) return keyed(kFourOfAKind, f[0]);
  if (high == 4) return keyed(kFourOfAKind, f[4]);
  if (low == 3 && high == 2) return keyed(kFullHouse, f[0]);
  if (low == 2 && high == 3) return keyed(kFullHouse, f[4]);
  TFace key;
  if (f[0].Rank == 1 && f[1].Rank == 10) {
    for (size_t i = 2; i < 5; ++i)
      if (f[i].Rank != f[i - 1].Rank + 1) return {};
    key = f[0];
  } else {
    for (size_t i = 1; i < 5; ++i)
      if (f[i].Rank != f[i - 1].Rank + 1) return {};
    key = f[0].Rank == 2 ? f[0] : f[4];
  }
  const bool flush = std::all_of(f.begin(), f.end(), [&](TFace x) { return x.Suit == f[0].Suit; });
  return keyed(flush ? kStraightFlush : kStraight, key);
}

bool BeatsTable(const TCardPlay& p, uint8_t t, uint8_t v, uint8_t s) {
  switch (p.Kind) {
    case kFourOfAKind:
      return !(t == kStraightFlush || (t == kFourOfAKind && p.Value < v));
    case kStraightFlush:
      return !(t == kStraightFlush && (p.Value < v || (p.Value == v && s > p.Suit)));
    case kFullHouse:
      return !(t != 0 && (t != kFullHouse || (v != 0 && v > p.Value)));
    case kSingle:
    case kPair:
    case kStraight:
      return !(t != 0 &&
               (t != p.Kind || (v != 0 && (v > p.Value || (v == p.Value && s > p.Suit)))));
    default:
      return false;
  }
}

TSelectionCheck CheckSelection(const std::array<uint8_t, 13>& hand,
                               const std::array<bool, 13>& selected, uint8_t t, uint8_t v,
                               uint8_t s) {
  TSelectionCheck out;
  bool holdsThree = false, threeSelected = false;
  for (size_t i = 0; i < hand.size(); ++i) {
    if (hand[i] == kThreeOfClubs) holdsThree = true;
    if (!selected[i] || hand[i] == 0) continue;
    if (hand[i] == kThreeOfClubs) threeSelected = true;
    out.Codes.push_back(hand[i]);
    if (out.Codes.size() > 5) {
      out.Verdict = TSelectionVerdict::BadGroup;
      return out;
    }
  }
  if (out.Codes.empty()) return out;
  if (holdsThree && !threeSelected) {
    out.Verdict = TSelectionVerdict::ThreeFirst;
    return out;
  }
  if (out.Codes.size() == 3 || out.Codes.size() == 4) {
    out.Verdict = TSelectionVerdict::BadGroup;
    return out;
  }
  out.Play = ClassifyCards(out.Codes);
  out.Verdict = out.Play.Kind != 0 && BeatsTable(out.Play, t, v, s) ? TSelectionVerdict::Play
                                                                    : TSelectionVerdict::Refused;
  return out;
}

const char* CardKindName(uint8_t kind) {
  static constexpr const char* kNames[7] = {"随意", "单张", "一对",  "顺子",
                                            "葫芦", "四条", "同花顺"};
  return kind < 7 ? kNames[kind] : "?";
}

const char* CardSuitName(uint8_t suit) {
  static constexpr const char* kNames[5] = {"无", "梅花", "方块", "红心", "黑桃"};
  return suit < 5 ? kNames[suit] : "?";
}

uint8_t LowestCard(const std::array<uint8_t, 13>& hand) {
  uint8_t best = 0;
  for (uint8_t c : hand) {
    if (!IsCardCode(c)) continue;
    if (best == 0 || ClimbValue(CardRank(c)) < ClimbValue(CardRank(best)) ||
        (ClimbValue(CardRank(c)) == ClimbValue(CardRank(best)) && CardSuit(c) < CardSuit(best)))
      best = c;
  }
  return best;
}

}  // namespace hobb
