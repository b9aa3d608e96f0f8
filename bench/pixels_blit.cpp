// Blitter figures beside their peers: the colour-keyed copy against SDL's
// blitter with a colour key on RGB565 surfaces of the same size and against
// memcpy of the same bytes (the limit); the 50% blend against SDL's keyed
// and unkeyed alpha blends and pixman's; one 800x600 lit frame composition against a memcpy of the
// frame. The last argument of our cases is the code path (0 scalar, 1 SSE2, 2 AVX2).
#include <SDL.h>
#include <benchmark/benchmark.h>
#if QEL_BENCH_PIXMAN
#include <pixman.h>
#endif

#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "graphics/pictures/blit_path.h"
#include "graphics/pictures/keyed_runs.h"
#include "graphics/pictures/qel_blit.h"
#include "platform/surface.h"

namespace {

// A sprite-like picture: a round (oval) opaque figure on the key colour 0.
std::vector<uint16_t> Sprite(int w, int h) {
  std::vector<uint16_t> px(static_cast<size_t>(w) * h + 4);
  std::mt19937 rng(1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int64_t dx = 2 * x - w, dy = 2 * y - h;
      const bool inside = dx * dx * h * h + dy * dy * w * w < int64_t{w} * w * h * h;
      px[static_cast<size_t>(y) * w + x] = inside ? static_cast<uint16_t>(rng() | 1) : 0;
    }
  return px;
}
std::vector<uint16_t> Sprite(int n) {
  return Sprite(n, n);
}

bool SetPath(benchmark::State& state, int64_t arg) {
  const auto path = static_cast<blit::Path>(arg);
  if (!blit::PathSupported(path)) {
    state.SkipWithError("path not supported");
    return false;
  }
  blit::SetActivePath(path);
  state.SetLabel(blit::PathName(path));
  return true;
}

// Arguments: width, height, code path. The plain keyed blit, testing every
// pixel against the key.
void BM_Keyed_Ours(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  if (!SetPath(state, state.range(2))) return;
  const auto src = Sprite(w, h);
  std::vector<uint16_t> dst(static_cast<size_t>(w) * h + 4, 0x1234);
  for (auto _ : state) {
    BlitKeyed565(src.data(), dst.data(), TRect{0, 0, w, h}, 0, 0, 0, w * 2, w * 2);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * w * h * 2);
}

// The keyed draw of a picture kept as runs, as the picture caches draw.
void BM_Keyed_Runs(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const auto src = Sprite(w, h);
  TKeyedRuns runs;
  runs.Encode(src.data(), w, h, w * 2, 0);
  std::vector<uint16_t> dst(static_cast<size_t>(w) * h + 4, 0x1234);
  for (auto _ : state) {
    runs.Draw(dst.data(), w * 2, TRect{0, 0, w, h}, 0, 0);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * w * h * 2);
}

// SDL's colour-key blit of the same picture; argument 3 switches its run
// encoding (SDL_RLEACCEL) on, which is the fair peer of the runs.
void BM_Keyed_SDL(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool rle = state.range(2) == 1;
  auto px = Sprite(w, h);
  SDL_Surface* src =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 16, w * 2, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
  SDL_SetColorKey(src, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(src, rle ? 1 : 0);
  state.SetLabel(rle ? "rle" : "no rle");
  for (auto _ : state) {
    SDL_Rect r{0, 0, w, h};
    SDL_BlitSurface(src, nullptr, dst, &r);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * w * h * 2);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

// The source and destination of the plain copy and of its memcpy limit,
// both in one block, cache-line aligned and apart by half a page past a
// whole page: two buffers of whole pages each (as two separate vectors of
// 128 KB would be) lie at the same place of their pages, and every load of
// the copy then seems to the processor to hit the store before it, which
// is memcpy's slowest case, not its limit.
struct CopyBuffers {
  explicit CopyBuffers(int n) : pixels(static_cast<size_t>(n) * n) {
    const size_t bytes = pixels * 2, apart = (bytes + 4095) / 4096 * 4096 + 2048;
    block = static_cast<uint16_t*>(std::aligned_alloc(4096, apart + (bytes + 4095) / 4096 * 4096));
    src = block;
    dst = block + apart / 2;
    const auto sprite = Sprite(n);
    std::memcpy(src, sprite.data(), bytes);
    std::memset(dst, 0, bytes);
  }
  ~CopyBuffers() { std::free(block); }
  CopyBuffers(const CopyBuffers&) = delete;
  CopyBuffers& operator=(const CopyBuffers&) = delete;
  size_t pixels;
  uint16_t* block;
  uint16_t* src;
  uint16_t* dst;
};

void BM_Memcpy(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CopyBuffers b(n);
  for (auto _ : state) {
    std::memcpy(b.dst, b.src, b.pixels * 2);
    benchmark::DoNotOptimize(b.dst);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * n * n * 2);
}

void BM_Copy_Ours(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CopyBuffers b(n);
  for (auto _ : state) {
    BlitCopy565(b.src, b.dst, TRect{0, 0, n, n}, 0, 0, n * 2, n * 2);
    benchmark::DoNotOptimize(b.dst);
    benchmark::ClobberMemory();
  }
  if (std::memcmp(b.src, b.dst, b.pixels * 2) != 0) state.SkipWithError("the copy differs");
  state.SetBytesProcessed(state.iterations() * n * n * 2);
}

void BM_Alpha50_Ours(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if (!SetPath(state, state.range(1))) return;
  const auto src = Sprite(n);
  std::vector<uint16_t> dst(static_cast<size_t>(n) * n, 0x1234);
  for (auto _ : state) {
    BlitAlpha565(src.data(), dst.data(), TRect{0, 0, n, n}, 0, 0, 128, 0, n * 2, n * 2);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * n * n * 2);
}

// SDL's 50% blend without a colour key: its fastest path for a constant
// alpha on RGB565 (our blend skips key pixels on top, which costs us).
void BM_Alpha50_SDLUnkeyed(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto px = Sprite(n);
  SDL_Surface* src =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), n, n, 16, n * 2, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, n, n, 16, SDL_PIXELFORMAT_RGB565);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(src, 128);
  for (auto _ : state) {
    SDL_Rect r{0, 0, n, n};
    SDL_BlitSurface(src, nullptr, dst, &r);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * n * n * 2);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

#if QEL_BENCH_PIXMAN
// pixman's OVER of an RGB565 picture through a solid 50% mask onto RGB565:
// the same 50% blend, unkeyed.
void BM_Alpha50_Pixman(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto px = Sprite(n);
  std::vector<uint16_t> out(static_cast<size_t>(n) * n, 0x1234);
  pixman_image_t* src =
      pixman_image_create_bits(PIXMAN_r5g6b5, n, n, reinterpret_cast<uint32_t*>(px.data()), n * 2);
  pixman_image_t* dst =
      pixman_image_create_bits(PIXMAN_r5g6b5, n, n, reinterpret_cast<uint32_t*>(out.data()), n * 2);
  const pixman_color_t half{0, 0, 0, 0x8080};
  pixman_image_t* mask = pixman_image_create_solid_fill(&half);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, n, n);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * n * n * 2);
  pixman_image_unref(mask);
  pixman_image_unref(src);
  pixman_image_unref(dst);
}
BENCHMARK(BM_Alpha50_Pixman)->Arg(64)->Arg(256);
#endif

void BM_Alpha50_SDL(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto px = Sprite(n);
  SDL_Surface* src =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), n, n, 16, n * 2, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, n, n, 16, SDL_PIXELFORMAT_RGB565);
  SDL_SetColorKey(src, SDL_TRUE, 0);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(src, 128);
  for (auto _ : state) {
    SDL_Rect r{0, 0, n, n};
    SDL_BlitSurface(src, nullptr, dst, &r);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * n * n * 2);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

// A game-stage frame's own pixel work: the two full-frame clears (the back
// surface, then the frame buffer) and the lit composition.
void BM_ComposeFrame_Ours(benchmark::State& state) {
  if (!SetPath(state, state.range(0))) return;
  std::vector<uint16_t> picture = Sprite(800);
  std::vector<uint16_t> frame(800 * 600);
  std::vector<uint16_t> light(800 * 600);
  FillStripes16(light.data(), 64, 600);
  // The back surface's rows are padded like a display surface's.
  plat::Surface back(800, 600);
  for (auto _ : state) {
    back.Fill(0);
    FillRows565(frame.data(), 0, 600);
    // What the scene would have drawn: one row of the picture.
    std::memcpy(frame.data(), picture.data(), 800 * 2);
    const plat::SurfaceLock lock = back.Lock();
    ComposeLight565(frame.data(), lock.Bits, light.data(), 0x0841, 600, lock.Pitch);
    back.Unlock();
    benchmark::DoNotOptimize(back.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2);
}

// The limit: the same bytes written by two memsets and one memcpy.
// The copy's source and destination half a page apart, as CopyBuffers.
void BM_ComposeFrame_Memcpy(benchmark::State& state) {
  constexpr size_t kPixels = 800 * 600;
  std::vector<uint16_t> back(kPixels), block(2 * kPixels + 4096);
  uint16_t* frame = block.data();
  uint16_t* out = block.data() + (kPixels * 2 + 4095) / 4096 * 2048 + 1024;
  for (auto _ : state) {
    std::memset(back.data(), 0, kPixels * 2);
    std::memset(frame, 0, kPixels * 2);
    std::memcpy(out, frame, kPixels * 2);
    benchmark::DoNotOptimize(back.data());
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 800 * 600 * 2);
}

}  // namespace

BENCHMARK(BM_Keyed_Ours)
    ->Args({64, 64, 0})
    ->Args({64, 64, 1})
    ->Args({64, 64, 2})
    ->Args({256, 256, 2})
    ->Args({64, 96, 2});
BENCHMARK(BM_Keyed_Runs)->Args({64, 64})->Args({256, 256})->Args({64, 96});
BENCHMARK(BM_Keyed_SDL)
    ->Args({64, 64, 0})
    ->Args({256, 256, 0})
    ->Args({64, 96, 0})
    ->Args({64, 64, 1})
    ->Args({256, 256, 1})
    ->Args({64, 96, 1});
BENCHMARK(BM_Copy_Ours)->Arg(64)->Arg(256);
BENCHMARK(BM_Memcpy)->Arg(64)->Arg(256);
BENCHMARK(BM_Alpha50_Ours)->ArgsProduct({{64, 256}, {0, 1, 2}});
BENCHMARK(BM_Alpha50_SDL)->Arg(64)->Arg(256);
BENCHMARK(BM_Alpha50_SDLUnkeyed)->Arg(64)->Arg(256);
BENCHMARK(BM_ComposeFrame_Ours)->Arg(0)->Arg(1)->Arg(2);
BENCHMARK(BM_ComposeFrame_Memcpy);
