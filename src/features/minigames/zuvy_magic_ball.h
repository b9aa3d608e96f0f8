#pragma once
// The falling-ball duel (game 20): two boards of 8 columns by 15 rows side by
// side; the player steers the left board's falling ball with the arrow keys,
// the computer the right one. Four or more touching balls of one colour
// explode, more than five also push stones into the other board, and from
// the third minute both boards rise by a row of stones every minute. A side
// loses when a ball sits in its top row.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

// A board cell, a falling ball or a preview. Cells stay where they are;
// moving a ball copies its contents.
struct Tzuvy_Ball {
  uint8_t FKind = 1;       // 1..7 colours, 10 the stone
  uint8_t FCellState = 2;  // 1 settled, 2 empty (and every falling ball), 3 linked
  int32_t FX = 0, FY = 0;
  uint32_t FFrameTime = 0;
  uint8_t FFrame = 1;
  bool FInPlay = false;
  bool FShown = false;
  bool FUnvisited = true;
  bool Holds() const { return FInPlay && FShown; }
};

struct Tzuvy_BallBoom {
  uint8_t FVariant = 1;
  int32_t FX = 0, FY = 0;
  uint32_t FFrameTime = 0;
  uint8_t FFrame = 1;
  bool FUsed = false;
  bool FPlaying = true;
};

class Tzuvy_MagicBall : public TSceneGame {
 public:
  static constexpr int kRows = 15, kColumns = 8, kSides = 2, kBooms = 20;
  static constexpr uint8_t kStoneKind = 10;
  static constexpr int32_t kMaxFall = 350;
  static constexpr int kQueueSize = 120;

  explicit Tzuvy_MagicBall(uint8_t keySide);
  ~Tzuvy_MagicBall() override;

  void Tick() override;
  void Draw() override;
  void KeyDown(uint16_t key, uint16_t shift) override;
  // The computer takes side 1 (every start of game 20).
  void SetActive() override { FComputerOn = true; }
  // -1 while running; 0 when the player won or the points tie, 1 when lost.
  int GetOutcome() const override;
  // 255 while running; 1 the player's board topped out, 0 the computer's;
  // when both did, 1 when the computer has more points.
  uint8_t GetResult() const;

  // The group search from (row, column) of a side, its explosion, the
  // stones it sends and its points; true when it exploded.
  bool ResolveGroup(int row, int column, int side);

  Tzuvy_Ball& Cell(int side, int row, int column) { return FCells[side][row][column]; }

  std::array<std::array<std::array<Tzuvy_Ball, kColumns>, kRows>, kSides> FCells;
  std::array<std::array<Tzuvy_BallBoom, kBooms>, kSides> FBooms;
  std::array<Tzuvy_Ball, kSides> FFalling, FNext;
  uint8_t FKeySide = 0;
  std::array<int32_t, kSides> FColumn{3, 3};
  std::array<int32_t, kSides> FFall{0, 0};
  std::array<uint16_t, kSides> FFallInterval{150, 150};
  std::array<uint8_t, kSides> FFallStep{1, 1};
  std::array<uint32_t, kSides> FFallTime{};
  uint32_t FStartTime = 0;
  uint32_t FElapsed = 0;
  bool FComputerOn = false;
  uint32_t FMoveTime = 0, FDropTime = 0;
  uint16_t FMoveInterval = 500;
  uint8_t FTarget = 0;
  uint32_t FRiseTime = 0;
  uint8_t FSoundRepeat = 0;
  std::string FSoundName;
  bool FEndSoundDue = true;
  uint16_t FEndTicks = 0;
  std::array<uint32_t, kSides> FBoomTime{};
  std::array<uint8_t, kSides> FPhase{1, 1};  // 1 falling, 2 chain wait, 3 next due
  uint8_t FResult = 255;                     // 0 side 0 topped out, 1 side 1, 2 both
  uint8_t FState = 4;                        // 4 running, 5 over
  std::array<int32_t, kSides> FBoomIndex{};
  std::array<int32_t, kSides> FScore{};

 private:
  void ComputerMove();
  void UpdateLevel();
  void RaiseRows();
  void ApplyGravity();
  void StepSides();
  void PlayPendingSound();
  void SpawnBall(int side);
  void CheckLanding(int side);
  void CheckChains(int side);
  void RiseColumn(int side, int column);
  void Compact(int side, int column);
  bool MoveBlocked(int side, int column) const;
  void QueueSound(const char* name, uint8_t times);
  void DrawBall(Tzuvy_Ball& ball);
  void DrawBoom(Tzuvy_BallBoom& boom);
  void DrawBalls();
  void DrawBooms();
  void DrawTexts();
  const Tqel_Mem8bit& BallPicture(uint8_t kind);

  Tqel_PlainPic FBackground;
  // The pictures of each kind and explosion variant, loaded once.
  std::map<uint8_t, std::unique_ptr<Tqel_Mem8bit>> FBallPics;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 4> FBoomPics;
};
