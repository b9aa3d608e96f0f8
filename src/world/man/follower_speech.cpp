// What a clicked follower says: escortees about where they come from and
// go to (the own escortee also about how far the escort has come),
// mercenaries about the season, the calendar's festivals and martial lore,
// or whose bodyguard they are. Lines are chosen on a click only.
#include "foundation/tables/place_tables.h"
#include "foundation/util/frame_clock.h"
#include "net/wire_constants.h"
#include "platform/codepage.h"
#include "world/man/followers.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"
#include "world/world_services.h"

namespace {

// Place numbers of the escortee lines: 0 west, 1 south, 2 and 3 the two
// mountain feet, 4 the capital.
struct Route {
  int origin, destination;
};

enum class Family { None, A, B, C, D, Mercenary };

Family FamilyOf(int32_t cls, int32_t kind) {
  if (cls >= kCarLady && cls <= kCarOfficial) {
    if (kind >= 51019 && kind <= 51054) return Family::A;
    if ((kind >= 51297 && kind <= 51320) || kind == 51501) return Family::B;
  }
  if (cls == kCarRichOfficial) {
    if (kind >= 51204 && kind <= 51209) return Family::C;
    if (kind >= 51283 && kind <= 51296) return Family::D;
  }
  if (cls == kCarMercenary) return Family::Mercenary;
  return Family::None;
}

Route RouteOf(Family family, int32_t kind) {
  switch (family) {
    case Family::A: {
      constexpr int kDest[12] = {1, 2, 3, 0, 2, 3, 1, 0, 3, 1, 0, 2};
      const int i = (kind - 51019) % 12;
      return {i / 3, kDest[i]};
    }
    case Family::B: {
      constexpr int kOrigin[8] = {4, 4, 4, 4, 2, 3, 0, 1};
      constexpr int kDest[8] = {2, 3, 0, 1, 4, 4, 4, 4};
      const int i = (kind - 51297) % 8;
      return {kOrigin[i], kDest[i]};
    }
    case Family::C: {
      constexpr int kDest[6] = {1, 2, 3, 2, 3, 0};
      const int i = (kind - 51204) % 6;
      return {i <= 2 ? 0 : 1, kDest[i]};
    }
    case Family::D: {
      constexpr int kOrigin[14] = {4, 4, 4, 4, 2, 3, 0, 1, 2, 2, 2, 3, 3, 3};
      constexpr int kDest[14] = {2, 3, 0, 1, 4, 4, 4, 4, 0, 1, 3, 0, 1, 2};
      const int i = (kind - 51283) % 14;
      return {kOrigin[i], kDest[i]};
    }
    default:
      return {0, 0};
  }
}

std::string Line(const TextTable& table, int index) {
  return table.HasPosition(index + 1) ? table.At(index + 1) : std::string();
}

int Rand(uint32_t n) {
  return static_cast<int>(wire::Random(n));
}

// Season line i of the month's season (spring from month 0).
std::string SeasonLine(int month, int i) {
  return Line(SpringTalkTexts, (month / 3) * 4 + i);
}

std::string FestivalLine(int month, int day) {
  const int i = Rand(3);
  auto festival = [](int n) { return Line(NewYearTalkTexts, n); };
  switch (month) {
    case 0:
      if (day == 1) return festival(1);
      if (day >= 2 && day <= 8) return festival(2);
      if (day >= 9 && day <= 14) return festival(3);
      if (day == 15) return festival(4);
      if (day >= 16 && day <= 29) return festival(5);
      return SeasonLine(0, i);
    case 3:
      if (day >= 6 && day <= 29) return festival(6);
      return SeasonLine(3, i);
    case 4:
      if (day <= 3) return festival(6);
      if (day == 4) return festival(7);
      if (day <= 29) return festival(8);
      return SeasonLine(4, i);
    case 7:
      if (day <= 13) return festival(9);
      if (day == 14) return festival(10);
      if (day <= 29) return festival(11);
      return SeasonLine(7, i);
    case 11:
      if (day <= 29) return festival(0);
      return SeasonLine(11, i);
    default: {
      const int j = Rand(5);
      if (j == 4) return Line(CartTalkTexts, 25);
      return SeasonLine(month, j);
    }
  }
}

}  // namespace

void Tqel_Car::Speak() {
  if (FClass == kCarMercenary && FMan->FCartID != 0) return;
  const std::string line = ChooseLine();
  if (!line.empty()) Say(line);
}

std::string Tqel_Car::ChooseLine() {
  const Family family = FamilyOf(FClass, FKind);
  if (family == Family::None) return std::string();
  if (family == Family::Mercenary) return MercenaryLine();
  return EscorteeLine();
}

std::string Tqel_Car::EscorteeLine() {
  const Family family = FamilyOf(FClass, FKind);
  const Route route = RouteOf(family, FKind);
  const bool own = qel_Mans && FMan == qel_Mans->MyRole;
  const int r = Rand(9);
  if (r <= 2) {
    if (!own) return Line(CartTalkTexts, 5 + route.destination);
    if (FKind == 51501) return plat::Utf8ToGbk("我来自扬州");
    const int stage = qel_Role1 ? qel_Role1->GetWearBand(static_cast<uint16_t>(FKind)) : -1;
    if (stage < 0) return std::string();
    return Line(CartTalkTexts, 10 + 5 * stage + route.destination);
  }
  if (r == 3) {
    if (FKind == 51501) return plat::Utf8ToGbk("我来自扬州");
    return Line(CartTalkTexts, route.origin);
  }
  if (family == Family::A && r == 8) return std::string();
  return Line(CartTalkTexts, 25 + (r - 4));
}

std::string Tqel_Car::MercenaryLine() {
  const bool own = qel_Mans && FMan == qel_Mans->MyRole;
  wire::RandSeed = qel_NowTime;
  const int r = Rand(own ? 7 : 9);
  const int month = qel_SceneService ? qel_SceneService->GameMonth() % 12 : 0;
  const int day = qel_SceneService ? qel_SceneService->GameDay() : 0;
  if (r <= 2) return SeasonLine(month, Rand(4));
  if (r <= 4) return FestivalLine(month, day);
  if (r <= 6) return Line(MartialTalkTexts, Rand(4));
  return plat::Utf8ToGbk("我是") + FMan->GetName() + plat::Utf8ToGbk("的保镖");
}
