#pragma once
// Spot the difference (game 32): two copies of a picture side by side,
// patches drawn over the right one; the player clicks on the right picture
// where they differ. Five levels of 3, 5, 7, 9 and 11 differences, each on
// another of 15 pictures, within 99 seconds from the first click, with 5
// misses and 3 hints for the whole game. Spots are game-area points, drawn
// at (x + 74, y + 4); presses come as screen points.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class Tqel_MrgFile;
class TMorv_Number;

inline constexpr int kFindErrorPuzzles = 15;
inline constexpr int kFindErrorSpotCount = 20;

struct TSpotPoint {
  int32_t X = 0, Y = 0;
};

class TPalvo_FindError : public TSceneGame {
 public:
  static constexpr uint8_t kRules = 0, kPlaying = 1, kLost = 2, kWon = 3, kTimeUp = 4;
  static constexpr int32_t kSeconds = 99;
  static constexpr uint32_t kEndShowMs = 3000;
  // The right picture's corner on the screen.
  static constexpr int32_t kRightX = 414, kRightY = 55;

  TPalvo_FindError();
  ~TPalvo_FindError() override;

  void Tick() override;
  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  int IndexOfDifference(uint8_t spot) const;
  void UseHint();
  // The patch box of a difference on the screen.
  TRect DifferenceBox(size_t i) const;

  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::unique_ptr<Tqel_Mem8bit> FPuzzlePic, FHintPic, FCirclePic, FCrossPic;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 5> FLifePics;
  std::vector<std::unique_ptr<Tqel_Mem8bit>> FLeftPics, FPatchPics;
  std::array<std::array<TSpotPoint, kFindErrorSpotCount>, kFindErrorPuzzles> FSpots{};
  std::vector<uint8_t> FDiffSpots;
  std::vector<bool> FUnfound;
  std::vector<uint8_t> FFoundSpots;
  int8_t FDiffHigh = -1, FLeftHigh = -1, FLivesHigh = 4, FCrossHigh = -1, FHintsHigh = 2;
  std::array<bool, 20> FSpotUsed{};
  std::array<TSpotPoint, 5> FCrossPos{};
  std::array<uint16_t, 5> FCrossFrames{};
  uint8_t FPuzzle = 0;
  std::array<bool, 16> FPuzzleUsed{};
  int8_t FLevelsLeft = 4, FLoadedLevel = 0;
  uint8_t FState = kRules;
  uint8_t FOver = 0;
  uint32_t FStartTime = 0, FEndTime = 0;
  int32_t FSecondsLeft = kSeconds;
  int32_t FHintX = 0, FHintY = 0;
  uint32_t FHintTime = 0;
  bool FHinted = false;
  // The seconds board at (86, 16).
  std::unique_ptr<TMorv_Number> FNumber;

 private:
  void LoadLevel();
  void CirclePoint(size_t i, int32_t& x, int32_t& y) const;
  bool FEndAsked = false;
};
extern TPalvo_FindError* Palvo_FindError1;
