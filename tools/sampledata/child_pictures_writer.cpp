#include "sampledata/child_pictures_writer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/fs.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/world_map_writer.h"

namespace sampledata {

namespace {

// A stack of frames, each a ring that widens from frame to frame, drawn
// in one colour on transparent black (the effect is added to the frame).
std::string ChildRingFrames(int32_t side, int32_t frames, uint16_t colour) {
  std::vector<uint16_t> pixels(static_cast<size_t>(side) * side * frames, 0);
  for (int32_t f = 0; f < frames; ++f) {
    const double r = side * (0.15 + 0.3 * f / frames);
    for (int32_t y = 0; y < side; ++y)
      for (int32_t x = 0; x < side; ++x) {
        const double d = std::hypot(x - side / 2.0, y - side / 2.0);
        if (std::abs(d - r) < side / 20.0)
          pixels[static_cast<size_t>(f * side + y) * side + x] = colour;
      }
  }
  return PaletteEntry(side, side * frames, pixels, side, side);
}

}  // namespace

void WriteChildEffectPictures(const std::string& root) {
  plat::CreateDir(root + "pic");
  WriteMrg(root + "pic/Pelk_Com12.mrg", {{"207", ChildRingFrames(200, 15, Rgb565(90, 90, 40))}});
  AddToMrg(root + "pic/ItemNpc2.mrg", {{"wind", ChildRingFrames(120, 9, Rgb565(40, 70, 90))}});
}

}  // namespace sampledata
