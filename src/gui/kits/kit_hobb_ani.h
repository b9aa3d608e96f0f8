#pragma once
// An animation whose frames are the cells of one sprite sheet, laid out in
// columns and rows: dealt cards, flying chips, emotes and splashes of the
// table games. Its owner calls Animate once a frame. The sheet is either a
// palette picture of an archive, drawn into the scene's frame buffer, or a
// picture of the UI cache, drawn on the back surface over the windows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/surface.h"

class Tqel_MrgFile;
class Tqel_Mem8bit;

enum class THobbAniMode : uint8_t {
  Loop = 1,    // 0 loops as well
  Once = 2,    // along the first row, ending on its cell before the last
  Timed = 3,   // until Duration has passed (0: no end)
  Rising = 4,  // 3 pixels up each call, until Y is above RiseEndY
};

class THobb_Ani {
 public:
  // The sheet from an archive entry (the archive stays the caller's).
  THobb_Ani(Tqel_MrgFile& archive, const std::string& entry, int32_t columns, int32_t rows);
  // A UI cache picture with cells of frameWidth x frameHeight.
  THobb_Ani(int32_t picture, int32_t frameWidth, int32_t frameHeight, int32_t columns,
            int32_t rows);
  virtual ~THobb_Ani();
  THobb_Ani(const THobb_Ani&) = delete;
  THobb_Ani& operator=(const THobb_Ani&) = delete;

  void Start(int32_t x, int32_t y, uint32_t interval, uint32_t duration);
  // Step and draw while running (the call that ends it still draws).
  virtual void Animate();
  void Step();
  void Draw();

  bool Running = false;
  std::unique_ptr<Tqel_Mem8bit> Sheet;
  int32_t SheetPicture = -1;
  int32_t Columns = 0, Rows = 0;
  plat::TRect FrameRect{0, 0, 0, 0};
  int32_t X = 0, Y = 0;
  int32_t FrameWidth = 0, FrameHeight = 0;
  uint32_t Interval = 0;
  uint32_t Duration = 0;
  uint32_t LastFrameTick = 0;
  uint32_t StartTick = 0;
  int32_t FrameCounter = 0;
  std::function<void()> OnEnd;
  uint8_t Mode = 0;    // THobbAniMode, or 0 (loop)
  uint8_t Source = 0;  // 1 the sheet into the frame buffer, 2 the cached picture
  int32_t RiseEndY = 0;
};
