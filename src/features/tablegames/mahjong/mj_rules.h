#pragma once
// The rules core of the mahjong table: tile codes, the hand split into
// sets, the fan ("tai") count, and the local player's hand state with the
// win and claim tests that decide which action buttons are offered. The
// server deals, judges every claim and win and sends the real fan list;
// the client only offers what its own tests allow.
//
// Tile codes: 1-9 characters, 11-19 bamboo, 21-29 dots, 31-34 the winds,
// 35-37 the dragons, 41-48 flowers (41-49 count as flowers), 51-54 the kong
// marker of an exposed kong (50 + the screen position of its maker).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mahjong {

using TTiles = std::vector<uint8_t>;

constexpr bool IsFlower(uint8_t t) { return t >= 41 && t <= 49; }
// A code a server message may name: a tile or a flower (0 and the codes
// 10, 20, 30, 38-40 and above 49 are none).
bool IsTileCode(uint8_t t);

// One set of a split hand: 1 pair, 2 pung, 3 chow (its lowest tile), 4 kong
// claimed from a discard, 5 concealed kong.
struct TMjSet {
  uint8_t Kind = 0, Tile = 0;
};
using TMjSets = std::array<TMjSet, 8>;

// The fan labels, 13 GBK bytes each in the original text ("庄  家    1台").
const char* FanLabel(uint8_t code);  // UTF-8, nil outside 0..38
uint8_t FanValue(uint8_t code);

// Splits sorted concealed tiles into sets from index `first` on: pung
// before chow, the pair last. True when the tiles split completely.
bool SplitHand(const TTiles& sorted, int first, TMjSets& sets);

// The fan of a winning hand: n concealed tiles (the hand with the winning
// tile), flags bit 0 the dealer, bit 1 self-drawn, and the melds. Appends
// the fan codes to fans and adds their value to total; false when the hand
// is no winning hand.
struct TMelds {
  std::array<uint8_t, 8> Kind{}, Tile{};
  int Count = 0;
};
bool CountFan(const TTiles& tiles, uint8_t flags, const TMelds& melds, int& total, TTiles& fans);

// True when the picks e and f and the discard d are three consecutive codes.
bool IsChowPair(uint8_t e, uint8_t f, uint8_t d);

struct TDiscardRecord {
  uint8_t Rank = 0, Suit = 0;
  bool Filled = false;
  uint8_t Code() const { return static_cast<uint8_t>(Suit * 10 + Rank); }
};

// The hand state of a table as the local player (position 1) sees it.
struct TMjHandState {
  // Per screen position 1..4.
  std::array<TTiles, 5> FHand, FExposed, FConcealedKongs;
  uint8_t FDrawnTile = 0, FDiscardTile = 0;
  bool FWinOnDiscard = false;
  uint8_t FLastDiscard = 0, FOwnDiscard = 0, FLastDiscarder = 0;
  TMelds FMelds;
  int FDrawCount = 0, FPungCount = 0;
  std::array<TDiscardRecord, 70> FDiscards{};
  uint8_t FDealerSeat = 0, FMySeat = 0, FTurnSeat = 0, FRoundWind = 1;
  TTiles FFanList;
  int FFanTotal = 0;
  std::array<uint8_t, 9> FEnabled{}, FPressed{};
  uint8_t FAddKongTile = 0;
  bool FAddKongReady = false;
  bool FWinArmed = false;
  // The role ids of server seats 1..4 and the own id.
  std::array<int32_t, 5> FSeatIds{};
  int32_t FOwnId = 0;

  bool OwnTurn() const {
    return FTurnSeat >= 1 && FTurnSeat <= 4 && FSeatIds[FTurnSeat] == FOwnId && FOwnId != 0;
  }
  // The code of the newest filled discard record, 0 none.
  uint8_t NewestDiscard() const;
  int FilledDiscards() const;
  // The local player's tiles in play: exposed tiles that are no flowers,
  // three a concealed kong, and the hand.
  int TilesInPlay() const;

  // The win test of the local player: 1 the win is offered (FFanTotal
  // and FEnabled[1] set, the win armed), 0 no win, -1 a winning shape
  // worth nothing (the caller tells the player).
  int TestWin();
  // The claim tests after an event: 1 the deal (dealer), 2 another
  // player's discard, 3 the own draw.
  void TestClaims(int event);
  // Where a concealed kong can be declared: the first and last hand index
  // of each run (at most 4).
  std::vector<std::pair<int, int>> FindKongRuns() const;
  void ClearButtons();
  void ClearClaimButtons();
};

}  // namespace mahjong
