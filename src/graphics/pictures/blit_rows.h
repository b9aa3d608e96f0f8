#pragma once
// Row walking shared by the rectangle blits: finds the first source and
// destination pixel of each row of the rectangle and hands the row to a
// kernel. Only included by the blitter sources.
#include <cstddef>
#include <cstdint>

#include "graphics/pictures/qel_blit.h"

namespace blit {

template <class RowFn>
inline void ForEachRow(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                       int32_t dstY, int32_t srcPitch, int32_t dstPitch, RowFn&& row) {
  if (rect.IsEmpty()) return;
  const int32_t width = rect.Width(), height = rect.Height();
  const auto* s = reinterpret_cast<const uint8_t*>(src) +
                  static_cast<ptrdiff_t>(rect.Top) * srcPitch +
                  static_cast<ptrdiff_t>(rect.Left) * 2;
  auto* d = reinterpret_cast<uint8_t*>(dst) + static_cast<ptrdiff_t>(dstY) * dstPitch +
            static_cast<ptrdiff_t>(dstX) * 2;
  for (int32_t j = 0; j < height; ++j) {
    row(reinterpret_cast<const uint16_t*>(s + static_cast<ptrdiff_t>(j) * srcPitch),
        reinterpret_cast<uint16_t*>(d + static_cast<ptrdiff_t>(j) * dstPitch), width, j);
  }
}

// Channel helpers of the plain loops.
inline uint16_t R5(uint16_t p) {
  return p >> 11;
}
inline uint16_t G6(uint16_t p) {
  return (p >> 5) & 63;
}
inline uint16_t B5(uint16_t p) {
  return p & 31;
}
inline uint16_t Pack565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}
inline uint32_t Min(uint32_t a, uint32_t b) {
  return a < b ? a : b;
}

// Per channel min(max, s + k); shared by the brightening blits.
uint16_t BrightenPixel(uint16_t s, uint16_t k);

}  // namespace blit
