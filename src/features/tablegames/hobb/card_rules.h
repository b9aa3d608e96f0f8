#pragma once
// The client's rules of the four-seat climbing card game: card codes, the
// order of the dealt hand, the combinations a selection forms and whether
// one beats the combination on the table. The server deals and judges each
// play; the client only refuses what cannot be legal before sending it.
//
// A card code is 1..52: rank (c - 1) % 13 + 1 (1 the ace, 11..13 the
// court cards), suit (c - 1) / 13 + 1 (1 clubs, 2 diamonds, 3 hearts, 4
// spades); 0 an empty slot. The climbing value runs 3 -> 1 ... ace -> 12,
// two -> 13.
#include <array>
#include <cstdint>
#include <vector>

namespace hobb {

constexpr bool IsCardCode(int32_t c) {
  return c >= 1 && c <= 52;
}
constexpr uint8_t CardRank(uint8_t c) {
  return static_cast<uint8_t>((c - 1) % 13 + 1);
}
constexpr uint8_t CardSuit(uint8_t c) {
  return static_cast<uint8_t>((c - 1) / 13 + 1);
}
constexpr uint8_t ClimbValue(uint8_t rank) {
  return static_cast<uint8_t>((rank + 10) % 13 + 1);
}

// Combination kinds.
enum : uint8_t {
  kFreeLead = 0,
  kSingle = 1,
  kPair = 2,
  kStraight = 3,
  kFullHouse = 4,
  kFourOfAKind = 5,
  kStraightFlush = 6,
  kPassKind = 7,  // only in the server's play message
};
constexpr uint8_t kThreeOfClubs = 3;

// A classified combination; Kind 0 when the cards form none.
struct TCardPlay {
  uint8_t Kind = 0;
  uint8_t Value = 0;  // the key card's climbing value
  uint8_t Suit = 0;   // the key card's suit
};

// Orders the dealt cards by face rank (ace first) and, within a rank, by
// suit; empty slots keep to the end.
void SortHand(std::array<uint8_t, 13>& cards);

// The combination of 1, 2 or 5 codes; Kind 0 for any other selection.
TCardPlay ClassifyCards(const std::vector<uint8_t>& codes);

// Whether the play may go on a table of kind t, value v and suit s (t 0:
// a free lead, anything goes).
bool BeatsTable(const TCardPlay& play, uint8_t t, uint8_t v, uint8_t s);

// What a press of the play button does with the hand and its selection.
enum class TSelectionVerdict : uint8_t {
  Nothing,     // nothing selected
  BadGroup,    // 3, 4 or more than 5 cards: "错误牌组"
  ThreeFirst,  // the 3 of clubs is held but not selected: "要先出梅花3"
  Refused,     // no combination, or it does not beat the table: silent
  Play,        // send Kind and the selected codes
};
struct TSelectionCheck {
  TSelectionVerdict Verdict = TSelectionVerdict::Nothing;
  TCardPlay Play;
  std::vector<uint8_t> Codes;  // the selected codes in hand order
};
TSelectionCheck CheckSelection(const std::array<uint8_t, 13>& hand,
                               const std::array<bool, 13>& selected, uint8_t t, uint8_t v,
                               uint8_t s);

// The names the table's debug display shows (UTF-8): kinds 0..6 and suits
// 0..4; "?" for any other number.
const char* CardKindName(uint8_t kind);
const char* CardSuitName(uint8_t suit);

// The card a timed-out leader plays: the lowest climbing value, then the
// lowest suit; 0 for an empty hand.
uint8_t LowestCard(const std::array<uint8_t, 13>& hand);

}  // namespace hobb
