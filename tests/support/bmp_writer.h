#pragma once
// Writes a 16-bit RGB565 surface as a 24-bit BMP file, so that a test's
// screen can be looked at by a person.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace testsupport {

inline bool WriteBmp565(const std::string& path, const plat::Surface& s) {
  const int32_t w = s.Width(), h = s.Height();
  const int32_t rowBytes = (w * 3 + 3) & ~3;
  const uint32_t dataSize = static_cast<uint32_t>(rowBytes) * h;
  std::vector<uint8_t> out(54 + dataSize, 0);
  const auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, 54 + dataSize);
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(w));
  put32(22, static_cast<uint32_t>(h));
  out[26] = 1;
  out[28] = 24;
  put32(34, dataSize);
  for (int32_t y = 0; y < h; ++y) {
    uint8_t* row = out.data() + 54 + static_cast<size_t>(h - 1 - y) * rowBytes;
    for (int32_t x = 0; x < w; ++x) {
      const uint16_t p = s.PixelAt(x, y);
      const int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      row[x * 3 + 0] = static_cast<uint8_t>(b * 255 / 31);
      row[x * 3 + 1] = static_cast<uint8_t>(g * 255 / 63);
      row[x * 3 + 2] = static_cast<uint8_t>(r * 255 / 31);
    }
  }
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

}  // namespace testsupport
