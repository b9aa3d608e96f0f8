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

int64_t RoundHalfEven(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t r = num % den;
  // Floor division, so that the remainder lies in 0..den-1.
  if (r < 0) {
    r += den;
    --q;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) ++q;
  return q;
}

int64_t PetErrandBuyCost(int32_t price) {
  return RoundHalfEven(static_cast<int64_t>(price) * 11, 10);
}

int64_t PetErrandSellGain(int32_t price) {
  return RoundHalfEven(static_cast<int64_t>(price) * 7, 10);
}

bool IsPetErrandGoods(uint16_t code) {
  struct Range {
    uint16_t First, Last;
  };
  static constexpr Range kGoods[] = {
      {11001, 11008}, {11026, 11026}, {11035, 11035}, {12001, 12006}, {12035, 12035},
      {12041, 12041}, {13015, 13016}, {14003, 14004}, {15012, 15015}, {16001, 16004},
      {16006, 16006}, {16024, 16024}, {18001, 18004}, {22002, 22004}, {22008, 22009},
      {22016, 22016}, {22020, 22020}, {23001, 23001}, {23022, 23022}, {24001, 24001},
      {25001, 25001}, {25007, 25007}, {25012, 25012}, {25017, 25019}, {26001, 26005},
      {27001, 27001}, {27007, 27007}, {27010, 27010}, {27024, 27024}, {27036, 27036},
      {27048, 27048}, {28005, 28005}, {28007, 28008}, {28021, 28021}, {28024, 28024},
      {28026, 28027}, {28043, 28043}, {28047, 28048}, {29001, 29001}, {29003, 29004},
      {31001, 31003}, {31007, 31010}, {31031, 31031}, {31061, 31061}, {31063, 31063},
      {31070, 31072}, {32001, 32011}, {33001, 33002}, {34001, 34003}, {37001, 37012},
      {40295, 40295}, {40304, 40306}, {40717, 40718}, {44006, 44007}, {44013, 44014},
      {44020, 44021}, {44051, 44054}, {44101, 44106}, {44154, 44158}, {44201, 44209},
      {44211, 44212}, {44218, 44220}, {44226, 44226}, {44228, 44228}, {44231, 44231},
      {44252, 44267}, {44301, 44302}, {44313, 44314}, {44317, 44318}, {44327, 44328},
      {44330, 44330}, {45001, 45007}, {45009, 45017}, {45295, 45295}, {54001, 54010},
      {54012, 54017}, {55001, 55003}, {55028, 55048},
  };
  for (const Range& r : kGoods)
    if (code >= r.First && code <= r.Last) return true;
  return false;
}
