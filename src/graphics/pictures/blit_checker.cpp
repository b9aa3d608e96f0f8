// Checkerboard half-transparency: every second pixel of the rectangle is
// drawn, the choice flipping from row to row. Half the pixels are skipped by
// position, so the plain loop is already cheap; no vector path.
#include "graphics/pictures/blit_rows.h"

using namespace blit;

namespace {

template <class Pixel>
void CheckerRun(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase, Pixel pixel) {
  ForEachRow(src, dst, rect, dstX, dstY, srcPitch, dstPitch,
             [&](const uint16_t* s, uint16_t* d, int32_t n, int32_t j) {
               // Pixel i of row j is drawn when i + j + phase is even.
               for (int32_t i = (j + phase) & 1; i < n; i += 2)
                 if (s[i] != key) d[i] = pixel(s[i]);
             });
}

}  // namespace

void BlitChecker565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                    int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase) {
  CheckerRun(src, dst, rect, dstX, dstY, key, srcPitch, dstPitch, phase,
             [](uint16_t s) { return s; });
}

void BlitCheckerBrightened565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                              int32_t dstY, uint16_t key, uint16_t colour, int32_t srcPitch,
                              int32_t dstPitch, int32_t phase) {
  CheckerRun(src, dst, rect, dstX, dstY, key, srcPitch, dstPitch, phase,
             [colour](uint16_t s) { return BrightenPixel(s, colour); });
}
