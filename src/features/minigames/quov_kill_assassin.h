#pragma once
// Assassins on the road (game 30, and 61 as an event game): the swordsman
// runs along a road while assassins come at him one after another. A sword
// assassin is cut down by a press in the half second before he strikes; a
// thrower of hidden weapons cannot be cut and is dodged by a press on the
// swordsman, who leaps out of the picture. Ten kills within 60 s win; a
// strike that lands, or too few kills, loses. No tick: Draw does the step.
#include <array>
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "net/net_utils.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

// A place on the screen.
struct TAssassinPoint {
  int32_t X = 0, Y = 0;
};

class Tquov_KillAssassin : public TSceneGame {
 public:
  static constexpr int kTypes = 3, kFrames = 5;
  // Type 2 throws hidden weapons and cannot be killed.
  static constexpr uint8_t kThrower = 2;
  static constexpr uint16_t kKillsToWin = 10;
  static constexpr uint32_t kFrameMs = 300, kWindUpMs = 500, kStrikeEndMs = 1500,
                            kNextAssassinMs = 1000, kPlayMs = 60000, kOutcomeMs = 3000,
                            kSwingMs = 500, kHitMs = 300;
  static constexpr int32_t kPlayerX = 80, kPlayerY = 217, kJumpTop = -2783;
  static constexpr TRect kPlayerRect{130, 217, 294, 482};
  static constexpr TAssassinPoint kWeaponStart{292, 255};
  // The positions of frames 1..5 by type.
  static constexpr std::array<std::array<TAssassinPoint, kFrames>, kTypes> kFramePos{{
      {{{280, 80}, {380, 110}, {280, 140}, {340, 160}, {170, 160}}},
      {{{380, 80}, {300, 110}, {380, 140}, {360, 170}, {290, 225}}},
      {{{340, 80}, {420, 110}, {340, 140}, {410, 170}, {425, 175}}},
  }};
  // One half (wind-up or strike) of frame 5's strip, by type.
  static constexpr std::array<TAssassinPoint, kTypes> kStrikeHalf{
      {{421, 215}, {404, 266}, {323, 264}}};
  // Where a press kills an assassin at frame 5, by type.
  static TRect HitRect(uint8_t type);

  // gameNumber: 30, or 61 for the event game that reports itself.
  explicit Tquov_KillAssassin(int32_t gameNumber = 30);
  ~Tquov_KillAssassin() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  int32_t FGameNumber = 30;
  int32_t FPlayerX = kPlayerX, FPlayerY = kPlayerY;
  uint8_t FRoadFrame = 0;
  uint8_t FType = 0;
  uint8_t FFrame = 0;
  bool FAtLast = false;
  uint32_t FFrameTime = 0;
  bool FDone = false;
  uint32_t FDoneTime = 0;
  bool FAttacking = false, FBeingHit = false, FBlood = false;
  uint16_t FKills = 0;
  bool FWeaponFlying = false;
  int32_t FWeaponX = kWeaponStart.X, FWeaponY = kWeaponStart.Y;
  bool FJumping = false, FFalling = false;
  bool FSwinging = false;
  uint32_t FSwingTime = 0;
  bool FFinished = false, FFailedFlag = false;
  uint32_t FEndTime = 0;
  uint32_t FStartTime = 0;
  bool FStarted = false;
  uint8_t FPressCount = 0;

 private:
  void DrawAssassin(uint32_t t);
  void DrawSwordsman(uint32_t t);
  void Close();

  Tqel_PlainPic FBackground;
  std::array<Tqel_PlainPic, 3> FRoadPics;
  std::array<std::unique_ptr<Tqel_Mem8bit>, kFrames> FKillerPics;  // "Killer1".."Killer5"
  std::array<std::array<std::unique_ptr<Tqel_Mem8bit>, kFrames>, kTypes> FAssassinPics;
  std::unique_ptr<Tqel_Mem8bit> FHideWPic, FBloodPic;
  TlornTime FRoadTimer, FRunTimer, FApproachTimer, FHitTimer, FWeaponTimer, FJumpTimer, FBloodTimer;
};
