#pragma once
// Drawing helpers of the world-map sample pictures: deterministic noise that
// tiles with a period, RGB565 colours that never fall on the transparent 0,
// and a plain pixel canvas.
#include <cstdint>
#include <vector>

namespace sampledata::wmart {

uint32_t WmHash(int32_t x, int32_t y, uint32_t salt);
double WmRand01(int32_t x, int32_t y, uint32_t salt);
// Smooth value noise in 0..1 on a lattice of cell pixels, repeating every
// periodX x periodY pixels (both multiples of cell).
double WmPeriodicNoise(double x, double y, int32_t cell, int32_t periodX, int32_t periodY,
                       uint32_t salt);
// Several octaves (cells 96, 48, 16, 8, 4) of the same.
double WmFractal(double x, double y, int32_t periodX, int32_t periodY, uint32_t salt);
uint16_t WmRgb(double r, double g, double b);

struct WmCanvas {
  int32_t w, h;
  std::vector<uint16_t> px;
  WmCanvas(int32_t width, int32_t height)
      : w(width), h(height), px(static_cast<size_t>(width) * height, 0) {}
  void Put(int32_t x, int32_t y, uint16_t c);
  uint16_t At(int32_t x, int32_t y) const;
};

}  // namespace sampledata::wmart
