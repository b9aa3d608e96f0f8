#pragma once
// Row walking shared by the rectangle blits: finds the first source and
// destination pixel of each row of the rectangle and hands the row to a
// kernel. Only included by the blitter sources.
#include <cstddef>
#include <cstdint>

#include "graphics/pictures/blit_path.h"
#include "graphics/pictures/blit_simd.h"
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

// Walks the rows of rect as ForEachRow does and works each on the active path.
// Rows is a set of row kernels, each called as (s, d, n, args...): Avx2 and
// Sse2 do what their vectors cover and return how many pixels that was, and
// Scalar, the plain loop, finishes the row, so nothing past its end is read
// or written. Off x86 only Scalar is called, and a set needs no other.
template <class Rows, class... Args>
inline void RunRowsOnPath(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                          int32_t dstY, int32_t srcPitch, int32_t dstPitch, const Args&... args) {
  const Path path = ActivePath();
  ForEachRow(src, dst, rect, dstX, dstY, srcPitch, dstPitch,
             [&](const uint16_t* s, uint16_t* d, int32_t n, int32_t) {
               const int32_t done = QEL_VECTOR_ROW(path, Rows::Avx2(s, d, n, args...),
                                                   Rows::Sse2(s, d, n, args...));
               Rows::Scalar(s + done, d + done, n - done, args...);
             });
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
