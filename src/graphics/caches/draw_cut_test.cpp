// The drawing primitives under a frame cut: whatever each of them leaves out
// or trims, once the cut rectangle is covered the pixels are those of the
// same draw without the cut, for pictures placed inside, across each side of
// and off the edges of the cut and of the surface.
#include "platform/draw_cut.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graphics/caches/surface_copy.h"
#include "graphics/pictures/keyed_runs.h"
#include "platform/surface.h"

namespace {

using plat::TRect;

constexpr int32_t kW = 50, kH = 40;
constexpr uint16_t kCover = 0x7BEF;

std::vector<uint16_t> Picture() {
  std::vector<uint16_t> p(static_cast<size_t>(kW) * kH);
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x)
      p[static_cast<size_t>(y) * kW + x] =
          (x + 2 * y) % 7 == 0 ? 0 : static_cast<uint16_t>(1 + x * 37 + y * 101);
  return p;
}

void Noise(plat::Surface& s) {
  for (int32_t y = 0; y < s.Height(); ++y) {
    plat::SurfaceLock l = s.Lock();
    for (int32_t x = 0; x < s.Width(); ++x)
      l.Bits[static_cast<size_t>(y) * (l.Pitch / 2) + x] = static_cast<uint16_t>(x * 13 ^ y * 29);
    s.Unlock();
  }
}

struct Primitive {
  const char* name;
  std::function<void(plat::Surface&, int32_t x, int32_t y)> draw;
};

TEST(DrawCut, EachPrimitiveGivesTheUncutPixelsOnceTheCutIsCovered) {
  const std::vector<uint16_t> pixels = Picture();
  TKeyedRuns runs;
  ASSERT_TRUE(runs.Encode(pixels.data(), kW, kH, kW * 2, 0));
  plat::Surface source(kW, kH);
  {
    plat::SurfaceLock l = source.Lock();
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x)
        l.Bits[static_cast<size_t>(y) * (l.Pitch / 2) + x] =
            pixels[static_cast<size_t>(y) * kW + x];
    source.Unlock();
  }
  source.SetColorKey(0);
  const TRect part{3, 2, 47, 38};
  const std::vector<Primitive> primitives = {
      {"fill",
       [](plat::Surface& s, int32_t x, int32_t y) {
         s.FillRect(TRect{x, y, x + kW, y + kH}, 0xF81F);
       }},
      {"surface copy", [&](plat::Surface& s, int32_t x,
                           int32_t y) { s.Draw(x, y, source, part, plat::KeyUse::UseSourceKey); }},
      {"keyed copy",
       [&](plat::Surface& s, int32_t x, int32_t y) {
         plat::SurfaceLock l = s.Lock();
         CopyPart(pixels.data(), kW * 2, kW, kH, l.Bits, l.Pitch, s.Width(), s.Height(), x, y, part,
                  PicKeying::Transparent, PixelFormat::Rgb565);
         s.Unlock();
       }},
      {"opaque copy as RGB555",
       [&](plat::Surface& s, int32_t x, int32_t y) {
         plat::SurfaceLock l = s.Lock();
         CopyPart(pixels.data(), kW * 2, kW, kH, l.Bits, l.Pitch, s.Width(), s.Height(), x, y, part,
                  PicKeying::Opaque, PixelFormat::Rgb555);
         s.Unlock();
       }},
      {"keyed runs",
       [&](plat::Surface& s, int32_t x, int32_t y) {
         plat::SurfaceLock l = s.Lock();
         CopyPartRuns(runs, l.Bits, l.Pitch, s.Width(), s.Height(), x, y, part);
         s.Unlock();
       }},
  };
  // The cut, and where the picture goes against it: wholly inside, across
  // each of its sides, across two sides, around it, and off the surface.
  const TRect cut{60, 40, 140, 110};
  const struct {
    int32_t x, y;
  } places[] = {{70, 50}, {40, 50},   {110, 50},  {70, 20}, {70, 90}, {40, 20},
                {50, 30}, {-20, -10}, {180, 130}, {60, 40}, {90, 70}};
  for (const Primitive& p : primitives)
    for (const auto& at : places) {
      plat::Surface cutOne(200, 150), plain(200, 150);
      Noise(cutOne);
      Noise(plain);
      plat::FrameCut().Clear();
      plat::FrameCut().Add(cutOne.Pixels(), cut, &cutOne);
      p.draw(cutOne, at.x, at.y);
      plat::FrameCut().Clear();
      p.draw(plain, at.x, at.y);
      cutOne.FillRect(cut, kCover);
      plain.FillRect(cut, kCover);
      int differing = 0;
      for (int32_t y = 0; y < 150; ++y)
        for (int32_t x = 0; x < 200; ++x) differing += cutOne.PixelAt(x, y) != plain.PixelAt(x, y);
      EXPECT_EQ(differing, 0) << p.name << " at " << at.x << "," << at.y;
    }
}

TEST(DrawCut, WhatIsLeftToDraw) {
  plat::DrawCut cut;
  int buffer = 0;
  cut.Add(&buffer, TRect{100, 100, 200, 200}, nullptr);
  cut.Add(&buffer, TRect{200, 100, 300, 150}, nullptr);
  const struct {
    TRect dest, shown;
  } cases[] = {
      {{120, 120, 180, 180}, {120, 120, 120, 120}},  // held whole
      {{50, 120, 150, 180}, {50, 120, 100, 180}},    // its right side taken
      // Its left side under the first, then its top under the second.
      {{150, 120, 250, 180}, {200, 150, 250, 180}},
      {{120, 50, 180, 150}, {120, 50, 180, 100}},    // its bottom taken
      {{120, 150, 180, 250}, {120, 200, 180, 250}},  // its top taken
      {{50, 120, 250, 180}, {50, 120, 250, 180}},    // the cut in its middle: drawn whole
      {{150, 110, 290, 140}, {150, 110, 150, 110}},  // held by the two together
      {{300, 300, 310, 310}, {300, 300, 310, 310}},  // elsewhere
  };
  for (const auto& c : cases) {
    const TRect shown = cut.Visible(&buffer, c.dest);
    if (c.shown.IsEmpty())
      EXPECT_TRUE(shown.IsEmpty()) << c.dest.Left << "," << c.dest.Top;
    else
      EXPECT_EQ(shown, c.shown) << c.dest.Left << "," << c.dest.Top;
  }
  int other = 0;
  EXPECT_EQ(cut.Visible(&other, TRect{120, 120, 180, 180}), (TRect{120, 120, 180, 180}))
      << "another buffer is not cut";
}

}  // namespace
