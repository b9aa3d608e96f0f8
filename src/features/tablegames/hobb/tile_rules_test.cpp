// The tile game's win test and hand order, as tables.
#include <gtest/gtest.h>

#include "features/tablegames/hobb/tile_rules.h"

namespace {

using hobb::TTileHand;

struct TWinCase {
  TTileHand Hand;
  uint8_t Candidate;
  bool Wins;
  const char* Why;
};

TEST(TileRules, WinningAndLosingHands) {
  const TWinCase cases[] = {
      {{1, 2, 3, 5}, 5, true, "general's group and a pair"},
      {{5, 1, 2, 3}, 5, true, "pair completed by the candidate in any slot"},
      {{4, 5, 6, 7}, 7, true, "second group and a soldier pair"},
      {{7, 7, 7, 9}, 9, true, "three soldiers and a pair"},
      {{7, 7, 7, 7}, 7, true, "five soldiers of one side"},
      {{11, 12, 13, 1}, 8, true, "a whole group and the two generals"},
      {{7, 7, 7, 1}, 8, true, "three soldiers and the two generals"},
      {{14, 14, 14, 14}, 14, true, "five soldiers of the other side"},
      {{8, 9, 10, 12}, 12, true, "the other side's general group"},
      {{1, 2, 3, 3}, 5, false, "the pair lies inside the set"},
      {{1, 2, 3, 5}, 3, false, "the candidate pairs inside the set"},
      {{7, 7, 7, 7}, 1, false, "four soldiers never win"},
      {{7, 7, 7, 4}, 5, false, "three soldiers and two odd pieces"},
      {{1, 2, 3, 8}, 9, false, "the generals' pair is broken by the set"},
      {{1, 2, 4, 5}, 7, false, "no whole set"},
      {{7, 7, 14, 14}, 1, false, "two soldier pairs are no set"},
  };
  for (const TWinCase& c : cases)
    EXPECT_EQ(hobb::IsWinningHand(c.Hand, c.Candidate), c.Wins)
        << c.Why << ": " << int(c.Hand[0]) << " " << int(c.Hand[1]) << " " << int(c.Hand[2]) << " "
        << int(c.Hand[3]) << " + " << int(c.Candidate);
}

TEST(TileRules, SortOrdersValuesWithEmptySlotsFirst) {
  const struct {
    TTileHand In, Out;
  } cases[] = {{{9, 3, 14, 1}, {1, 3, 9, 14}},
               {{7, 0, 7, 2}, {0, 2, 7, 7}},
               {{5, 5, 5, 5}, {5, 5, 5, 5}},
               {{0, 0, 0, 0}, {0, 0, 0, 0}}};
  for (const auto& c : cases) {
    TTileHand h = c.In;
    hobb::SortTileHand(h);
    EXPECT_EQ(h, c.Out);
  }
}

}  // namespace
