// Expanding a 96x128 sprite frame with a dye, at full and three-quarter size,
// then drawing it keyed into the frame buffer, beside a plain keyed blit of
// the same (already expanded) pixels, which is the floor the expansion adds
// its palette and dye lookups to; and the same frame drawn again from the
// runs the expander keeps, beside SDL's run-encoded keyed blit of it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/dravmem8bit.h"
#include "graphics/sprites/dye_tables.h"
#include "graphics/sprites/sprite_types.h"

namespace {

constexpr int kW = 96, kH = 128;

struct Fixture {
  std::vector<uint8_t> frame;
  uint16_t palette[256];
  Tdravmem8bit expander;
  Tqel_PlainPic target{800, 600};

  Fixture() : frame(static_cast<size_t>(kW) * kH) {
    BuildDyeTables();
    std::mt19937 rng(3);
    // A figure-like frame: a solid ellipse of colours on index 0.
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const int dx = 2 * x - kW, dy = 2 * y - kH;
        frame[y * kW + x] = dx * dx * kH * kH + dy * dy * kW * kW < kW * kW * kH * kH
                                ? static_cast<uint8_t>(1 + rng() % 255)
                                : 0;
      }
    palette[0] = 0;
    for (int i = 1; i < 256; ++i) palette[i] = static_cast<uint16_t>(rng() | 1);
    expander.SetCapacity(700, 700);
  }
};

Fixture& F() {
  static Fixture f;
  return f;
}

void BM_ExpandDyeDraw_Full(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) {
    f.expander.ExpandFrame(300, 200, 0, kW, kH, f.frame.data(), f.palette, 4);
    f.expander.DrawTo(300, 200, nullptr, Keying::On, f.target);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_ExpandDyeDraw_Full);

void BM_ExpandDyeDraw_ThreeQuarter(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) {
    f.expander.ExpandFrameSmall(300, 200, 0, kW, kH, f.frame.data(), f.palette, 4);
    f.expander.DrawTo(300, 200, nullptr, Keying::On, f.target);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_ExpandDyeDraw_ThreeQuarter);

void BM_ExpandDyeOnly_Full(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) {
    f.expander.ExpandFrame(300, 200, 0, kW, kH, f.frame.data(), f.palette, 4);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_ExpandDyeOnly_Full);

// The peer: the same pixels already in RGB565, drawn keyed.
void BM_PlainKeyedBlit(benchmark::State& state) {
  Fixture& f = F();
  f.expander.ExpandFrame(300, 200, 0, kW, kH, f.frame.data(), f.palette, 4);
  Tqel_PlainPic source(kW, kH);
  for (int i = 0; i < kW * kH; ++i) source.FPixels[i] = f.expander.Buffer[i];
  source.SetTransparent(true);
  source.SetKeyColor(0);
  for (auto _ : state) {
    f.target.Draw(300, 200, source, Keying::On);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_PlainKeyedBlit);

// A frame drawn again, as the figures of a scene are every frame: the
// expander keeps it as runs after the first draw.
void BM_ExpandedFrameFromRuns(benchmark::State& state) {
  Fixture& f = F();
  const uint64_t serial = NextSpriteSerial();
  for (auto _ : state) {
    f.expander.DrawFrame(serial, 0, false, 300, 200, 0, kW, kH, f.frame.data(), f.palette, 4,
                         nullptr, f.target);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}
BENCHMARK(BM_ExpandedFrameFromRuns);

// Its peer: SDL's colour-key blit of the same expanded pixels with its run
// encoding on, onto an 800x600 surface.
void BM_ExpandedFrameSDL_RLE(benchmark::State& state) {
  Fixture& f = F();
  f.expander.ExpandFrame(300, 200, 0, kW, kH, f.frame.data(), f.palette, 4);
  std::vector<uint16_t> px(f.expander.Buffer, f.expander.Buffer + kW * kH);
  SDL_Surface* src =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kW, kH, 16, kW * 2, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  SDL_SetColorKey(src, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(src, 1);
  for (auto _ : state) {
    SDL_Rect r{300, 200, kW, kH};
    SDL_BlitSurface(src, nullptr, dst, &r);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}
BENCHMARK(BM_ExpandedFrameSDL_RLE);

}  // namespace
