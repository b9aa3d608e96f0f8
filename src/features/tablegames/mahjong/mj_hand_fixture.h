#pragma once
// A hand state for the rules' tables and the benchmark: the own role (7)
// sits at seat 2, seat 1 deals and is to move, five tiles were drawn, so
// that no dealer, heavenly or earthly fan comes into a hand's count.
#include "features/tablegames/mahjong/mj_rules.h"

namespace mahjong {

inline TMjHandState NeutralHandState(const TTiles& hand, uint8_t drawn) {
  TMjHandState s;
  s.FOwnId = 7;
  s.FSeatIds = {0, 5, 7, 8, 9};
  s.FMySeat = 2;
  s.FDealerSeat = 1;
  s.FTurnSeat = 1;
  s.FDrawCount = 5;
  s.FRoundWind = 1;
  s.FHand[1] = hand;
  s.FDrawnTile = drawn;
  return s;
}

}  // namespace mahjong
