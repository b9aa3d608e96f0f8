// The hero records are game data that ships with the battle tables; these
// are this client's own: the arts of the sect families by class, kind 13's
// heroes with 30000 life (15000 for four of them, 90000 for the last two),
// 1000 inner power as in the other class battles, and a move range of 4.
#include "battle/battle_hero_tables.h"

#include <array>

namespace {

constexpr std::array<int32_t, kHeroes11> kArts11 = {
    1001, 1101, 1201, 1501, 1901, 2301, 2501, 2601, 3201, 3301, 3601, 1002,
    1102, 1202, 1502, 1902, 2302, 2502, 2602, 3202, 3302, 3602, 1003, 1103,
    1203, 1503, 1903, 2303, 2503, 2603, 3203, 3303, 3603, 1004, 1104, 1204};

constexpr std::array<int32_t, kHeroes13> kArts13 = {
    1001, 1101, 1201, 1501, 1901, 2301, 2501, 2601, 3201, 3301, 3601, 1002,
    1102, 1202, 1502, 1902, 2302, 2502, 2602, 3202, 3302, 3602, 1003};

// The unit kinds of kind 13's heroes follow their index.
constexpr int32_t kFirstHeroKind13 = 58101;
constexpr uint8_t kHeroMoveRange13 = 4;
constexpr int32_t kHeroInnerPower13 = 1000;

constexpr int32_t HeroLife13(int t) {
  if (t == 22 || t == 23) return 90000;
  if (t == 5 || t == 10 || t == 15 || t == 20) return 15000;
  return 30000;
}

const std::array<THeroRecord11, kHeroes11>& Records11() {
  static const std::array<THeroRecord11, kHeroes11> r = [] {
    std::array<THeroRecord11, kHeroes11> out{};
    for (int i = 0; i < kHeroes11; ++i) out[static_cast<size_t>(i)].ArtId = kArts11[static_cast<size_t>(i)];
    return out;
  }();
  return r;
}

const std::array<THeroRecord13, kHeroes13>& Records13() {
  static const std::array<THeroRecord13, kHeroes13> r = [] {
    std::array<THeroRecord13, kHeroes13> out{};
    for (int i = 0; i < kHeroes13; ++i) {
      THeroRecord13& h = out[static_cast<size_t>(i)];
      h.NpcKind = kFirstHeroKind13 + i;
      h.ArtId = kArts13[static_cast<size_t>(i)];
      h.MoveRange = kHeroMoveRange13;
      h.Life = HeroLife13(i + 1);
      h.InnerPower = kHeroInnerPower13;
    }
    return out;
  }();
  return r;
}

}  // namespace

const THeroRecord11* HeroRecord11(int t) {
  return t >= 1 && t <= kHeroes11 ? &Records11()[static_cast<size_t>(t - 1)] : nullptr;
}

const THeroRecord13* HeroRecord13(int t) {
  return t >= 1 && t <= kHeroes13 ? &Records13()[static_cast<size_t>(t - 1)] : nullptr;
}

int HeroIndexOfKind13(int32_t kind) {
  for (int t = 1; t <= kHeroes13; ++t)
    if (Records13()[static_cast<size_t>(t - 1)].NpcKind == kind) return t;
  return 0;
}
