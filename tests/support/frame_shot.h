#pragma once
// Writes the top-left width x height of the frame buffer as a BMP file, so
// that a test's frame can be looked at by a person.
#include <cstdint>
#include <string>

#include "graphics/pictures/qel_graph.h"
#include "platform/surface.h"
#include "tests/support/bmp_writer.h"

namespace testsupport {

// The top-left of the frame buffer copied unlit into the top-left of a
// surface, as the composition of the lit frame would leave it at full light.
inline void CopyFrameBufferTo(plat::Surface& target, int32_t width, int32_t height) {
  plat::SurfaceLock lock = target.Lock();
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      lock.Bits[y * (lock.Pitch / 2) + x] = qel_FrameBuffer.Pixel(x, y);
  target.Unlock();
}

inline bool WriteFrameBufferBmp(const std::string& path, int32_t width, int32_t height) {
  plat::Surface shot(width, height);
  CopyFrameBufferTo(shot, width, height);
  return WriteBmp565(path, shot);
}

}  // namespace testsupport
