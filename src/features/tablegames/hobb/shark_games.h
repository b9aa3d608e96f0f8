#pragma once
// The two games of the pet-shark window: training (game 57, 30 seconds of
// steering the shark through drifting bombs; the bombs touched are the
// result) and feeding (game 58, 60 seconds of catching sinking food and
// dodging bombs; 30 points win). Both report to the server through 0x9F
// and end through the scene controller 3 seconds after their time is up.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/tablegames/hobb/shark_unit.h"
#include "scene/games/scene_game.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;
class THobb_Ani;
class THobb_Num;

namespace shark {

// A game may show its result this long before it ends itself.
constexpr uint32_t kResultShownMs = 3000;
// The feeding game's winning score.
constexpr int32_t kWinningScore = 30;
// The racer and training pictures of a shark colour (1..4); another
// colour gives an empty name.
std::string SharkPictureOfColour(int32_t colour);
// The own pet shark's colour from its record.
int32_t OwnSharkColour();
// The score byte sent at the end: a score above 255 is reported as 255.
uint8_t ScoreByte(int32_t score);
// Whether a corner of the rectangle (x, y, w, h) lies in [l, r) x [t, b).
bool CornerIn(int32_t x, int32_t y, int32_t w, int32_t h, int32_t l, int32_t t, int32_t r,
              int32_t b);

}  // namespace shark

class THobb_TrainShark : public TSceneGame {
 public:
  static constexpr int kBombs = 40;
  THobb_TrainShark();  // Create
  ~THobb_TrainShark() override;

  void Tick() override;
  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseMove(uint16_t shift, int32_t x, int32_t y) override;

  void SpawnBombs();
  bool SpotTaken(int32_t y, int n) const;
  void JumpDone() { FJumping = false; }
  void Finish();

  std::unique_ptr<Tqel_MrgFile> FArchive;
  THobbField FField;
  std::unique_ptr<Tqel_Mem8bit> FFrame;
  bool FFinished = false;
  uint32_t FFinishTime = 0;
  std::unique_ptr<THobb_GameUnit> FWater, FShark;
  std::array<std::unique_ptr<THobb_GameUnit>, kBombs> FBombs;
  std::unique_ptr<THobb_Ani> FLeap;
  int32_t FLaunched = 0;
  std::unique_ptr<THobb_Num> FCountdown;
  bool FJumping = false, FFrozen = false;
  int32_t FHits = 0;
};

class THobb_SharkGame : public TSceneGame {
 public:
  static constexpr int kPieces = 30;
  THobb_SharkGame();  // Create
  ~THobb_SharkGame() override;

  void Tick() override;
  void Draw() override;
  void MouseMove(uint16_t shift, int32_t x, int32_t y) override;

  void SpawnFood();
  bool SpotTaken(int slot, int32_t x, int n) const;
  void Finish();
  // The catches of this frame: pieces in the shark's mouth.
  void CatchFood();

  std::unique_ptr<Tqel_MrgFile> FArchive;
  THobbField FField;
  std::unique_ptr<Tqel_Mem8bit> FFrame, FBackground;
  bool FFinished = false, FWon = false;
  uint32_t FFinishTime = 0;
  std::unique_ptr<THobb_GameUnit> FShark;
  std::array<std::unique_ptr<THobb_GameUnit>, kPieces> FPieces;
  std::unique_ptr<THobb_Ani> FResult;
  uint32_t FLastSpawn = 0;
  int32_t FDrops = 0;
  int32_t FScore = 0;
  std::unique_ptr<THobb_Num> FCountdown;
};
