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
// watcher (kind 6). An attacker who carries a siege cart (48038) or a
// crossbow cart (48039) first chooses how to go in (the option pop-up);
// without one he goes in at once. The map is kept in qel_SiegeMap for that
// choice.
void EnterSiegeAsAttacker(int32_t siegeMap);
void EnterSiegeAsDefender(int32_t siegeMap);
void EnterSiegeAsWatcher(int32_t siegeMap);

// The attacker's entry into the siege of qel_SiegeMap with a cart: 0 on
// foot, 1 the siege cart, 2 the crossbow cart. A map outside 9601..9613 or
// short memory sends nothing.
void EnterSiegeWithCart(uint16_t cart);

// The carts' choice: count options of a pop-up kind (11 both carts, 12 the
// siege cart, 13 the crossbow cart). Installed by the area that owns the
// option pop-up; without it the attacker goes in on foot.
extern void (*qel_SiegeCartChoice)(uint8_t count, uint8_t kind);

// The headquarters siege map (9601..9613) the own character is about to
// enter, kept while he picks how to go in.
extern int32_t qel_SiegeMap;

constexpr uint16_t kSiegeCartItem = 48038, kCrossbowCartItem = 48039;
constexpr int32_t kPracticeBattleMap = 6111;
constexpr int32_t kFirstSiegeMap = 9601, kLastSiegeMap = 9613;
