#include "testserver/pet_answers.h"

#include <algorithm>

#include "platform/codepage.h"
#include "sampledata/pet_items_writer.h"
#include "platform/le_bytes.h"
#include "testserver/population.h"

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

std::string CareResult(uint8_t sub, uint8_t result = 1) {
  std::string b;
  PutU8(b, sub);
  PutU8(b, result);
  return b;
}

// One day of the game calendar in clock counts.
constexpr int32_t kCalendarDay = 96;

// The pet's record as the pet lists carry it (183/12, 22): count 1, then
// the record.
std::string PetListBody(uint8_t sub, const TPetState& pet, int32_t boardedAt) {
  std::string list;
  PutU8(list, sub);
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
  PutU32(list, static_cast<uint32_t>(boardedAt));
  for (int32_t v : pet.Skills) PutU32(list, static_cast<uint32_t>(v));
  return list;
}

// The claim desk: the list of the pets in care (9), then one handed out
// (11, its place in the list; the sample server keeps one pet).
TPetMessages ClaimAnswer(const std::string& body, TPetState& pet, uint32_t roleMoney) {
  TPetMessages out;
  const auto sub = static_cast<uint8_t>(body[1]);
  if (sub == 9) {
    if (pet.Boarded)
      out.emplace_back(kPetFamily, PetListBody(12, pet, pet.BoardedAt));
    else
      out.emplace_back(kPetFamily, std::string{char(12), char(0)});
    return out;
  }
  if (body.size() < 3 || static_cast<uint8_t>(body[2]) != 1 || !pet.Boarded) return out;
  const uint32_t fee = kPetBoardedDays * 10;
  pet.Boarded = false;
  pet.Present = true;
  // The days in care make it tamer and happier, as the list showed.
  pet.Tameness = pet.Tameness > 49
                     ? pet.Tameness
                     : static_cast<uint8_t>(std::min(pet.Tameness + kPetBoardedDays, 50));
  pet.MoodValue = pet.MoodValue > 64
                      ? pet.MoodValue
                      : static_cast<uint8_t>(std::min(pet.MoodValue + kPetBoardedDays, 65));
  out.emplace_back(kPetFamily, PetListBody(22, pet, 0));
  out.emplace_back(kPetFamily, std::string{char(14), char(1)});
  std::string money;
  PutU8(money, 39);
  PutU32(money, roleMoney > fee ? roleMoney - fee : 0);
  PutU32(money, static_cast<uint32_t>(pet.Money));
  out.emplace_back(kPetFamily, money);
  return out;
}

// The errand runs at once: started (183/33), then its result (183/38).
// Goods bought cost the pet 55 each, items sold bring it 35, the bank
// takes 10 an item; a friend is always found in the same scene.
TPetMessages ErrandAnswer(const std::string& body, TPetState& pet) {
  TPetMessages out;
  if (body.size() < 3) return out;
  const auto kind = static_cast<uint8_t>(body[2]);
  if (kind < 1 || kind > 6) return out;
  size_t at = 3;
  if (kind >= 5) at += 4;
  if (body.size() < at) return out;
  std::vector<TPetState::TBagEntry> entries;
  for (; at + 5 <= body.size(); at += 5)
    entries.push_back({static_cast<uint16_t>(static_cast<uint8_t>(body[at]) |
                                             static_cast<uint8_t>(body[at + 1]) << 8),
                       static_cast<uint16_t>(static_cast<uint8_t>(body[at + 2]) |
                                             static_cast<uint8_t>(body[at + 3]) << 8),
                       static_cast<uint8_t>(body[at + 4])});
  std::string started;
  PutU8(started, 33);
  PutU32(started, 0);
  PutU8(started, kind);
  out.emplace_back(kPetFamily, started);
  std::string result;
  PutU8(result, 38);
  PutU8(result, kind);
  PutU8(result, 1);
  if (kind == 6) {
    result.back() = 3;
    out.emplace_back(kPetFamily, result);
    return out;
  }
  const auto n = static_cast<int32_t>(entries.size());
  const int32_t change = kind == 1 ? 35 * n : kind == 2 ? -55 * n : kind <= 4 ? -10 * n : 0;
  if (pet.Money + change < 0) {
    result.back() = 2;
    if (kind <= 4) PutU32(result, static_cast<uint32_t>(pet.Money));
    out.emplace_back(kPetFamily, result);
    return out;
  }
  pet.Money += change;
  if (kind <= 4) PutU32(result, static_cast<uint32_t>(pet.Money));
  for (const auto& e : entries) {
    PutU16(result, e.Code);
    PutU16(result, e.Value);
    PutU8(result, e.State);
    if (kind == 2) {
      pet.Bag.push_back(e);
    } else if (kind != 4) {
      const auto it = std::find_if(pet.Bag.begin(), pet.Bag.end(), [&](const auto& b) {
        return b.Code == e.Code && b.Value == e.Value && b.State == e.State;
      });
      if (it != pet.Bag.end()) pet.Bag.erase(it);
    }
  }
  out.emplace_back(kPetFamily, result);
  return out;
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
  for (int32_t v : pet.Skills) PutU32(b, static_cast<uint32_t>(v));
  b += pet.Name;
  return b;
}

TPetMessages PetArrivalMessages(TPetState& pet) {
  pet.Present = true;
  if (pet.Name.empty()) pet.Name = plat::Utf8ToGbk("小咪");
  TPetMessages out;
  out.emplace_back(kPetFamily, PetListBody(22, pet, 0));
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

TPetMessages PetErrandArrivalMessages(TPetState& pet, uint32_t roleMoney) {
  pet.Skills = {600, 15, 15, 6, 6, 5, 5};
  // Enough for the town's dearer goods.
  pet.Money = 200000;
  pet.Strength = 40;
  pet.Stamina = 44;
  pet.Bag = {{54006, 0, 0}, {54001, 0, 0}, {54010, 0, 0}};
  TPetMessages out;
  for (auto& m : PetArrivalMessages(pet))
    if (m.first == kPetFamily) out.push_back(std::move(m));
  out.emplace_back(kPetFamily, PetStatusBody(pet));
  out.emplace_back(kPetFamily, PetBagBody(pet));
  std::string money;
  PutU8(money, 39);
  PutU32(money, roleMoney);
  PutU32(money, static_cast<uint32_t>(pet.Money));
  out.emplace_back(kPetFamily, money);
  return out;
}

std::string PetBagBody(const TPetState& pet) {
  std::string b;
  PutU8(b, 35);
  for (const auto& e : pet.Bag) {
    PutU16(b, e.Code);
    PutU16(b, e.Value);
    PutU8(b, e.State);
  }
  return b;
}

bool IsPetRequest(const std::string& body) {
  if (body.size() < 2 || static_cast<uint8_t>(body[0]) != kPetRequest) return false;
  switch (static_cast<uint8_t>(body[1])) {
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 25:
    case 28:
    case 29:
    case 30:
      return true;
    default:
      return false;
  }
}

TPetMessages PetAnswer(const std::string& body, TPetState& pet, uint32_t roleMoney) {
  TPetMessages out;
  if (!IsPetRequest(body)) return out;
  const auto sub = static_cast<uint8_t>(body[1]);
  if (sub == 9 || sub == 11) return ClaimAnswer(body, pet, roleMoney);
  if (sub == 10) {
    if (!pet.Present) {
      out.emplace_back(kPetFamily, CareResult(13, 2));
      return out;
    }
    pet.Present = false;
    pet.Boarded = true;
    pet.BoardedAt = kTownClock - kPetBoardedDays * kCalendarDay;
    out.emplace_back(kPetFamily, CareResult(13));
    return out;
  }
  if (!pet.Present) return out;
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
    case 30:
      return ErrandAnswer(body, pet);
    case 28:
    case 29: {
      // The pet bank: what was put on the pet (36) or taken back (37), as
      // asked.
      std::string b;
      PutU8(b, sub == 28 ? 36 : 37);
      for (size_t at = 2; at + 5 <= body.size(); at += 5) {
        b += body.substr(at, 5);
        const TPetState::TBagEntry e{static_cast<uint16_t>(static_cast<uint8_t>(body[at]) |
                                                           static_cast<uint8_t>(body[at + 1]) << 8),
                                     static_cast<uint16_t>(static_cast<uint8_t>(body[at + 2]) |
                                                           static_cast<uint8_t>(body[at + 3]) << 8),
                                     static_cast<uint8_t>(body[at + 4])};
        if (sub == 28) {
          pet.Bag.push_back(e);
        } else {
          const auto it = std::find_if(pet.Bag.begin(), pet.Bag.end(), [&](const auto& x) {
            return x.Code == e.Code && x.Value == e.Value && x.State == e.State;
          });
          if (it != pet.Bag.end()) pet.Bag.erase(it);
        }
      }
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

bool IsPetShopRequest(const std::string& body) {
  return body.size() >= 2 && static_cast<uint8_t>(body[0]) == kPetRequest &&
         static_cast<uint8_t>(body[1]) == 7;
}

TPetMessages PetShopAnswer(const std::string& body, TPetState& pet, uint32_t roleMoney) {
  TPetMessages out;
  if (!IsPetShopRequest(body) || body.size() < 4 || body[2] != 1) return out;
  const auto kind = static_cast<uint8_t>(body[3]);
  if (kind < 1 || kind > 14) return out;
  std::string bought;
  PutU8(bought, 10);
  PutU8(bought, 0);
  if (pet.Present || roleMoney < kPetShopPrice) {
    PutU8(bought, 2);
    PutU32(bought, roleMoney);
    out.emplace_back(kPetFamily, bought);
    return out;
  }
  PutU8(bought, 1);
  PutU32(bought, roleMoney - kPetShopPrice);
  out.emplace_back(kPetFamily, bought);
  pet = TPetState{};
  pet.Kind = static_cast<uint16_t>(52000 + kind);
  pet.Name = plat::Utf8ToGbk("Q宝");
  // The record and the pet made active; the arrival's foods stay out.
  for (auto& m : PetArrivalMessages(pet))
    if (m.first == kPetFamily) out.push_back(std::move(m));
  return out;
}

}  // namespace testserver
