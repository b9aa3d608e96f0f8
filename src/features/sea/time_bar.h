#pragma once
// A bar that fills over a number of seconds: the sailing panel's reload bar
// and the builders' bars of the ship part stock window. Its style chooses
// how it draws: 0..2 plain fills (1 and 2 inside a frame; 2 is full from
// the start), 3 the builders' picture bar, 4 a strip of the panel's sheet.
// The owning window sets it up and draws it every frame.
#include <cstdint>

#include "platform/surface.h"

class TMorv_TimeBar {
 public:
  // bar: where the progress runs (for style 4, the strip of the sheet);
  // frame: the frame's rectangle, which also places the pictures of
  // styles 3 and 4.
  void Setup(uint8_t style, const plat::TRect& bar, const plat::TRect& frame, uint16_t frameColour,
             uint16_t progressColour, int16_t duration);
  void Update();
  void Draw();

  uint16_t FProgressColour = 0, FFrameColour = 0;
  plat::TRect FFrameRect{}, FProgressRect{}, FRestRect{};
  uint32_t FStartTime = 0, FElapsed = 0;
  int16_t FDuration = 0;
  uint8_t FStyle = 0;
  int32_t FFullWidth = 0;
  int32_t FStep = 1;
  int32_t FPicture1 = -1, FPicture2 = -1;
  int32_t FProgressStartRight = 0;
  double FRate = 0;
  bool FDone = false;
};
