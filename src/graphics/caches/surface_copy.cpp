#include "graphics/caches/surface_copy.h"

#include <algorithm>
#include <cstddef>

#include "graphics/pictures/keyed_runs.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/draw_cut.h"

using plat::TRect;

PixelFormat DisplayFormat() {
  return qel_Rgb555 ? PixelFormat::Rgb555 : PixelFormat::Rgb565;
}

namespace {

// The part of srcRect of a width x height picture that lands on a dstWidth x
// dstHeight destination when srcRect's top-left pixel goes to (x, y), and
// where that part's top-left pixel lands; false when nothing does.
bool ClipPart(int32_t width, int32_t height, int32_t dstWidth, int32_t dstHeight, int32_t x,
              int32_t y, const TRect& srcRect, TRect& part, int32_t& dx, int32_t& dy) {
  // Most draws are of a whole picture that lies wholly on the destination:
  // nothing to work out.
  if (srcRect.Left == 0 && srcRect.Top == 0 && srcRect.Right == width &&
      srcRect.Bottom == height && width > 0 && height > 0 && x >= 0 && y >= 0 &&
      int64_t{x} + width <= dstWidth && int64_t{y} + height <= dstHeight) {
    part = srcRect;
    dx = x;
    dy = y;
    return true;
  }
  TRect clipped;
  if (!plat::IntersectRect(clipped, srcRect, TRect{0, 0, width, height})) return false;
  // The destination seen from the source, in 64 bits: a place far off the
  // surface must not wrap around onto it.
  const int64_t seenLeft = int64_t{srcRect.Left} - x, seenTop = int64_t{srcRect.Top} - y;
  const auto limit = [](int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  const TRect seen{limit(seenLeft), limit(seenTop), limit(seenLeft + dstWidth),
                   limit(seenTop + dstHeight)};
  if (!plat::IntersectRect(part, clipped, seen)) return false;
  dx = static_cast<int32_t>(part.Left - seenLeft);
  dy = static_cast<int32_t>(part.Top - seenTop);
  return true;
}

}  // namespace

void CopyPart(const uint16_t* src, int32_t srcPitch, int32_t width, int32_t height, uint16_t* dst,
              int32_t dstPitch, int32_t dstWidth, int32_t dstHeight, int32_t x, int32_t y,
              const TRect& srcRect, PicKeying transparent, PixelFormat format) {
  if (!dst) return;
  TRect part;
  int32_t dx = 0, dy = 0;
  if (!ClipPart(width, height, dstWidth, dstHeight, x, y, srcRect, part, dx, dy)) return;
  // What a later draw of the frame covers whole is left out
  // (platform/draw_cut.h).
  const TRect dest{dx, dy, dx + part.Width(), dy + part.Height()};
  const TRect shown = plat::FrameCut().Visible(dst, dest);
  if (shown.IsEmpty()) return;
  part = TRect{part.Left + shown.Left - dest.Left, part.Top + shown.Top - dest.Top,
               part.Right + shown.Right - dest.Right, part.Bottom + shown.Bottom - dest.Bottom};
  dx = shown.Left;
  dy = shown.Top;
  if (transparent == PicKeying::Transparent) {
    if (format == PixelFormat::Rgb555)
      BlitKeyed565To555(src, dst, part, dx, dy, 0, srcPitch, dstPitch);
    else
      BlitKeyed565(src, dst, part, dx, dy, 0, srcPitch, dstPitch);
    return;
  }
  if (format == PixelFormat::Rgb565) {
    BlitCopy565(src, dst, part, dx, dy, srcPitch, dstPitch);
    return;
  }
  for (int32_t j = 0; j < part.Height(); ++j) {
    const uint16_t* s =
        reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(src) +
                                          static_cast<ptrdiff_t>(part.Top + j) * srcPitch) +
        part.Left;
    uint16_t* d = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(dst) +
                                              static_cast<ptrdiff_t>(dy + j) * dstPitch) +
                  dx;
    for (int32_t i = 0; i < part.Width(); ++i) d[i] = Rgb565To555(s[i]);
  }
}

void CopyPartRuns(const TKeyedRuns& runs, uint16_t* dst, int32_t dstPitch, int32_t dstWidth,
                  int32_t dstHeight, int32_t x, int32_t y, const TRect& srcRect) {
  if (!dst) return;
  TRect part;
  int32_t dx = 0, dy = 0;
  if (!ClipPart(runs.Width(), runs.Height(), dstWidth, dstHeight, x, y, srcRect, part, dx, dy))
    return;
  runs.Draw(dst, dstPitch, part, dx, dy);
}
