#include "graphics/pictures/qel_graph.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

#include "graphics/pictures/entry_source.h"
#include "graphics/pictures/keyed_runs.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/hover_state.h"
#include "platform/errors.h"

Tqel_PlainPic qel_FrameBuffer(kFrameWidth, kFrameHeight);
Tqel_PlainPic qel_LightMap(kFrameWidth, kFrameHeight);
bool qel_Rgb555 = false;

// ---- Tqel_MemSur -----------------------------------------------------------

void Tqel_MemSur::SetTransparent(bool on) {
  FTransparent = on;
}
void Tqel_MemSur::SetKeyColor(uint16_t colour) {
  FKeyColor = colour;
}

bool Tqel_MemSur::IsKeyColorAt(int32_t x, int32_t y, uint16_t colour) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight || FPixels == nullptr) return true;
  return Pixel(x, y) == colour;
}

bool Tqel_MemSur::IsKeyColorAtChecker(int32_t x, int32_t y, uint16_t colour) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight || FPixels == nullptr) return true;
  if (((x + y) & 1) == 0) return true;
  return Pixel(x, y) == colour;
}

void Tqel_MemSur::AllocPixels(int32_t width, int32_t height) {
  if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      static_cast<int64_t>(width) * height > kMaxPicturePixels)
    throw ERangeError();
  // Eight spare bytes after the last row, as every picture buffer has them.
  const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height) + 4;
  storage_.reset(static_cast<uint16_t*>(std::calloc(count, sizeof(uint16_t))));
  if (!storage_) throw std::bad_alloc();
  FPixels = storage_.get();
  FWidth = width;
  FHeight = height;
  FPitch = width * 2;
  FAllocated = true;
}

void Tqel_MemSur::FreePixels() {
  storage_.reset();
  FPixels = nullptr;
  FWidth = FHeight = FPitch = 0;
  FAllocated = false;
}

// ---- Tqel_PlainPic: sizes and loading ----------------------------------------

void Tqel_PlainPic::SetSize(int32_t width, int32_t height) {
  AllocPixels(width, height);
}

void Tqel_PlainPic::LoadFromEntry(TEntrySource& entry) {
  const int64_t size = entry.Size();
  if (size < 0) return;  // no such entry: the picture stays as it was
  uint8_t header[8];
  entry.ReadAt(header, 4, 0);
  entry.ReadNext(header + 4, 4);
  auto le32 = [](const uint8_t* b) {
    return static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                (static_cast<uint32_t>(b[3]) << 24));
  };
  const int32_t width = le32(header), height = le32(header + 4);
  // The declared size must fit in the entry before anything is allocated.
  if (width < 0 || height < 0 || 8 + 2 * static_cast<int64_t>(width) * height > size)
    throw EReadError();
  if (width != FWidth || height != FHeight || !FAllocated) SetSize(width, height);
  const int64_t bytes = static_cast<int64_t>(FPitch) * FHeight;
  try {
    if (bytes > 0) entry.ReadNext(FPixels, static_cast<int32_t>(bytes));
  } catch (...) {
    // Half-read pixels would show a mix of two pictures.
    FreePixels();
    throw;
  }
  if constexpr (std::endian::native == std::endian::big) {
    for (int64_t i = 0; i < bytes / 2; ++i)
      FPixels[i] = static_cast<uint16_t>((FPixels[i] >> 8) | (FPixels[i] << 8));
  }
}

void Tqel_PlainPic::LoadFromBGR24(const uint8_t* buffer) {
  LoadFromBGR24(buffer, static_cast<size_t>(FWidth) * 3);
}

void Tqel_PlainPic::LoadFromBGR24(const uint8_t* buffer, size_t stride) {
  for (int32_t y = 0; y < FHeight; ++y) {
    const uint8_t* row = buffer + static_cast<size_t>(y) * stride;
    uint16_t* out = FPixels + static_cast<size_t>(y) * FWidth;
    for (int32_t x = 0; x < FWidth; ++x, row += 3)
      out[x] = static_cast<uint16_t>((row[0] >> 3) | ((row[1] >> 2) << 5) | ((row[2] >> 3) << 11));
  }
}

// ---- Tqel_PlainPic: drawing ----------------------------------------------------

void Tqel_PlainPic::CheckLoaded() const {
  if (!FAllocated) throw EQelError("memory not load");
}

bool Tqel_PlainPic::Place(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect* rect,
                          Placement& out) const {
  // Whole-source draws clip the source's bounds; rect draws clip the rect
  // (callers keep it inside the source) against this picture seen from it.
  return PlaceRect(x, y, rect ? *rect : source.Bounds(), out);
}

bool Tqel_PlainPic::PlaceRect(int32_t x, int32_t y, const TRect& r, Placement& out) const {
  const TRect seen{r.Left - x, r.Top - y, r.Left - x + FWidth, r.Top - y + FHeight};
  if (!plat::IntersectRect(out.part, r, seen)) return false;
  out.dstX = x + out.part.Left - r.Left;
  out.dstY = y + out.part.Top - r.Top;
  return true;
}

void Tqel_PlainPic::CopyOrKey(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect* rect,
                              Keying keyed, Placement* placed) {
  CheckLoaded();
  Placement p;
  if (!Place(x, y, source, rect, p)) return;
  if (placed) *placed = p;
  if (keyed == Keying::On && source.FTransparent)
    BlitKeyed565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, source.FKeyColor, source.FPitch,
                 FPitch);
  else
    BlitCopy565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, source.FPitch, FPitch);
}

namespace {
// The blends and the scaled copy skip pure black even when keying is off.
uint16_t BlendKey(const Tqel_MemSur& source, Keying keyed) {
  return keyed == Keying::On && source.FTransparent ? source.FKeyColor : 0;
}
}  // namespace

void Tqel_PlainPic::Draw(int32_t x, int32_t y, const Tqel_MemSur& source, Keying keyed) {
  CopyOrKey(x, y, source, nullptr, keyed, nullptr);
}

void Tqel_PlainPic::DrawRect(int32_t x, int32_t y, const Tqel_MemSur& source, const TRect& rect,
                             Keying keyed) {
  CopyOrKey(x, y, source, &rect, keyed, nullptr);
}

void Tqel_PlainPic::DrawBrightened(int32_t x, int32_t y, const Tqel_MemSur& source,
                                   uint16_t colour) {
  DrawBrightenedRect(x, y, source, source.Bounds(), colour);
}

void Tqel_PlainPic::DrawBrightenedRect(int32_t x, int32_t y, const Tqel_MemSur& source,
                                       const TRect& rect, uint16_t colour) {
  CheckLoaded();
  Placement p;
  if (!Place(x, y, source, &rect, p)) return;
  BlitBrightened565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, source.FKeyColor, colour,
                    source.FPitch, FPitch);
}

void Tqel_PlainPic::DrawAdditive(int32_t x, int32_t y, const Tqel_MemSur& source, Keying keyed) {
  DrawAdditiveRect(x, y, source, source.Bounds(), keyed);
}

void Tqel_PlainPic::DrawAdditiveRect(int32_t x, int32_t y, const Tqel_MemSur& source,
                                     const TRect& rect, Keying keyed) {
  CheckLoaded();
  Placement p;
  if (!Place(x, y, source, &rect, p)) return;
  BlitAdditive565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, BlendKey(source, keyed),
                  source.FPitch, FPitch);
}

void Tqel_PlainPic::DrawAlpha(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t alpha,
                              Keying keyed) {
  DrawAlphaRect(x, y, source, alpha, source.Bounds(), keyed);
}

void Tqel_PlainPic::DrawAlphaRect(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t alpha,
                                  const TRect& rect, Keying keyed) {
  CheckLoaded();
  Placement p;
  if (!Place(x, y, source, &rect, p)) return;
  BlitAlpha565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, alpha, BlendKey(source, keyed),
               source.FPitch, FPitch);
}

void Tqel_PlainPic::DrawScaled(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t factor,
                               Keying keyed) {
  DrawScaledRect(x, y, source, factor, source.Bounds(), keyed);
}

void Tqel_PlainPic::DrawScaledRect(int32_t x, int32_t y, const Tqel_MemSur& source, uint16_t factor,
                                   const TRect& rect, Keying keyed) {
  CheckLoaded();
  Placement p;
  if (!Place(x, y, source, &rect, p)) return;
  BlitScaled565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, factor, BlendKey(source, keyed),
                source.FPitch, FPitch);
}

void Tqel_PlainPic::DrawChecker(int32_t x, int32_t y, const Tqel_MemSur& source) {
  CheckLoaded();
  Placement p;
  if (!Place(x, y, source, nullptr, p)) return;
  // The drawn pixels are those whose coordinates in this picture have an
  // even sum, wherever the source is placed.
  BlitChecker565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, 0, source.FPitch, FPitch,
                 (p.dstX + p.dstY) & 1);
}

void Tqel_PlainPic::DrawCheckerBrightened(int32_t x, int32_t y, const Tqel_MemSur& source,
                                          uint16_t colour) {
  CheckLoaded();
  Placement p;
  if (!Place(x, y, source, nullptr, p)) return;
  BlitCheckerBrightened565(source.FPixels, FPixels, p.part, p.dstX, p.dstY, 0, colour,
                           source.FPitch, FPitch, (p.dstX + p.dstY) & 1);
}

// ---- Hit testing ---------------------------------------------------------------

void Tqel_PlainPic::HitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x, int32_t y,
                            const Tqel_MemSur& source, const TRect* rect, bool checker,
                            bool keyedInEffect) {
  Placement p;
  if (!Place(x, y, source, rect, p)) return;
  const TRect r = rect ? *rect : source.Bounds();
  const int32_t sx = mouseX - x + r.Left, sy = mouseY - y + r.Top;
  // Only what was drawn can be hit: outside the clipped part (a neighbouring
  // frame of a strip, or off this picture) nothing is.
  if (!plat::PtInRect(p.part, sx, sy)) return;
  bool hit;
  if (checker)
    hit = !source.IsKeyColorAtChecker(sx, sy, 0);
  else if (keyedInEffect)
    hit = !source.IsKeyColorAt(sx, sy, source.FKeyColor);
  else
    hit = true;
  if (hit) qel_HoverState.FHoveredControl = owner;
}

void Tqel_PlainPic::DrawAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x,
                                   int32_t y, const Tqel_MemSur& source, Keying keyed) {
  Draw(x, y, source, keyed);
  HitTest(owner, mouseX, mouseY, x, y, source, nullptr, false,
          keyed == Keying::On && source.FTransparent);
}

void Tqel_PlainPic::DrawRectAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x,
                                       int32_t y, const Tqel_MemSur& source, const TRect& rect,
                                       Keying keyed) {
  DrawRect(x, y, source, rect, keyed);
  HitTest(owner, mouseX, mouseY, x, y, source, &rect, false,
          keyed == Keying::On && source.FTransparent);
}

void Tqel_PlainPic::DrawCheckerAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY,
                                          int32_t x, int32_t y, const Tqel_MemSur& source) {
  DrawChecker(x, y, source);
  HitTest(owner, mouseX, mouseY, x, y, source, nullptr, true, false);
}

void Tqel_PlainPic::DrawRunsAndHitTest(const void* owner, int32_t mouseX, int32_t mouseY, int32_t x,
                                       int32_t y, const TKeyedRuns& runs) {
  CheckLoaded();
  Placement p;
  if (!PlaceRect(x, y, TRect{0, 0, runs.Width(), runs.Height()}, p)) return;
  runs.Draw(FPixels, FPitch, p.part, p.dstX, p.dstY);
  const int32_t sx = mouseX - x, sy = mouseY - y;
  if (plat::PtInRect(p.part, sx, sy) && runs.OpaqueAt(sx, sy))
    qel_HoverState.FHoveredControl = owner;
}

void Tqel_PlainPic::DrawRunsRect(int32_t x, int32_t y, const TKeyedRuns& runs, const TRect& rect) {
  CheckLoaded();
  Placement p;
  if (!PlaceRect(x, y, rect, p)) return;
  runs.Draw(FPixels, FPitch, p.part, p.dstX, p.dstY);
}

bool Tqel_PlainPic::MakeCheckerShadow(const Tqel_MemSur& source, Tqel_MemSur& target) {
  if (target.FPixels == nullptr || source.FPixels == nullptr) return false;
  const int64_t count = static_cast<int64_t>(source.FWidth) * source.FHeight;
  if (count > static_cast<int64_t>(target.FWidth) * target.FHeight) return false;
  // Rows are read and written as source.FWidth pixels without gaps.
  for (int32_t j = 0; j < source.FHeight; ++j)
    for (int32_t i = 0; i < source.FWidth; ++i) {
      const size_t at = static_cast<size_t>(j) * source.FWidth + i;
      target.FPixels[at] =
          source.FPixels[at] == source.FKeyColor ? 0 : (((i + j) & 1) == 0 ? 0x0841 : 0);
    }
  return true;
}
