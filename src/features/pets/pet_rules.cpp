#include "features/pets/pet_rules.h"

#include <array>
#include <cstddef>

namespace {

struct TFoodRow {
  uint16_t Food;
  TPetFeeding Feeding;
  // The kinds it suits; none listed: every kind.
  std::array<int32_t, 3> Kinds;
};

const std::array<TFoodRow, 17>& FoodRows() {
  static const std::array<TFoodRow, 17> rows = {{
      {54001, TPetFeeding::Food, {}},
      {54002, TPetFeeding::Food, {52002, 52009}},
      {54003, TPetFeeding::Food, {52003}},
      {54004, TPetFeeding::Food, {52004}},
      {54005, TPetFeeding::Food, {52005, 52013}},
      {54006, TPetFeeding::Food, {52006, 52010, 52012}},
      {54007, TPetFeeding::Food, {52007}},
      {54008, TPetFeeding::Food, {52001}},
      {54009, TPetFeeding::Medicine, {}},
      {54010, TPetFeeding::Tonic, {}},
      {54011, TPetFeeding::Food, {}},
      {54012, TPetFeeding::Food, {52011}},
      {54013, TPetFeeding::Food, {}},
      {54014, TPetFeeding::Food, {52015}},
      {54015, TPetFeeding::Food, {52008, 52017, 52018}},
      {54016, TPetFeeding::Food, {52016, 52019}},
      {54017, TPetFeeding::Food, {52014}},
  }};
  return rows;
}

}  // namespace

TPetFeeding PetFeedingFor(int32_t food, int32_t petKind) {
  if (!IsPetFood(food)) return TPetFeeding::NotFood;
  const TFoodRow& row = FoodRows()[static_cast<size_t>(food - kFirstPetFood)];
  if (row.Kinds[0] == 0) return row.Feeding;
  for (int32_t k : row.Kinds)
    if (k != 0 && k == petKind) return row.Feeding;
  return TPetFeeding::WrongKind;
}

uint16_t PetTamenessColour(int32_t tameness) {
  if (tameness <= 40) return kPetRed;
  if (tameness <= 50) return kPetYellow;
  return kPetWhite;
}

uint16_t PetSatietyColour(int32_t satiety) {
  if (satiety <= 30) return kPetRed;
  if (satiety <= 50) return kPetYellow;
  return kPetWhite;
}

uint16_t PetFatigueColour(int32_t fatigue) {
  // Integer form of trunc(fatigue / 200 x 100).
  const int32_t percent = fatigue / 2;
  if (percent <= 60) return kPetWhite;
  if (percent <= 90) return kPetYellow;
  return kPetRed;
}

TPetRowText PetMoodRow(uint8_t mood) {
  switch (mood) {
    case 0:
      return {"正常", kPetWhite};
    case 2:
      return {"高兴", kPetWhite};
    case 3:
      return {"愤怒", kPetRed};
    case 4:
      return {"伤心", kPetYellow};
    default:
      return {};
  }
}

TPetRowText PetHealthRow(uint8_t sickness) {
  if (sickness == 1) return {"生病", kPetRed};
  return {"正常", kPetWhite};
}
