#pragma once
// The battle controller: it takes the player from the map into a battle and
// keeps the battle's opening values.
// SEAM: entering makes the battle state and stores the set-up values the
// server sent; the battle view, its drawing, input and the battle rules
// come with the battle subsystems.
#include <cstdint>
#include <memory>

class TZarn_Fight;

// The server's set-up values of a battle, in the order the set-up call of
// its form takes them.
struct TBattleSetup {
  bool Numbered = false;  // the second form (value G not 0)
  int32_t BattleId = 0;
  uint8_t Flag = 0;
  uint8_t D1 = 0, D2 = 0, D4 = 0, D5 = 0;
  uint8_t Kind = 0;
  int32_t E = 0, F = 0;
  uint16_t G = 0, H = 0;
};

class TZarn {
 public:
  // Creates the battle state when none exists and marks it with the kind.
  void EnterBattle();
  // Stores the set-up of either form in the battle state.
  void SetBattleFields(const TBattleSetup& setup);

  uint16_t FValueA = 0;
  uint8_t FBattleKind = 0;
  int32_t FOpponent = 0;  // the opponent number of the battle
  bool FEntered = false;
  bool FFog = false;
  bool FMovingFog = false;  // the moving fog picture exists
  TBattleSetup FSetup;
  ~TZarn();

 private:
  friend void FreeBattleState();
  std::unique_ptr<TZarn_Fight> FFight;  // also in ZarnFight
};

// The one battle controller of the game stage.
TZarn& Zarn();
// Frees the battle state (the battle is over or the stage ends).
void FreeBattleState();
