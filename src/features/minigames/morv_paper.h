#pragma once
// Paper cutting (games 6, 26, the item game 51 and the event game 63): a
// stack of ten sheets stands beside a marker that runs up and down while
// the left button is held; letting go cuts at the marker's height. A cut
// inside the band takes a sheet off the top and narrows the band; a cut
// outside loses. All ten must go before the countdown runs out.
#include <cstdint>
#include <memory>

#include "graphics/pictures/qel_graph.h"
#include "scene/games/scene_game.h"

class Tqel_Mem8bit;
class TMorv_Number;

// The stack of a level N (1..10): the bottom of the paper's part of its
// picture, the height one cut takes off and the band in which a cut counts.
struct PaperStack {
  int32_t Bottom = 0, Slice = 0, BandTop = 0, BandBottom = 0;
};
PaperStack PaperStackOf(int32_t n);

class TMorv_Paper : public TSceneGame {
 public:
  // N outside 1..10 is taken as the nearest of them: above 10 the slice
  // would vanish and the band turn inside out.
  TMorv_Paper(int32_t n, int32_t gameNumber);
  ~TMorv_Paper() override;

  void Tick() override;
  void Draw() override;
  void Press() override;
  void Release() override;

  // The item game's paper, used at its end.
  static constexpr uint16_t kPaperItem = 58664;
  static constexpr int32_t kMarkerTop = 118, kMarkerBottom = 339;

  int32_t FSheetsLeft = 10;
  int16_t FSecondsLeft = 62;
  int16_t FSlice = 0;
  int32_t FStackBottom = 0;
  int16_t FBandTop = 0, FBandBottom = 0;
  int32_t FMarkerY = kMarkerTop, FMarkerOriginY = kMarkerTop;
  bool FMarkerUp = false;
  int16_t FMarkerSpeed = 8;
  uint32_t FMarkerStart = 0;
  bool FButtonDown = false, FStarted = false, FLost = false, FCutting = false;
  bool FAwaitRelease = false;
  int16_t FWaitFrame = 1, FKnifeFrame = 1, FChipFrame = 1;
  uint32_t FSecondTime = 0, FWaitTime = 0, FKnifeTime = 0, FChipTime = 0, FEndTime = 0;

 private:
  void Lose();
  void Cut();
  void DrawWaiting();
  void DrawCut();
  void Finish();

  int32_t FGameNumber = 0;
  bool FEnded = false;
  Tqel_PlainPic FBackground;
  std::unique_ptr<Tqel_Mem8bit> FFrameUD, FFrameLR, FPaper, FMarker, FWaiting, FKnife, FChips,
      FFailPicture, FDonePicture;
  std::unique_ptr<TMorv_Number> FNumber;
};
