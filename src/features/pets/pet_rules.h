#pragma once
// The Q-pet status window's rules kept apart from its drawing: which food
// suits which pet and which request it sends, the colours of the values,
// and the texts of the mood and health rows.
#include <cstdint>

constexpr int32_t kFirstPetKind = 52001;
constexpr int32_t kLastPetKind = 52019;
constexpr uint16_t kFirstPetFood = 54001;
constexpr uint16_t kLastPetFood = 54017;

inline bool IsPetKind(int32_t code) {
  return code >= kFirstPetKind && code <= kLastPetKind;
}
inline bool IsPetFood(int32_t code) {
  return code >= kFirstPetFood && code <= kLastPetFood;
}

// What feeding a food to a pet of a kind does.
enum class TPetFeeding : uint8_t {
  NotFood,    // outside the food range: nothing happens
  WrongKind,  // the food does not suit the pet
  Food,       // request 151 sub 13 with the food's code
  Tonic,      // 54010: request 151 sub 14, no payload
  Medicine,   // 54009: request 151 sub 15 with the food's code
};
TPetFeeding PetFeedingFor(int32_t food, int32_t petKind);

constexpr uint16_t kPetRed = 0xF800, kPetYellow = 0xFFE0, kPetWhite = 0xFFFF;

// Tameness 0..40 red, 41..50 yellow, above white.
uint16_t PetTamenessColour(int32_t tameness);
// Satiety 0..30 red, 31..50 yellow, above white.
uint16_t PetSatietyColour(int32_t satiety);
// Fatigue is a share of 200: up to 60 % white, up to 90 % yellow, above red.
uint16_t PetFatigueColour(int32_t fatigue);

// The mood row's text (UTF-8) and colour; null text for a state that shows
// nothing.
struct TPetRowText {
  const char* Text = nullptr;
  uint16_t Colour = kPetWhite;
};
TPetRowText PetMoodRow(uint8_t mood);
TPetRowText PetHealthRow(uint8_t sickness);

// The errand window's prices: what goods of a price cost when the pet buys
// them (x 1.1) and what an item brings when it sells (x 0.7), each rounded
// to the nearest whole, a half going to the even one.
int64_t PetErrandBuyCost(int32_t price);
int64_t PetErrandSellGain(int32_t price);
// num / den (den > 0) rounded to the nearest whole, a half to the even one.
int64_t RoundHalfEven(int64_t num, int64_t den);
// The goods a pet can be sent to buy in town.
bool IsPetErrandGoods(uint16_t code);
