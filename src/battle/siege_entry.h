#pragma once
// Entering the practice battle and a headquarters siege from the NPC
// dialogue: the own man is moved to a start point of the battle map and
// the battle request goes out. Nothing happens while memory is short (the
// battle view shows why).
#include <cstdint>

// The practice battle of map 6111: joined (battle kind 8) or watched (6).
void EnterPracticeBattle();
void WatchPracticeBattle();

// The siege of a headquarters map (9601..9613; other maps do nothing):
// as an attacker (kind 5, side 2), a defender (kind 5, side 1) or a
// watcher (kind 6).
void EnterSiegeAsAttacker(int32_t siegeMap);
void EnterSiegeAsDefender(int32_t siegeMap);
void EnterSiegeAsWatcher(int32_t siegeMap);

constexpr int32_t kPracticeBattleMap = 6111;
constexpr int32_t kFirstSiegeMap = 9601, kLastSiegeMap = 9613;
