#pragma once
// A keyed picture kept as runs of skipped and copied pixels, drawn clipped
// like Tqel_PlainPic::Draw with its key on: the floor a keyed layer is
// measured against. The client keeps the pictures it draws often as runs,
// so a floor of per-pixel keyed blits would be slower than the client's own
// layers and flatter the figure.
#include <algorithm>
#include <cstdint>

#include "graphics/pictures/keyed_runs.h"
#include "graphics/pictures/qel_graph.h"

namespace benchruns {

class RunsPicture {
 public:
  explicit RunsPicture(const Tqel_MemSur& picture)
      : width_(picture.FWidth), height_(picture.FHeight) {
    runs_.Encode(picture.FPixels, picture.FWidth, picture.FHeight, picture.FPitch,
                 picture.FKeyColor);
  }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  void Draw(Tqel_PlainPic& target, int32_t x, int32_t y) const {
    if (runs_.Empty()) return;
    const int32_t left = std::max(0, -x), top = std::max(0, -y);
    const int32_t right = std::min(width_, target.FWidth - x);
    const int32_t bottom = std::min(height_, target.FHeight - y);
    if (left >= right || top >= bottom) return;
    runs_.Draw(target.FPixels, target.FPitch, TRect{left, top, right, bottom}, x + left, y + top);
  }

 private:
  TKeyedRuns runs_;
  int32_t width_, height_;
};

}  // namespace benchruns
