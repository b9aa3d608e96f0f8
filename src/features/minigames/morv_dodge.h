#pragma once
// Arrow dodging (game 3): seven archers wander over the upper left of the
// 640x480 field and keep shooting arrows down and to the right; the
// player's figure follows the mouse within the lower right. Unhit until the
// 62-second countdown runs out wins; one hit loses. The field (TEnemyFight)
// and the figure (TPlayer) are one game object of the scene.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class TMorv_Number;

struct DodgeEnemy {
  int32_t TargetX = 0, TargetY = 0;
  int32_t DX = 0, DY = 0;
  int32_t X = 0, Y = 0;
  int32_t X0 = 0, Y0 = 0;
  uint16_t ShootCount = 0;
  bool Shooting = false;
  int8_t ShootFrame = 0;
  uint32_t LegStart = 0, ArrowStart = 0, ShootTime = 0;
  int32_t ArrowX = 0, ArrowY = 0, ArrowX0 = 0, ArrowY0 = 0;
  bool ArrowDone = false;
};

class TEnemyFight;

// The archers' arrows: each flies from its archer down and to the right at
// 45 degrees, and is launched again from the archer's place once it has
// left the field.
class TArrow {
 public:
  explicit TArrow(TEnemyFight& field);
  ~TArrow();
  void Tick();
  void Draw();

  uint32_t FStartTime = 0;
  uint16_t FSpeed = 40;
  bool FStarted = false;

 private:
  TEnemyFight& FField;
  std::unique_ptr<Tqel_Mem8bit> FPic;  // its own copy of "Dodge01"
};

class TPlayer {
 public:
  // The field may not be made yet: the figure only keeps it.
  explicit TPlayer(TEnemyFight* field);
  void Tick(int32_t mx, int32_t my);
  void Draw();
  void CheckHit();

  int32_t FX = 0, FY = 0, FOldX = 0, FOldY = 0;
  int32_t FDX = 0, FDY = 0;
  int32_t FSpeed = 50;
  uint32_t FDrawTime = 0, FWalkTime = 0, FDieTime = 0, FEndTime = 0;
  uint16_t FWalkFrame = 1, FDieFrame = 0;
  bool FHit = false;
  bool FSoundDue = true;

 private:
  TEnemyFight& FField;
  std::unique_ptr<Tqel_Mem8bit> FPic;
};

class TEnemyFight {
 public:
  static constexpr int kArchers = 7;
  TEnemyFight();
  ~TEnemyFight();
  void Tick(const TPlayer& player);
  void Draw(const TPlayer& player);
  // The archers' indexes by increasing Y, ties in index order.
  std::vector<int> SortForDrawing() const;

  std::array<DodgeEnemy, kArchers> FEnemies;
  uint32_t FWalkTime = 0, FCountTime = 0;
  int32_t FCount = 62;
  uint16_t FSpeed = 20;
  int32_t FWalkFrame = 1;
  std::vector<int> FDrawOrder;
  std::unique_ptr<TArrow> FArrow;
  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FPic;

 private:
  std::unique_ptr<TMorv_Number> FNumber;
};

class TDodgeGame : public TSceneGame {
 public:
  TDodgeGame();
  ~TDodgeGame() override;
  void TickMouse(int32_t x, int32_t y) override;
  void Draw() override;

  // The figure is made first: its start is drawn before the field seeds
  // the generator from the clock for the archers.
  TPlayer FPlayer;
  TEnemyFight FField;
};

// A point of the archers' table of 55 (x, y): rows 0-19 for archers 0-2,
// 20-40 for 3-5, 41-54 for archer 6.
struct DodgePoint {
  int16_t X, Y;
};
extern const std::array<DodgePoint, 55> kDodgePoints;
