#pragma once
// What the hero battles (battle type 19) ask of the hero-battle HUD and its
// hero table. The HUD installs itself while it exists; without it every
// hero-battle branch of the rules stays inactive.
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
  // The battle's key handler hands the HUD the letters A, B, D, F, G, I,
  // O, S and W (their ordinary battle meaning gives way), and Esc.
  virtual void HotKey(uint16_t /*key*/) {}
  virtual void EscapeKey() {}
};

// Whether the battle's key handler gives a key to the hero battle's HUD.
bool IsHeroHudKey(uint16_t key);

// The installed HUD; null while none exists.
extern TBattleHeroHud* qel_BattleHeroHud;

// The command the hero battle's HUD hands over each frame: the action code
// (art id x 100 + 1, or the plain attack), what it is aimed at (1, 4, 8),
// its range in cells, its cast value, whether the HUD armed it, and whether
// its target area is marked on the grid.
// SEAM: the battle's aiming of type 19 reads these when it aims and fires
// the HUD's command on the grid; until then the HUD only fills them.
struct TBattleHeroCommand {
  int32_t Id = 0;
  int32_t Target = 0;
  uint8_t Range = 0;
  uint8_t Value = 0;
  uint8_t Armed = 0;
  uint8_t AreaMarked = 0;
};
extern TBattleHeroCommand qel_BattleHeroCommand;
