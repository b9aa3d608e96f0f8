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
  // Hero table entry h's (1..14) owner: the role id of its participant,
  // 0 for an empty entry.
  virtual int32_t HeroOwner(int /*hero*/) const { return 0; }
  // Watching: entry h becomes the current hero with its status icons.
  virtual void SelectHero(int /*hero*/) {}
  // Back to the own character's hero, its skill slots at the levels it has
  // learnt (an unlearnt skill shows level 1).
  virtual void SelectOwnHero() {}
  virtual void SetMode(uint8_t /*mode*/) {}
  // The learnt level (1..5) of the selected skill, which the order of a
  // hero skill carries as its art level.
  virtual uint8_t SkillLevel() const { return 0; }
  // The battle's field (its layout) has been built: the bases' structures
  // the server has reported take the looks their life chooses.
  virtual void FieldBuilt() {}
};

// Whether the battle's key handler gives a key to the hero battle's HUD.
bool IsHeroHudKey(uint16_t key);

// The installed HUD; null while none exists.
extern TBattleHeroHud* qel_BattleHeroHud;

// A hero battle is commanded from its HUD's four buttons: while the HUD
// exists the battle's own row of command buttons is neither drawn nor hit
// (it would lie over the grid above the HUD, and a click on a hidden
// button would run a command the HUD did not choose).
bool HeroHudTakesCommands(int battleType);

