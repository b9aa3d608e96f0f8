#pragma once
// The fixed hero records of the two class battles: kind 11's 36 classes and
// kind 13's 23 heroes, each chosen by the own unit's TransformIndex (1..).
// The command table takes a record's art for every button; kind 13's
// records also give the own unit's life and inner power at the set-up and
// its move range back when the running-shoes effect ends.
#include <cstdint>

struct THeroRecord11 {
  int32_t ArtId = 0;
};

struct THeroRecord13 {
  int32_t NpcKind = 0;  // the unit kind the hero fights as
  int32_t ArtId = 0;
  uint8_t AttackKind = 0;
  uint8_t MoveRange = 0;
  int32_t Life = 0;
  int32_t InnerPower = 0;
};

constexpr int kHeroes11 = 36, kHeroes13 = 23;

// Record t (1-based); nullptr outside the table.
const THeroRecord11* HeroRecord11(int t);
const THeroRecord13* HeroRecord13(int t);
// The kind-13 hero that fights as unit kind `kind` (the scene's pairs of
// unit kind and hero index), 0 when none does.
int HeroIndexOfKind13(int32_t kind);
