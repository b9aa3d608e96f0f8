// The crystal furnace's fire and smoke: one frame of each strip copied onto
// an 800 x 600 frame with key 0 from the runs the furnace encodes when its
// strips load, clipped at the frame's edge, beside SDL's colour-key blit
// of the same rectangles onto the same frame (its clipping and run
// encoding its own). Goal: at least as fast as SDL, as the other keyed
// blits from runs.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>

#include "features/crafting/stone_maker.h"
#include "graphics/pictures/keyed_runs.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/surface.h"
#include "sampledata/crystal_furnace_writer.h"

namespace {

// A strip of the sample data as a picture of 16-bit pixels.
class TStrip : public Tqel_MemSur {
 public:
  explicit TStrip(const sampledata::UiPicture& p) {
    AllocPixels(p.width, p.height);
    std::memcpy(FPixels, p.pixels.data(), p.pixels.size() * 2);
  }
};

// Argument: 0 the fire (120 x 92), 1 the smoke (320 x 240); argument 2
// places the frame half past the frame's right edge.
struct TCase {
  sampledata::UiPicture Picture;
  int32_t W, H, X, Y;
};

TCase CaseOf(const benchmark::State& state) {
  const bool smoke = state.range(0) == 1, clipped = state.range(1) == 1;
  TCase c{smoke ? sampledata::CrystalSmokeStrip() : sampledata::CrystalFireStrip(),
          smoke ? 320 : 120, smoke ? 240 : 92, smoke ? 380 : 460, smoke ? 70 : 310};
  if (clipped) c.X = 800 - c.W / 2;
  return c;
}

void BM_Strip_Ours(benchmark::State& state) {
  const TCase c = CaseOf(state);
  const TStrip strip(c.Picture);
  // Encoded once, as the furnace does when its strips load.
  TKeyedRuns runs;
  if (!runs.Encode(strip.FPixels, strip.FWidth, strip.FHeight, strip.FPitch, 0)) {
    state.SkipWithError("the strip does not encode");
    return;
  }
  plat::Surface frame(800, 600);
  int32_t f = 0;
  for (auto _ : state) {
    DrawStripFrame(frame, strip, f, c.W, c.H, c.X, c.Y, &runs);
    f = (f + 1) % 5;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * c.W * c.H * 2);
}

void BM_Strip_SDL(benchmark::State& state) {
  TCase c = CaseOf(state);
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(c.Picture.pixels.data(), c.Picture.width,
                                                        c.Picture.height, 16, c.Picture.width * 2,
                                                        SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  SDL_SetColorKey(src, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(src, 1);
  int32_t f = 0;
  for (auto _ : state) {
    SDL_Rect from{0, f * c.H, c.W, c.H}, to{c.X, c.Y, c.W, c.H};
    SDL_BlitSurface(src, &from, dst, &to);
    f = (f + 1) % 5;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * c.W * c.H * 2);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

}  // namespace

BENCHMARK(BM_Strip_Ours)->Args({0, 0})->Args({1, 0})->Args({1, 1});
BENCHMARK(BM_Strip_SDL)->Args({0, 0})->Args({1, 0})->Args({1, 1});
