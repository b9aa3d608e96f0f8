// The card game's rules as tables: classification and keys, the table
// comparison, the checks of a selection, the order of a dealt hand and the
// card a timed-out leader plays.
#include <gtest/gtest.h>

#include "features/tablegames/hobb/card_rules.h"

namespace {

using namespace hobb;

// Card codes by rank (1 ace .. 13 king) and suit (1 clubs .. 4 spades).
constexpr uint8_t C(int rank, int suit) {
  return static_cast<uint8_t>((suit - 1) * 13 + rank);
}
constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4;

TEST(CardRules, CodesRanksAndClimbingValues) {
  EXPECT_EQ(C(3, kClubs), 3);
  EXPECT_EQ(CardRank(52), 13);
  EXPECT_EQ(CardSuit(52), 4);
  EXPECT_EQ(ClimbValue(3), 1);
  EXPECT_EQ(ClimbValue(10), 8);
  EXPECT_EQ(ClimbValue(13), 11);
  EXPECT_EQ(ClimbValue(1), 12);
  EXPECT_EQ(ClimbValue(2), 13);
}

TEST(CardRules, Classification) {
  const struct {
    std::vector<uint8_t> Cards;
    uint8_t Kind, Value, Suit;
    const char* Why;
  } cases[] = {
      {{C(3, kClubs)}, kSingle, 1, kClubs, "single three"},
      {{C(7, kHearts), C(7, kClubs)}, kPair, 5, kHearts, "pair keyed by the higher suit"},
      {{C(7, kHearts), C(8, kClubs)}, 0, 0, 0, "unequal pair"},
      {{C(2, kClubs), C(3, kDiamonds), C(4, kHearts), C(5, kSpades), C(6, kClubs)},
       kStraight,
       13,
       kClubs,
       "2-6 keyed by the two"},
      {{C(10, kClubs), C(11, kDiamonds), C(12, kHearts), C(13, kSpades), C(1, kClubs)},
       kStraight,
       12,
       kClubs,
       "10-A keyed by the ace"},
      {{C(1, kClubs), C(2, kDiamonds), C(3, kHearts), C(4, kSpades), C(5, kHearts)},
       kStraight,
       3,
       kHearts,
       "A-5 keyed by the five"},
      {{C(3, kClubs), C(4, kDiamonds), C(5, kHearts), C(6, kSpades), C(7, kHearts)},
       kStraight,
       5,
       kHearts,
       "3-7 keyed by the seven"},
      {{C(11, kClubs), C(12, kDiamonds), C(13, kHearts), C(1, kSpades), C(2, kHearts)},
       0,
       0,
       0,
       "J-2 is no straight"},
      {{C(12, kClubs), C(13, kDiamonds), C(1, kHearts), C(2, kSpades), C(3, kHearts)},
       0,
       0,
       0,
       "Q-3 is no straight"},
      {{C(9, kClubs), C(9, kDiamonds), C(9, kHearts), C(9, kSpades), C(3, kHearts)},
       kFourOfAKind,
       7,
       kSpades,
       "four nines with a lower card"},
      {{C(9, kClubs), C(9, kDiamonds), C(9, kHearts), C(9, kSpades), C(13, kHearts)},
       kFourOfAKind,
       7,
       kClubs,
       "four nines with a higher card"},
      {{C(1, kClubs), C(1, kDiamonds), C(1, kHearts), C(5, kSpades), C(5, kHearts)},
       kFullHouse,
       12,
       kClubs,
       "three aces and a pair"},
      {{C(4, kClubs), C(4, kDiamonds), C(8, kHearts), C(8, kSpades), C(8, kClubs)},
       kFullHouse,
       6,
       kSpades,
       "a pair and three eights"},
      {{C(3, kClubs), C(4, kClubs), C(5, kClubs), C(6, kClubs), C(7, kClubs)},
       kStraightFlush,
       5,
       kClubs,
       "straight flush"},
      {{C(3, kClubs), C(4, kClubs), C(5, kClubs), C(6, kClubs), C(9, kClubs)},
       0,
       0,
       0,
       "a flush is no combination"},
      {{C(3, kClubs), C(3, kDiamonds), C(5, kClubs), C(5, kHearts), C(9, kClubs)},
       0,
       0,
       0,
       "two pairs"},
      {{C(3, kClubs), C(3, kDiamonds), C(3, kHearts), C(5, kHearts), C(9, kClubs)},
       0,
       0,
       0,
       "three and two odd cards"},
      {{C(3, kClubs), C(4, kClubs), C(5, kClubs)}, 0, 0, 0, "three cards"},
      {{0}, 0, 0, 0, "no card"},
      {{53}, 0, 0, 0, "a code past the deck"},
  };
  for (const auto& c : cases) {
    const TCardPlay p = ClassifyCards(c.Cards);
    EXPECT_EQ(p.Kind, c.Kind) << c.Why;
    if (c.Kind == 0) continue;
    EXPECT_EQ(p.Value, c.Value) << c.Why;
    EXPECT_EQ(p.Suit, c.Suit) << c.Why;
  }
}

TEST(CardRules, BeatingTheTable) {
  const struct {
    TCardPlay Own;
    uint8_t T, V, S;
    bool Legal;
    const char* Why;
  } cases[] = {
      {{kPair, 5, kHearts}, kPair, 5, kSpades, false, "equal pair with a lower suit"},
      {{kPair, 5, kHearts}, kPair, 4, kSpades, true, "higher pair"},
      {{kStraight, 13, kClubs}, kStraight, 12, kSpades, true, "2-6 beats 10-A"},
      {{kStraight, 3, kHearts}, kStraight, 5, kHearts, false, "A-5 loses to 3-7"},
      {{kSingle, 1, kSpades}, kPair, 1, kClubs, false, "kind must match"},
      {{kFourOfAKind, 7, kClubs}, kFullHouse, 12, kClubs, true, "four beats a full house"},
      {{kFourOfAKind, 7, kClubs}, kSingle, 13, kSpades, true, "four beats a single two"},
      {{kFourOfAKind, 7, kClubs}, kFourOfAKind, 8, kClubs, false, "lower four"},
      {{kFourOfAKind, 7, kClubs}, kStraightFlush, 1, kClubs, false, "four never beats a flush"},
      {{kStraightFlush, 5, kClubs}, kFourOfAKind, 13, kClubs, true, "flush beats four twos"},
      {{kStraightFlush, 5, kClubs}, kStraightFlush, 5, kHearts, false, "equal flush, lower suit"},
      {{kStraightFlush, 5, kSpades}, kStraightFlush, 5, kHearts, true, "equal flush, higher suit"},
      {{kFullHouse, 2, kClubs}, kFreeLead, 12, kSpades, true, "free lead takes any full house"},
      {{kFullHouse, 2, kClubs}, kFullHouse, 12, kSpades, false, "lower full house"},
      {{kFullHouse, 12, kClubs}, kFullHouse, 12, kSpades, true, "full houses ignore the suit"},
      {{kSingle, 1, kClubs}, kFreeLead, 13, kSpades, true, "free lead takes the lowest single"},
  };
  for (const auto& c : cases) EXPECT_EQ(BeatsTable(c.Own, c.T, c.V, c.S), c.Legal) << c.Why;
}

TEST(CardRules, SelectionChecks) {
  // A hand holding the club three; positions are hand slots.
  const std::array<uint8_t, 13> hand = {
      C(1, kClubs),  C(3, kClubs),  C(3, kDiamonds), C(4, kDiamonds), C(5, kHearts),
      C(6, kSpades), C(7, kClubs),  C(7, kHearts),   C(9, kClubs),    C(9, kDiamonds),
      C(9, kHearts), C(9, kSpades), C(13, kSpades)};
  const auto pick = [](std::initializer_list<int> slots) {
    std::array<bool, 13> s{};
    for (int i : slots) s[static_cast<size_t>(i)] = true;
    return s;
  };
  const struct {
    std::array<bool, 13> Selected;
    uint8_t T, V, S;
    TSelectionVerdict Verdict;
    uint8_t Kind;
    const char* Why;
  } cases[] = {
      {pick({}), 0, 0, 0, TSelectionVerdict::Nothing, 0, "nothing selected"},
      {pick({3}), 0, 0, 0, TSelectionVerdict::ThreeFirst, 0, "the club three comes first"},
      {pick({1}), 0, 0, 0, TSelectionVerdict::Play, kSingle, "the club three alone"},
      {pick({1, 2}), 0, 0, 0, TSelectionVerdict::Play, kPair, "a pair with the club three"},
      {pick({1, 2, 3}), 0, 0, 0, TSelectionVerdict::BadGroup, 0, "three cards"},
      {pick({1, 2, 3, 4}), 0, 0, 0, TSelectionVerdict::BadGroup, 0, "four cards"},
      {pick({1, 2, 3, 4, 5, 6}), 0, 0, 0, TSelectionVerdict::BadGroup, 0, "six cards"},
      {pick({1, 3, 4, 5, 6}), 0, 0, 0, TSelectionVerdict::Play, kStraight, "3-7 straight"},
      {pick({1, 8, 9, 10, 11}), 0, 0, 0, TSelectionVerdict::Play, kFourOfAKind, "four nines"},
      {pick({1, 6}), 0, 0, 0, TSelectionVerdict::Refused, 0, "unequal pair"},
      {pick({1}), kSingle, 5, kClubs, TSelectionVerdict::Refused, 0, "a three under a seven"},
  };
  for (const auto& c : cases) {
    const TSelectionCheck r = CheckSelection(hand, c.Selected, c.T, c.V, c.S);
    EXPECT_EQ(r.Verdict, c.Verdict) << c.Why;
    if (c.Verdict == TSelectionVerdict::Play) {
      EXPECT_EQ(r.Play.Kind, c.Kind) << c.Why;
    }
  }
  // Without the club three any lead goes; the codes keep the hand order.
  std::array<uint8_t, 13> noThree = hand;
  noThree[1] = 0;
  const TSelectionCheck r = CheckSelection(noThree, pick({7, 6}), 0, 0, 0);
  EXPECT_EQ(r.Verdict, TSelectionVerdict::Play);
  EXPECT_EQ(r.Codes, (std::vector<uint8_t>{C(7, kClubs), C(7, kHearts)}));
}

TEST(CardRules, DebugNamesOfKindsAndSuits) {
  EXPECT_STREQ(CardKindName(0), "随意");
  EXPECT_STREQ(CardKindName(6), "同花顺");
  EXPECT_STREQ(CardKindName(7), "?") << "the pass kind has no name";
  EXPECT_STREQ(CardKindName(255), "?");
  EXPECT_STREQ(CardSuitName(0), "无");
  EXPECT_STREQ(CardSuitName(4), "黑桃");
  EXPECT_STREQ(CardSuitName(5), "?");
}

TEST(CardRules, DealtHandOrderAndTheTimedOutLead) {
  std::array<uint8_t, 13> hand = {C(13, kClubs),  C(2, kSpades),    C(1, kSpades),    C(3, kHearts),
                                  C(1, kClubs),   C(10, kDiamonds), C(3, kClubs),     C(2, kClubs),
                                  C(5, kSpades),  C(11, kHearts),   C(12, kDiamonds), C(4, kClubs),
                                  C(9, kDiamonds)};
  SortHand(hand);
  const std::array<uint8_t, 13> sorted = {
      C(1, kClubs),   C(1, kSpades),    C(2, kClubs),  C(2, kSpades),   C(3, kClubs),
      C(3, kHearts),  C(4, kClubs),     C(5, kSpades), C(9, kDiamonds), C(10, kDiamonds),
      C(11, kHearts), C(12, kDiamonds), C(13, kClubs)};
  EXPECT_EQ(hand, sorted);
  EXPECT_EQ(LowestCard(hand), C(3, kClubs));
  const std::array<uint8_t, 13> aces = {C(1, kClubs), C(1, kSpades)};
  EXPECT_EQ(LowestCard(aces), C(1, kClubs));
  EXPECT_EQ(LowestCard({}), 0);
}

}  // namespace
