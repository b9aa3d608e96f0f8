// The recovery tick: the server paces it (one tick per recovery message) and
// the client runs the server's arithmetic so the bars move between the
// server's full updates.
#include <cmath>
#include <cstdint>

#include "world/world_services.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

// rint(M x 3 x f): nearest integer, halves to even.
int64_t RegainBase(int64_t maximum, double f) {
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(maximum) * 3.0 * f));
}

double SectFactor(const Tqel_Role& r, uint16_t sect) {
  if (r.GetFactionId() != sect || r.FSectSkillLevel < 10) return 1.0;
  return 1.0 + (r.FSectSkillLevel / 10) / 100.0;
}

template <typename T>
void Regain(T& value, int64_t maximum, int64_t amount) {
  if (value >= maximum) return;
  const int64_t gap = maximum - value;
  value = static_cast<T>(value + (amount < gap ? amount : gap));
}

void DrainQi(int32_t& qi, int64_t amount) {
  const int64_t left = static_cast<int64_t>(qi) - amount;
  qi = left < 0 ? 0 : (left > INT32_MAX ? INT32_MAX : static_cast<int32_t>(left));
}

}  // namespace

void Tqel_Role::RecoveryTick() {
  if (FNoThirst) FWater = 100;
  bool allowed = FSatiety != 0 && FWater != 0;
  Tqel_Man* man = qel_Mans ? qel_Mans->MyRole : nullptr;
  if (FCombatExp > 100 && (man == nullptr || man->FNoDecay == 0)) {
    const bool noHunger = qel_RoleSkillService && qel_RoleSkillService->NoHunger();
    const bool noThirst = qel_RoleSkillService && qel_RoleSkillService->NoThirst();
    if (!noHunger) FSatiety = FSatiety > 4 ? FSatiety - 4 : 0;
    if (!noThirst) FWater = FWater > 4 ? FWater - 4 : 0;
  }
  if (FNoThirst) FWater = 100;
  // No message of the protocol sets the no-hunger-and-thirst flag; the tick
  // honours it all the same.
  if (FNoHungerThirst) {
    FWater = 100;
    FSatiety = 100;
  }
  FMedicineDose = 0;
  const int16_t* c = FStatus;
  if (c[2] || c[3] || c[5] || c[8] || c[9]) allowed = false;
  for (int k = 11; k <= 27; ++k)
    if (c[k]) allowed = false;
  const int a = c[7] != 0 ? 2 : 1;
  if (allowed) {
    const double f26 = SectFactor(*this, 26);
    Regain(FJing, FJingMax, RegainBase(FJingMax, f26) / (10 * a));
    Regain(FQi, FQiMax, RegainBase(FQiMax, SectFactor(*this, 12)) / (10 * a));
    Regain(FShen, FShenMax, RegainBase(FShenMax, f26) / (10 * a));
    if (c[4] == 0 && c[9] == 0) {
      int64_t amount = RegainBase(FInnerPowerMax, SectFactor(*this, 23)) / 10;
      if (amount < 1) amount = 1;
      Regain(FInnerPower, FInnerPowerMax, amount);
    }
  }
  if (c[2]) DrainQi(FQi, FQiMax / 10);
  if (c[5]) DrainQi(FQi, -static_cast<int64_t>(c[5]));
  for (int k = 11; k <= 27; ++k) {
    if (k == 13 || k == 14 || k == 17 || k == 19) continue;
    if (c[k]) DrainQi(FQi, c[k]);
  }
  if (c[8]) DrainQi(FQi, FQiMax / 10);
  if (FStatus[9] != 0) FStatus[9] = FStatus[9] < 20 ? 0 : static_cast<int16_t>(FStatus[9] - 20);
  if (c[14] != 0) {
    const int64_t r = FSpecialSkills[8].Level / 10 + 1 + FConstitution / 8;
    int64_t d = static_cast<int64_t>(c[14]) * -static_cast<int64_t>(c[13]) / r;
    if (d < 1) d = 1;
    DrainQi(FQi, d);
  }
  if (man) UpdateStatusLook();
}
