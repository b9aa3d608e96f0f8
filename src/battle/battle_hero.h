#pragma once
// What the hero battles (battle type 19) ask of the hero-battle HUD and its
// hero table. The HUD installs itself while it exists; without it every
// hero-battle branch of the rules stays inactive.
// SEAM: the hero-battle HUD and its hero table come with the events and
// tournaments; nothing installs this yet.
#include <cstdint>

class TBattleHeroHud {
 public:
  virtual ~TBattleHeroHud() = default;
  // 0 none, 2 watching heroes, 3 skill aiming.
  virtual uint8_t Mode() const { return 0; }
  // The current hero, 1..14, and whether it belongs to the own character.
  virtual int CurrentHero() const { return 1; }
  virtual bool HeroIsOwn() const { return false; }
  // The selected skill slot, 1..5.
  virtual int SelectedSlot() const { return 1; }
  // A skill slot's record: state (2 = it has a cooling time), cooling time
  // in seconds, time of the last use on the global millisecond tick.
  virtual uint8_t SlotState(int /*slot*/) const { return 0; }
  virtual uint16_t SlotCooling(int /*slot*/) const { return 0; }
  virtual int32_t SlotLastUse(int /*slot*/) const { return 0; }
  // The mini-map request byte; cleared once it has gone out.
  virtual uint8_t MiniMapRequest() const { return 0; }
  virtual void ClearMiniMapRequest() {}
  // Hero table entry h (1..14): its kind byte and the 16-bit number of its
  // item f (0 when the entry has no such item).
  virtual uint8_t HeroKind(int /*hero*/) const { return 0; }
  virtual uint16_t HeroItemNumber(int /*hero*/, int /*item*/) const { return 0; }
};

// The installed HUD; null while none exists.
extern TBattleHeroHud* qel_BattleHeroHud;
