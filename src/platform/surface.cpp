#include "platform/surface.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/draw_cut.h"
#include "platform/pixel_fill.h"

namespace plat {

bool IntersectRect(TRect& out, const TRect& a, const TRect& b) {
  out = TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
              std::min(a.Bottom, b.Bottom)};
  if (out.IsEmpty()) {
    out = TRect{};
    return false;
  }
  return true;
}

bool PtInRect(const TRect& r, int32_t x, int32_t y) {
  return r.Contains(x, y);
}

namespace {
int32_t PitchFor(int32_t width) {
  // Rows start on 32-byte boundaries, as display memory usually does; code
  // that locks a surface must use the pitch, never the width.
  return ((width * 2 + 31) / 32) * 32;
}
}  // namespace

Surface::Surface(int32_t width, int32_t height)
    : width_(width), height_(height), pitch_(PitchFor(width)) {
  if (width < 0 || height < 0 || width > 16384 || height > 16384)
    throw std::invalid_argument("surface size out of range");
  const size_t count = static_cast<size_t>(pitch_ / 2) * height + 4;
  pixels_.reset(static_cast<uint16_t*>(std::calloc(count, sizeof(uint16_t))));
  if (!pixels_) throw std::bad_alloc();
}

void Surface::Fill(uint16_t colour) {
  FillRect(TRect{0, 0, width_, height_}, colour);
}

void Surface::FillRect(const TRect& rect, uint16_t colour) {
  TRect r;
  if (!IntersectRect(r, rect, TRect{0, 0, width_, height_})) return;
  r = FrameCut().Visible(pixels_.get(), r);
  if (r.IsEmpty()) return;
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    uint16_t* row = pixels_.get() + static_cast<size_t>(y) * (pitch_ / 2);
    FillPixels16(row + r.Left, static_cast<size_t>(r.Width()), colour);
  }
}

void Surface::Draw(int32_t x, int32_t y, const Surface& src, KeyUse keyUse) {
  Draw(x, y, src, TRect{0, 0, src.width_, src.height_}, keyUse);
}

void Surface::Draw(int32_t x, int32_t y, const Surface& src, const TRect& srcRect, KeyUse keyUse) {
  // Clip the source rectangle to the source, then to this surface.
  TRect s;
  if (!IntersectRect(s, srcRect, TRect{0, 0, src.width_, src.height_})) return;
  x += s.Left - srcRect.Left;
  y += s.Top - srcRect.Top;
  TRect seen{s.Left - x, s.Top - y, s.Left - x + width_, s.Top - y + height_};
  TRect c;
  if (!IntersectRect(c, s, seen)) return;
  int32_t dx = x + c.Left - s.Left, dy = y + c.Top - s.Top;
  const TRect dest{dx, dy, dx + c.Width(), dy + c.Height()};
  const TRect shown = FrameCut().Visible(pixels_.get(), dest);
  if (shown.IsEmpty()) return;
  c = TRect{c.Left + shown.Left - dest.Left, c.Top + shown.Top - dest.Top,
            c.Right + shown.Right - dest.Right, c.Bottom + shown.Bottom - dest.Bottom};
  dx = shown.Left;
  dy = shown.Top;
  const bool keyed = keyUse == KeyUse::UseSourceKey && src.hasKey_;
  const int32_t n = c.Width();
  for (int32_t j = 0; j < c.Height(); ++j) {
    const uint16_t* sp =
        src.pixels_.get() + static_cast<size_t>(c.Top + j) * (src.pitch_ / 2) + c.Left;
    uint16_t* dp = pixels_.get() + static_cast<size_t>(dy + j) * (pitch_ / 2) + dx;
    if (!keyed) {
      std::memmove(dp, sp, static_cast<size_t>(n) * 2);
    } else {
      CopyKeyedPixels16(dp, sp, static_cast<size_t>(n), src.key_);
    }
  }
}

SurfaceLock Surface::Lock() {
  ++lockCount_;
  return SurfaceLock{pixels_.get(), pitch_};
}

void Surface::Unlock() {
  if (lockCount_ > 0) --lockCount_;
}

}  // namespace plat
