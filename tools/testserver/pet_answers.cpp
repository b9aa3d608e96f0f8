#include "testserver/pet_answers.h"

#include <algorithm>

#include "platform/codepage.h"
#include "sampledata/pet_items_writer.h"
#include "platform/le_bytes.h"

namespace testserver {

using lebytes::PutU16;
using lebytes::PutU32;
using lebytes::PutU8;

namespace {

constexpr uint8_t kPetRequest = 151;
constexpr uint8_t kPetFamily = 183;
// The foods the pet's arrival puts in bag 3: two that suit the sample kind,
// one that suits every kind and the tonic.
constexpr uint16_t kArrivalFoods[] = {54006, 54006, 54001, 54010, 54003};

uint8_t Raise(uint8_t v, int by) {
  return static_cast<uint8_t>(std::clamp(v + by, 0, 100));
}

std::string CareResult(uint8_t sub) {
  std::string b;
  PutU8(b, sub);
  PutU8(b, 1);
  return b;
}

}  // namespace

std::string PetStatusBody(const TPetState& pet) {
  std::string b;
  PutU8(b, 24);
  PutU8(b, pet.Tameness);
  PutU32(b, static_cast<uint32_t>(pet.Growth));
  for (uint8_t v : {pet.Satiety, pet.Fatigue, pet.Learning, pet.Strength, pet.Stamina, pet.Speed,
                    pet.MoodValue, pet.Sickness, pet.GrowthPoints})
    PutU8(b, v);
  PutU16(b, pet.Kind);
  for (int n = 1; n <= 7; ++n) PutU32(b, 0);
  b += pet.Name;
  return b;
}

TPetMessages PetArrivalMessages(TPetState& pet) {
  pet.Present = true;
  if (pet.Name.empty()) pet.Name = plat::Utf8ToGbk("小咪");
  TPetMessages out;
  std::string list;
  PutU8(list, 22);
  PutU8(list, 1);
  PutU8(list, 0);
  PutU16(list, pet.Kind);
  PutU8(list, static_cast<uint8_t>(pet.Name.size()));
  list += pet.Name;
  PutU8(list, pet.Tameness);
  PutU32(list, static_cast<uint32_t>(pet.Growth));
  for (uint8_t v : {pet.Satiety, pet.Fatigue, pet.Learning, pet.Strength, pet.Stamina, pet.Speed,
                    pet.MoodValue, pet.Sickness, pet.GrowthPoints})
    PutU8(list, v);
  PutU32(list, 0);
  for (int n = 1; n <= 7; ++n) PutU32(list, 0);
  out.emplace_back(kPetFamily, list);
  out.emplace_back(kPetFamily, std::string{char(14), char(1)});
  for (uint16_t food : kArrivalFoods) {
    std::string item;  // code, value, grade, count
    PutU16(item, food);
    PutU16(item, 0);
    PutU8(item, 200);
    PutU8(item, 1);
    out.emplace_back(119, item);
  }
  return out;
}

bool IsPetRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kPetRequest) return false;
  switch (static_cast<uint8_t>(body[1])) {
    case 8:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 25:
      return true;
    default:
      return false;
  }
}

TPetMessages PetAnswer(const std::string& body, TPetState& pet) {
  TPetMessages out;
  if (!IsPetRequest(body) || !pet.Present) return out;
  const auto sub = static_cast<uint8_t>(body[1]);
  switch (sub) {
    case 25:
      out.emplace_back(kPetFamily, PetStatusBody(pet));
      break;
    case 13:
    case 15:
      if (body.size() < 4) return out;
      [[fallthrough]];
    case 14:
      pet.Satiety = Raise(pet.Satiety, 30);
      pet.MoodValue = Raise(pet.MoodValue, 20);
      pet.Tameness = Raise(pet.Tameness, 2);
      out.emplace_back(kPetFamily, PetStatusBody(pet));
      out.emplace_back(kPetFamily, CareResult(17));
      break;
    case 16:
      pet.Tameness = Raise(pet.Tameness, 5);
      pet.MoodValue = Raise(pet.MoodValue, -15);
      out.emplace_back(kPetFamily, PetStatusBody(pet));
      out.emplace_back(kPetFamily, CareResult(20));
      break;
    case 17:
      pet.Tameness = Raise(pet.Tameness, 2);
      pet.MoodValue = Raise(pet.MoodValue, -5);
      out.emplace_back(kPetFamily, PetStatusBody(pet));
      out.emplace_back(kPetFamily, CareResult(21));
      break;
    case 8: {
      const std::string name = body.substr(2, 10);
      if (name.empty()) return out;
      pet.Name = name;
      std::string b;
      PutU8(b, 11);
      PutU8(b, 1);
      std::string field = name;
      field.resize(10, '\0');
      b += field;
      out.emplace_back(kPetFamily, b);
      break;
    }
    case 12:
      if (body.size() < 3) return out;
      pet.Present = false;
      out.emplace_back(kPetFamily, CareResult(15));
      break;
    default:
      break;
  }
  return out;
}

}  // namespace testserver
