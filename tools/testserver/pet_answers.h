#pragma once
// The Q-pet of the sample role: its arrival (the pet list, the pet made
// active and a few pet foods put in bag 3) and the answers to the status
// window's requests (request 151): the pet's data (25) with its status
// (183 sub 24); feeding (13, 14, 15), punishing (16) and scolding (17)
// with the new status and the care result (183 subs 17, 20, 21); renaming
// (8: 183 sub 11); abandoning (12: 183 sub 15); the pet bank's put and
// take-back (28, 29: 183 subs 36, 37 with the entries asked); an errand (30: 183 sub 33
// at once, then its result 183 sub 38 with the pet's money and bag
// changed); the pet keeper's boarding and claim (below). Every request is
// accepted; a body cut short is not answered.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testserver {

// What the server keeps of the pet between requests.
struct TPetState {
  bool Present = false;
  uint16_t Kind = 52006;
  std::string Name;  // GBK, at most 10 bytes
  uint8_t Tameness = 45, Satiety = 28, Fatigue = 124, MoodValue = 60, Sickness = 0;
  uint8_t Learning = 12, Strength = 15, Stamina = 18, Speed = 9, GrowthPoints = 2;
  int32_t Growth = 3200;
  // Job proficiency, then sell, buy, deposit, repair, deliver, find.
  std::array<int32_t, 7> Skills{};
  int32_t Money = 0;
  // The items the pet carries: (item, value, state).
  struct TBagEntry {
    uint16_t Code = 0, Value = 0;
    uint8_t State = 0;
  };
  std::vector<TBagEntry> Bag;
  // In the pet keeper's care since the calendar value BoardedAt.
  bool Boarded = false;
  int32_t BoardedAt = 0;
};

using TPetMessages = std::vector<std::pair<int, std::string>>;

// The pet comes: 183/22 (its record), 183/14 (made active) and the foods
// (message 119 each).
TPetMessages PetArrivalMessages(TPetState& pet);
// The pet comes back ready for errands: its life skills learnt, money and
// a bag (183/22, 14, 24, 35 and 39 with the role's money).
TPetMessages PetErrandArrivalMessages(TPetState& pet, uint32_t roleMoney);
// The pet's bag (183/35).
std::string PetBagBody(const TPetState& pet);
// The active pet's status (183/24) as the server holds it.
std::string PetStatusBody(const TPetState& pet);

bool IsPetRequest(const std::string& body);

// The pet shop's purchase (request 151 7 with mode 1 and a kind 1..14):
// without a pet the role gets a new one of kind 52000 + the shop's kind,
// 183/10 with the money left after kPetShopPrice, then its record and the
// pet made active (183/22, 14); a role that has a pet is refused (183/10
// with result 2: the sample server keeps one pet).
inline constexpr uint32_t kPetShopPrice = 1000;
bool IsPetShopRequest(const std::string& body);
TPetMessages PetShopAnswer(const std::string& body, TPetState& pet, uint32_t roleMoney);
// The pet keeper's desks: boarding (151/10: 183/13, the pet into care),
// the pets in care (151/9: 183/12, which opens the list) and the claim of
// one (151/11: its record, the pet made active and the role's money less
// the fee, 183/22, 14, 39). The sample calendar stands at the town's date,
// so a pet taken into care is booked kPetBoardedDays back: its claim costs
// a fee of 10 a day.
inline constexpr int32_t kPetBoardedDays = 15;
TPetMessages PetAnswer(const std::string& body, TPetState& pet, uint32_t roleMoney = 0);

}  // namespace testserver
