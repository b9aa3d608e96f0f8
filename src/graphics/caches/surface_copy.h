#pragma once
// Copies of 16-bit memory pictures onto display surfaces: clipped to both
// sides, keyed on 0 or not, converted to RGB555 on a display of that format.
// Shared by the picture caches.
#include <cstdint>

#include "platform/surface.h"

class TKeyedRuns;

// Whether pixels of value 0 are left out of a draw.
enum class PicKeying : uint8_t { Opaque, Transparent };

enum class PixelFormat { Rgb565, Rgb555 };

// The format of the display's surfaces (qel_Rgb555).
PixelFormat DisplayFormat();

// Keeps a surface locked for the length of one copy.
class LockedSurface {
 public:
  explicit LockedSurface(plat::Surface& s) : surface_(s), lock_(s.Lock()) {}
  ~LockedSurface() { surface_.Unlock(); }
  LockedSurface(const LockedSurface&) = delete;
  LockedSurface& operator=(const LockedSurface&) = delete;
  uint16_t* Bits() const { return lock_.Bits; }
  int32_t Pitch() const { return lock_.Pitch; }

 private:
  plat::Surface& surface_;
  plat::SurfaceLock lock_;
};

// Copies srcRect of a width x height picture (rows srcPitch bytes apart) so
// that srcRect's top-left pixel lands at (x, y) of the destination, keeping
// to the picture and to the destination's dstWidth x dstHeight.
void CopyPart(const uint16_t* src, int32_t srcPitch, int32_t width, int32_t height, uint16_t* dst,
              int32_t dstPitch, int32_t dstWidth, int32_t dstHeight, int32_t x, int32_t y,
              const plat::TRect& srcRect, PicKeying transparent, PixelFormat format);

// The keyed RGB565 copy of CopyPart drawn from the picture's runs (the
// picture's width and height are the runs'): the same pixels, without a key
// test per pixel.
void CopyPartRuns(const TKeyedRuns& runs, uint16_t* dst, int32_t dstPitch, int32_t dstWidth,
                  int32_t dstHeight, int32_t x, int32_t y, const plat::TRect& srcRect);
