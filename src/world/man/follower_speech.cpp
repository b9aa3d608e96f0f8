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
struct SpeechRoute {
  int origin, destination;
};

enum class SpeechFamily { None, A, B, C, D, Mercenary };

SpeechFamily SpeechFamilyOf(int32_t cls, int32_t kind) {
  if (cls >= kCarLady && cls <= kCarOfficial) {
    if (kind >= 51019 && kind <= 51054) return SpeechFamily::A;
    if ((kind >= 51297 && kind <= 51320) || kind == 51501) return SpeechFamily::B;
  }
  if (cls == kCarRichOfficial) {
    if (kind >= 51204 && kind <= 51209) return SpeechFamily::C;
    if (kind >= 51283 && kind <= 51296) return SpeechFamily::D;
  }
  if (cls == kCarMercenary) return SpeechFamily::Mercenary;
  return SpeechFamily::None;
}

SpeechRoute SpeechRouteOf(SpeechFamily family, int32_t kind) {
  switch (family) {
    case SpeechFamily::A: {
      constexpr int kDest[12] = {1, 2, 3, 0, 2, 3, 1, 0, 3, 1, 0, 2};
      const int i = (kind - 51019) % 12;
      return {i / 3, kDest[i]};
    }
    case SpeechFamily::B: {
      constexpr int kOrigin[8] = {4, 4, 4, 4, 2, 3, 0, 1};
      constexpr int kDest[8] = {2, 3, 0, 1, 4, 4, 4, 4};
      const int i = (kind - 51297) % 8;
      return {kOrigin[i], kDest[i]};
    }
    case SpeechFamily::C: {
      constexpr int kDest[6] = {1, 2, 3, 2, 3, 0};
      const int i = (kind - 51204) % 6;
      return {i <= 2 ? 0 : 1, kDest[i]};
    }
    case SpeechFamily::D: {
      constexpr int kOrigin[14] = {4, 4, 4, 4, 2, 3, 0, 1, 2, 2, 2, 3, 3, 3};
      constexpr int kDest[14] = {2, 3, 0, 1, 4, 4, 4, 4, 0, 1, 3, 0, 1, 2};
      const int i = (kind - 51283) % 14;
      return {kOrigin[i], kDest[i]};
    }
    default:
      return {0, 0};
  }
}

std::string SpeechLine(const TextTable& table, int index) {
  return table.HasPosition(index + 1) ? table.At(index + 1) : std::string();
}

int SpeechRandom(uint32_t n) {
  return static_cast<int>(wire::Random(n));
}

// Season line i of the month's season (spring from month 0).
std::string SpeechSeasonLine(int month, int i) {
  return SpeechLine(SpringTalkTexts, (month / 3) * 4 + i);
}

std::string SpeechFestivalLine(int month, int day) {
  const int i = SpeechRandom(3);
  auto festival = [](int n) { return SpeechLine(NewYearTalkTexts, n); };
  switch (month) {
    case 0:
      if (day == 1) return festival(1);
      if (day >= 2 && day <= 8) return festival(2);
      if (day >= 9 && day <= 14) return festival(3);
      if (day == 15) return festival(4);
      if (day >= 16 && day <= 29) return festival(5);
      return SpeechSeasonLine(0, i);
    case 3:
      if (day >= 6 && day <= 29) return festival(6);
      return SpeechSeasonLine(3, i);
    case 4:
      if (day <= 3) return festival(6);
      if (day == 4) return festival(7);
      if (day <= 29) return festival(8);
      return SpeechSeasonLine(4, i);
    case 7:
      if (day <= 13) return festival(9);
      if (day == 14) return festival(10);
      if (day <= 29) return festival(11);
      return SpeechSeasonLine(7, i);
    case 11:
      if (day <= 29) return festival(0);
      return SpeechSeasonLine(11, i);
    default: {
      const int j = SpeechRandom(5);
      if (j == 4) return SpeechLine(CartTalkTexts, 25);
      return SpeechSeasonLine(month, j);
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
  const SpeechFamily family = SpeechFamilyOf(FClass, FKind);
  if (family == SpeechFamily::None) return std::string();
  if (family == SpeechFamily::Mercenary) return MercenaryLine();
  return EscorteeLine();
}

std::string Tqel_Car::EscorteeLine() {
  const SpeechFamily family = SpeechFamilyOf(FClass, FKind);
  const SpeechRoute route = SpeechRouteOf(family, FKind);
  const bool own = qel_Mans && FMan == qel_Mans->MyRole;
  const int r = SpeechRandom(9);
  if (r <= 2) {
    if (!own) return SpeechLine(CartTalkTexts, 5 + route.destination);
    if (FKind == 51501) return plat::Utf8ToGbk("我来自扬州");
    const int stage = qel_Role1 ? qel_Role1->GetWearBand(static_cast<uint16_t>(FKind)) : -1;
    if (stage < 0) return std::string();
    return SpeechLine(CartTalkTexts, 10 + 5 * stage + route.destination);
  }
  if (r == 3) {
    if (FKind == 51501) return plat::Utf8ToGbk("我来自扬州");
    return SpeechLine(CartTalkTexts, route.origin);
  }
  if (family == SpeechFamily::A && r == 8) return std::string();
  return SpeechLine(CartTalkTexts, 25 + (r - 4));
}

std::string Tqel_Car::MercenaryLine() {
  const bool own = qel_Mans && FMan == qel_Mans->MyRole;
  wire::RandSeed = qel_NowTime;
  const int r = SpeechRandom(own ? 7 : 9);
  const int month = qel_SceneService ? qel_SceneService->GameMonth() % 12 : 0;
  const int day = qel_SceneService ? qel_SceneService->GameDay() : 0;
  if (r <= 2) return SpeechSeasonLine(month, SpeechRandom(4));
  if (r <= 4) return SpeechFestivalLine(month, day);
  if (r <= 6) return SpeechLine(MartialTalkTexts, SpeechRandom(4));
  return plat::Utf8ToGbk("我是") + FMan->GetName() + plat::Utf8ToGbk("的保镖");
}
