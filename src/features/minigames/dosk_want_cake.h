#pragma once
// The cake token search (game 22): 24 flatbreads keep shuffling their
// pictures; after a five-second introduction the player has five clicks to
// find the token hidden in one of them. The game has no tick: its Draw does
// the whole step.
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/util/dosk_time.h"
#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;

class TDOSK_WantCake : public TSceneGame {
 public:
  TDOSK_WantCake();
  ~TDOSK_WantCake() override;

  void Draw() override;
  void MouseDown(int button, uint16_t shift, int32_t x, int32_t y) override;

  // Seconds from creation to the forced end; the first five are the
  // introduction.
  static constexpr int32_t kTimeLimit = 105;
  static constexpr int32_t kIntroSeconds = 5;
  static constexpr uint8_t kTries = 5;

  uint8_t FTriesLeft = kTries;
  uint8_t FState = 0;  // 0 playing, 2 over
  bool FIntro = true;
  bool FInputOn = false;
  bool FShowToken = true;
  bool FShowFeedback = false;
  bool FFeedback = false;
  bool FFound = false;
  bool FEnding = false;

  // The clickable cell of a flatbread, 1..24: column c, row r is cell
  // 4c + r + 1.
  static TRect CellRect(int cell);

 private:
  void DrawBoard();
  void DrawIntro(uint32_t elapsed);
  void DrawFeedback();
  void DrawFound();
  // The token test of a press on cell i: four draws, each made only when
  // the one before missed.
  static bool TokenIn(int cell);

  Tqel_PlainPic FBackground;
  DOSKTime FFeedbackTimer, FIntroTimer, FTokenTimer, FEndTimer;
  std::unique_ptr<Tqel_Mem8bit> FOpenPic, FMissPic, FStartPic, FTokenPic;
  std::array<std::unique_ptr<Tqel_Mem8bit>, 6> FCakePics;
  uint8_t FFrame = 1;
  uint32_t FStartTick = 0;
};
