#include "battle/siege_entry.h"

#include <cstdlib>

#include "net/qel_msg_sender.h"
#include "scene/battle_view_service.h"
#include "world/role/role.h"

// The least of the battle entry: a start point and the request. The siege
// entry is said to hold a check of the scene controller's that the own
// organisation may stay on a siege map; no such check is given (what it
// tests, when it runs, what it does on failure), so there is no flag to set.
void (*qel_SiegeCartChoice)(uint8_t count, uint8_t kind) = nullptr;
int32_t qel_SiegeMap = 0;

namespace {

enum class TSiegeSide : uint8_t { Watcher = 0, Defender = 1, Attacker = 2 };

bool SiegeMemoryShort() {
  return qel_BattleViewService && qel_BattleViewService->MemoryNotEnough(true);
}

int32_t SiegeRandom(int32_t span) {
  return span > 0 ? std::rand() % span : 0;
}

// A start point on the battle map, in cells of 20 pixels turned into the
// map's 48-pixel steps: the first siege maps have their gate lower down.
void PickSiegeStartPoint(int32_t map, int32_t& x, int32_t& y) {
  int32_t x0 = 0, y0 = 0;
  if (map >= kFirstSiegeMap && map <= kFirstSiegeMap + 5) {
    x0 = 150 + SiegeRandom(550);
    y0 = SiegeRandom(80) + (x0 - 150) / 3 + 1185;
  } else {
    x0 = 90 + SiegeRandom(350);
    y0 = SiegeRandom(80) + (x0 - 150) / 3 + 2700;
  }
  x = (x0 / 20) * 48;
  y = (y0 / 20) * 48;
}

void EnterSiegeBattle(int32_t map, uint8_t kind, TSiegeSide side, uint16_t cart = 0) {
  if (SiegeMemoryShort() || !qel_MsgSender) return;
  int32_t x = 0, y = 0;
  PickSiegeStartPoint(map, x, y);
  qel_MsgSender->SendSdChangeScene(static_cast<uint16_t>(map), static_cast<uint16_t>(x),
                                   static_cast<uint16_t>(y), 7);
  const uint8_t params[5] = {1, static_cast<uint8_t>(side), 1, 5, 0};
  qel_MsgSender->SendBattleRequest(0, params, kind, static_cast<uint32_t>(map),
                                   static_cast<uint32_t>(SiegeRandom(65535)), 0, cart);
}

bool IsSiegeBattleMap(int32_t map) {
  return map >= kFirstSiegeMap && map <= kLastSiegeMap;
}

}  // namespace

void EnterPracticeBattle() {
  EnterSiegeBattle(kPracticeBattleMap, 8, TSiegeSide::Attacker);
}

void WatchPracticeBattle() {
  EnterSiegeBattle(kPracticeBattleMap, 6, TSiegeSide::Watcher);
}

void EnterSiegeAsAttacker(int32_t siegeMap) {
  qel_SiegeMap = siegeMap;
  if (!IsSiegeBattleMap(siegeMap) || SiegeMemoryShort()) return;
  const bool siegeCart = qel_Role1 && qel_Role1->TestItemCount(kSiegeCartItem, 0, 1);
  const bool crossbow = qel_Role1 && qel_Role1->TestItemCount(kCrossbowCartItem, 0, 1);
  if ((siegeCart || crossbow) && qel_SiegeCartChoice) {
    if (siegeCart && crossbow) return qel_SiegeCartChoice(3, 11);
    return qel_SiegeCartChoice(2, siegeCart ? 12 : 13);
  }
  EnterSiegeBattle(siegeMap, 5, TSiegeSide::Attacker);
}

void EnterSiegeWithCart(uint16_t cart) {
  if (IsSiegeBattleMap(qel_SiegeMap)) EnterSiegeBattle(qel_SiegeMap, 5, TSiegeSide::Attacker, cart);
}

void EnterSiegeAsDefender(int32_t siegeMap) {
  if (IsSiegeBattleMap(siegeMap)) EnterSiegeBattle(siegeMap, 5, TSiegeSide::Defender);
}

void EnterSiegeAsWatcher(int32_t siegeMap) {
  if (IsSiegeBattleMap(siegeMap)) EnterSiegeBattle(siegeMap, 6, TSiegeSide::Watcher);
}
