#pragma once
// What the scene, the stage's input routing and the frame loop ask of the
// battle controller, which lives above them. The battle area installs its
// controller here at start-up; with none installed no battle is ever
// running and every call does nothing.
#include <cstdint>

// The battle controller's counters that the scoreboards show.
enum TScoreCounter : int {
  kScoreKills,
  kScoreEscaped,
  kScoreVillagersKilled,
  kScoreSide1,
  kScoreSide2,
  kScoreSide3,
  kScoreTorches,
  kScoreTrees,
  kScoreCounterCount
};

class TBattleViewService {
 public:
  virtual ~TBattleViewService() = default;
  // A battle state exists.
  virtual bool InBattle() const { return false; }
  // The battle's work of one frame (scene kind 2).
  virtual void TickBattle() {}
  // The server has ended the battle; the scene then returns to the map.
  virtual bool BattleOver() const { return false; }
  // Draws the battle view into the frame buffer.
  virtual void DrawBattle() {}
  // Frees the battle state (the scene's return to the map).
  virtual void LeaveBattleView() {}
  // Input of the battle screen (buttons as the window manager numbers them).
  virtual void BattlePress(int32_t /*x*/, int32_t /*y*/, int /*button*/) {}
  virtual void BattleRelease(int32_t /*x*/, int32_t /*y*/, int /*button*/) {}
  virtual void BattleMove(int32_t /*x*/, int32_t /*y*/) {}
  virtual void BattleKeyDown(uint16_t /*key*/, bool /*shift*/) {}
  virtual void BattleKeyUp(uint16_t /*key*/) {}
  virtual bool BattleMenuOpen() const { return false; }
  // No battle state exists and free memory is too short to make one (with
  // show, the player is told).
  virtual bool MemoryNotEnough(bool /*show*/) { return false; }
  // The skill keys (Alt+F1..F12) and weapon-skill keys (Ctrl+F1..F12) of
  // the battle; the key is the virtual-key code. Nothing describes the
  // battle HUD's skill bar that would bind the arts to the keys, so the
  // battle selects nothing by them.
  virtual void UseSkillHotkey(uint16_t /*key*/) {}
  virtual void UseWeaponSkillHotkey(uint16_t /*key*/) {}
  // The counters the battle scoreboards show (TScoreCounter).
  virtual int32_t ScoreCounter(int /*which*/) const { return 0; }
};

extern TBattleViewService* qel_BattleViewService;
