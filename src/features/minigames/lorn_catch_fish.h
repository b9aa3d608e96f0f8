#pragma once
// Fish catching (games 11 and 53): fish come down a waterfall into a pool;
// the player holds the left button to charge a gauge of inner force and
// releases it over a fish to strike it out of the water. Sixty seconds of
// play; the end reads the catch counts. Its Draw does the whole step; the
// game draws its own cursor over the hidden system one.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "net/net_utils.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class Tqel_MrgFile;

class TLorn_CatchFishHandle : public TSceneGame {
 public:
  static constexpr uint32_t kEndMs = 3000, kSpawnMs = 2500;
  static constexpr int32_t kGaugeMax = 22, kGaugeArmed = 18;
  // The seconds of play.
  static constexpr int32_t FTimeLimit = 60;
  // Where the hand animation is drawn.
  static constexpr int32_t FHandX = 100, FHandY = 300;
  // Where a release may strike.
  static constexpr TRect FCatchRect1{234, 277, 576, 320};
  static constexpr TRect FCatchRect2{40, 320, 782, 500};

  struct TFish {
    int32_t FX = 0, FY = 0;
    int32_t FStep = 0;
    int32_t FLane = 0;
    std::unique_ptr<Tqel_Mem8bit> FPic;
    TlornTime FTimer;
    int32_t FInterval = 0;
    int32_t FDescent = 0;
    bool FAlive = false;
    int32_t FDir = 0;  // 0 right, 1 down, 2 left, 3 up
  };

  TLorn_CatchFishHandle();
  ~TLorn_CatchFishHandle() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;
  void MouseUpAt(int32_t x, int32_t y) override;
  int32_t CatchCount(int which) const override { return which == 0 ? FFishCaught : FBigCaught; }

  void SpawnFar(int32_t lane);
  void SpawnNear(size_t farIndex);
  void SpawnBig(size_t farIndex);
  void TurnNear(size_t index);
  void TurnBig(size_t index);
  // A new far fish every 2.5 s while fewer than ten far and near fish swim.
  void SpawnIfRoom();
  // The hand and strike animations of a release at (x, y).
  void StartStrike(int32_t x, int32_t y);
  // The catch or the empty-handed splash where the strike came down.
  void StartCatch();
  void StartEmpty();

  std::vector<TFish> FFarFish, FNearFish, FBigFish;
  int32_t FFarAlive = 0, FNearAlive = 0, FBigAlive = 0;
  int32_t FFishCaught = 0, FBigCaught = 0;
  int32_t FGauge = 0;
  bool FPressing = false;
  bool FHit = false;
  int32_t FReleaseX = 0, FReleaseY = 0;
  int32_t FStrikeX = 0, FStrikeY = 0;
  bool FHandOn = false, FStrikeOn = false, FCatchOn = false, FEmptyOn = false;
  uint32_t FStartTick = 0;
  bool FOver = false;

 private:
  void Update();
  TFish FishFromFar(size_t farIndex, const char* picture);
  // One step of a near or big fish; turn is its list's own turn.
  void MoveSwimmer(TFish& f, int32_t sideways, int32_t upDown,
                   void (TLorn_CatchFishHandle::*turn)(size_t), size_t index);
  // The strike of a release at (x, y) against one list; true on a catch.
  bool StrikeList(std::vector<TFish>& list, int32_t& alive, int32_t& caught, int32_t sidewaysRight,
                  int32_t x, int32_t y);
  std::unique_ptr<Tqel_Mem8bit> LoadFishPic(const char* name);

  Tqel_PlainPic FBackground;
  // Open for the game's lifetime: fish pictures are loaded as fish appear.
  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 22> FGaugePics;
  std::unique_ptr<Tqel_Mem8bit> FWaterPic, FCursorPic, FCursor2Pic, FHandPic, FStrikePic, FCatchPic,
      FEmptyPic, FSnowPic, FTablePic, FTableBGPic, FLeftPic, FLeft2Pic;
  int32_t FWaterFrame = 0, FCursorFrame = 0, FSnowFrame = 0, FCatchFrame = 0, FEmptyFrame = 0,
          FHandFrame = 0, FStrikeFrame = 0;
  int32_t FCatchX = 0, FCatchY = 0, FEmptyX = 0, FEmptyY = 0;
  TlornTime FWaterTimer, FCursorTimer, FSnowTimer, FCatchTimer, FEmptyTimer, FSpawnTimer, FEndTimer;
};
// The running game; nil while none runs.
extern TLorn_CatchFishHandle* Lorn_CatchFishHandle1;
