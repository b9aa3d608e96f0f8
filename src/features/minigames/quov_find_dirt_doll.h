#pragma once
// The hidden figurines (game 23): six levels of 3, 6, ... 18 tiny clay
// figurines hidden on a busy picture, each level opened by a ten-second
// pause. All of them found in time in all six levels wins; a level that runs
// out of time loses, and its missed figurines are lit and blink before the
// game closes. No tick: Draw does the whole step.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class Tqel_MrgFile;
class TIJL_JpgToBmp;

class Tquov_FindDirtDollGame : public TSceneGame {
 public:
  static constexpr int kLevels = 6, kMaxDolls = 18, kDollKinds = 3, kLevelPictures = 18;
  static constexpr uint32_t kIntroMs = 10000, kOutcomeMs = 5000;
  // The spot of a figurine that a press must hit: the top left of its
  // picture.
  static constexpr int32_t kSpotW = 6, kSpotH = 10;
  // Where figurines are placed: x in 92..671, y in 25..454.
  static constexpr int32_t kPlaceX = 92, kPlaceW = 580, kPlaceY = 25, kPlaceH = 430;

  // Figurines of a level (3 per level number).
  static constexpr int DollsOfLevel(int level) { return 3 * level; }
  // Milliseconds from a level's start (its pause included) until it is lost.
  static constexpr uint32_t LevelLimitMs(int level) {
    return level <= 3 ? 40000u : 40000u + 10000u * static_cast<uint32_t>(level - 3);
  }

  struct TDoll {
    TRect FRect{};
    uint8_t FCaught = 0;
    uint8_t FKind = 0;
  };

  Tquov_FindDirtDollGame();
  ~Tquov_FindDirtDollGame() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  // The highest level entered (1..6).
  int CurrentLevel() const;
  // Moves on to the next level, or to the success, once the level's
  // figurines are all caught.
  void CheckLevel(int level);
  // Lights a point of the scene's light map with light picture kind (1..4),
  // while the scene shows the own man's map.
  static void MarkLight(int kind, int32_t x, int32_t y);

  std::array<uint8_t, kLevels> FBgNumbers{};
  std::array<TDoll, kMaxDolls> FDolls{};
  std::array<uint8_t, kLevels + 1> FLevelOn{};  // index 1..6
  uint8_t FCaughtInLevel = 0;
  uint8_t FTotalCaught = 0;
  bool FIntro = false;
  bool FPlaying = false;
  uint32_t FPhaseStart = 0, FLevelStart = 0;
  bool FSuccess = false, FSuccessShown = false;

 private:
  void LoadLevelPicture(int level);
  void PlaceDolls(int count);
  void DrawLevel(int count);
  void DrawFailure(int level, uint32_t seconds);
  void Close();

  Tqel_PlainPic FBackground;
  // The level pictures' archive and decoder stay open while the game runs.
  std::unique_ptr<Tqel_MrgFile> FArchive;
  std::unique_ptr<TIJL_JpgToBmp> FDecoder;
  std::array<std::unique_ptr<Tqel_Mem8bit>, kDollKinds> FDollPics;
  // The scene's light map as the game found it: the failure lights the
  // missed figurines in it, and the map is given back as it was.
  std::vector<uint16_t> FSavedLight;
};
