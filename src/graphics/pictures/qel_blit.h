#pragma once
// The per-pixel operations of the game's look: colour-keyed copies,
// brightening, scaling, alpha and additive blends, checkerboard
// half-transparency, the light layer and the frame composition. They work on
// raw 16-bit pixel buffers (a base address and a pitch in bytes) and know
// nothing of picture objects; callers clip first.
//
// Rectangle blits: source pixel (x, y) of rect goes to destination
// (dstX + x - rect.Left, dstY + y - rect.Top). Nothing is clipped here; an
// empty rect does nothing. No blit reads or writes outside the rectangle's
// rows. A source pixel whose 16 bits equal the key is not drawn.
#include <cstdint>

#include "platform/surface.h"

using plat::TRect;

// Width of a frame row: the frame buffer, the light map and the composed
// back surface are 800 pixels wide.
constexpr int32_t kFrameRowPixels = 800;

void BlitKeyed565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                  uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Converts to RGB555 while copying; the key test compares the converted pixel
// with the converted key.
void BlitKeyed565To555(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                       int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// A plain copy of every pixel of rect (whole rows, no key).
void BlitCopy565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                 int32_t srcPitch, int32_t dstPitch);

// Per channel min(max, s + k).
void BlitBrightened565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                       int32_t dstY, uint16_t key, uint16_t colour, int32_t srcPitch,
                       int32_t dstPitch);
// Per channel min(max, (s * f) >> 6), f limited to 256.
void BlitScaled565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                   int32_t dstY, uint16_t factor, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel d + (((s + 64 - d) * a) >> 8) - (a >> 2), a limited to 256.
void BlitAlpha565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
                  uint16_t alpha, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Per channel min(max, s + d).
void BlitAdditive565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                     int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch);
// Draws pixel (i, j) of the rect only when i + j + phase is even.
void BlitChecker565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                    int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch, int32_t phase);
void BlitCheckerBrightened565(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                              int32_t dstY, uint16_t key, uint16_t colour, int32_t srcPitch,
                              int32_t dstPitch, int32_t phase);

// Light layer: every pixel of the rect is written; values are signed 16-bit.
void BlitMax16(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX, int32_t dstY,
               int32_t srcPitch, int32_t dstPitch);
// The larger of (s * 2 modulo 65536) and d.
void BlitMaxDoubled16(const uint16_t* src, uint16_t* dst, const TRect& rect, int32_t dstX,
                      int32_t dstY, int32_t srcPitch, int32_t dstPitch);

// Whole 800-pixel rows without gaps.
void FillRows565(uint16_t* buffer, uint16_t colour, int32_t rows);
// Diagonal stripes of light: column c of row i gets value, value / 2,
// value / 2 or 0 for (c - i) mod 4 = 0, 1, 2, 3.
void FillStripes16(uint16_t* buffer, uint16_t value, int32_t rows);

// src (rows without gaps) times light (64 = unchanged) plus tint, into dst
// rows dstPitch bytes apart. Light factors above 256 count as 256.
void ComposeLight565(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t tint,
                     int32_t rows, int32_t dstPitch);
// As ComposeLight565, written as RGB555.
void ComposeLight555(const uint16_t* src, uint16_t* dst, const uint16_t* light, uint16_t tint,
                     int32_t rows, int32_t dstPitch);

// Pixel format helpers.
constexpr uint16_t Rgb565To555(uint16_t p) {
  return static_cast<uint16_t>((p & 31) | ((p >> 6) << 5));
}
