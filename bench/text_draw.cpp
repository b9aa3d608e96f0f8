// Text renderer figures with the readable sample fonts: a 40-character line
// of mixed Chinese and Latin in each size with every glyph cached (hit) and
// with every glyph rendered anew (miss: the text colour changes each time),
// and a full 800x600 screen of small text. Peers: the same number of
// colour-keyed cell copies straight from an atlas (what a hit cannot beat),
// SDL's colour-key blits with run encoding of the line's own glyph cells,
// one surface a cell as a program on SDL would cache them, and memcpy of the
// line's pixel rectangle (the limit of any copy).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "foundation/files/resource_paths.h"
#include "gui/text/qel_chinese.h"
#include "graphics/pictures/qel_blit.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/codepage.h"

namespace {

// 20 Chinese characters and 20 Latin letters, mixed.
std::string Line() {
  return plat::Utf8ToGbk(
      "江湖 Heroes 风云 of 武林 the 侠客 world 少林 and 武当 sects 华山 go 论剑");
}

struct Fonts {
  Fonts() {
    LoadSampleFontsForBench("text");
    SetGlyphCacheClass(2);
    renderer = std::make_unique<Tqel_Chinese>();
  }
  std::unique_ptr<Tqel_Chinese> renderer;
};

Fonts& TheFonts() {
  static Fonts f;
  return f;
}

int32_t Draw(Tqel_Chinese& r, int size, int32_t y, uint16_t colour, const std::string& text,
             plat::Surface& s, int32_t wrap = 800) {
  const int32_t lh = kLineHeight[size];
  switch (size) {
    case 0:
      return r.DrawText(0, y, 0, colour, 0, wrap, lh, text, s, true);
    case 1:
      return r.DrawMediumText(0, y, 0, colour, 0, wrap, lh, text, s, true);
    default:
      return r.DrawLargeText(0, y, 0, colour, 0, wrap, lh, text, s, true);
  }
}

void BM_Line_Hit(benchmark::State& state) {
  Tqel_Chinese& r = *TheFonts().renderer;
  plat::Surface s(800, 600);
  const std::string text = Line();
  const int size = static_cast<int>(state.range(0));
  Draw(r, size, 0, 0xFFFF, text, s);
  for (auto _ : state) benchmark::DoNotOptimize(Draw(r, size, 0, 0xFFFF, text, s));
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Line_Hit)->Arg(0)->Arg(1)->Arg(2);

void BM_Line_Miss(benchmark::State& state) {
  Tqel_Chinese& r = *TheFonts().renderer;
  plat::Surface s(800, 600);
  const std::string text = Line();
  const int size = static_cast<int>(state.range(0));
  uint16_t colour = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Draw(r, size, 0, colour, text, s));
    colour = static_cast<uint16_t>(colour % 0xFFF0 + 1);
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Line_Miss)->Arg(0)->Arg(1)->Arg(2);

// A screen of small text: 40 lines of 100 cells from a pool of about 200
// distinct characters, as a busy window set shows.
void BM_FullScreen_Small(benchmark::State& state) {
  Tqel_Chinese& r = *TheFonts().renderer;
  plat::Surface s(800, 600);
  std::string page;
  const std::string line = Line();
  std::string pool;
  for (int lead = 0xB0; lead < 0xB5; ++lead)
    for (int trail = 0xA1; trail < 0xA1 + 40; ++trail) pool += {char(lead), char(trail)};
  for (int i = 0; i < 40; ++i) {
    std::string l = line.substr(0, 30) + pool.substr((i * 14) % (pool.size() - 70), 70);
    page += l.substr(0, 100);
  }
  Draw(r, 0, 0, 0xFFFF, page, s);
  for (auto _ : state) benchmark::DoNotOptimize(Draw(r, 0, 0, 0xFFFF, page, s));
  state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_FullScreen_Small);

// Peer: the cells of the line copied colour-keyed from an atlas with the
// vector keyed blit (the fastest path there is), no lookup: the floor.
void BM_Line_PeerKeyedCopies(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int32_t c = kCellWidth[size], lh = kLineHeight[size];
  plat::Surface atlas(20 * 2 * c, lh);
  atlas.Fill(0xFFFF);
  atlas.SetColorKey(0);
  plat::Surface s(800, 600);
  const uint16_t* from = atlas.Pixels();
  for (auto _ : state) {
    const plat::SurfaceLock lock = s.Lock();
    int32_t x = 0;
    for (int i = 0; i < 20; ++i, x += 2 * c)
      BlitKeyed565(from, lock.Bits, TRect{0, 0, 2 * c, lh}, x, 0, 0, atlas.Pitch(), lock.Pitch);
    for (int i = 0; i < 20; ++i, x += c)
      BlitKeyed565(from, lock.Bits, TRect{0, 0, c, lh}, x, 0, 0, atlas.Pitch(), lock.Pitch);
    s.Unlock();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Line_PeerKeyedCopies)->Arg(0)->Arg(1)->Arg(2);

// Peer: the line's glyph cells, cut from the line as the renderer draws it,
// each its own SDL surface with colour key 0 and run encoding on, blitted
// where the line puts them. No lookup either: the floor of a glyph cache on
// SDL.
void BM_Line_PeerSdlRleCells(benchmark::State& state) {
  Tqel_Chinese& r = *TheFonts().renderer;
  const int size = static_cast<int>(state.range(0));
  const int32_t lh = kLineHeight[size];
  const std::string text = Line();
  plat::Surface drawn(800, 24);
  drawn.Fill(0);
  Draw(r, size, 0, 0xFFFF, text, drawn);
  struct Cell {
    SDL_Surface* surface;
    std::vector<uint16_t> pixels;
    int32_t x;
  };
  std::vector<Cell> cells;
  int32_t x = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t n = static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
    const int32_t w = Tqel_Chinese::TextWidth(static_cast<TTextSize>(size), text.substr(i, n), 0);
    Cell c{nullptr, std::vector<uint16_t>(static_cast<size_t>(w) * lh), x};
    for (int32_t y = 0; y < lh; ++y)
      for (int32_t k = 0; k < w; ++k) c.pixels[static_cast<size_t>(y) * w + k] = drawn.PixelAt(x + k, y);
    cells.push_back(std::move(c));
    x += w;
    i += n;
  }
  for (Cell& c : cells) {
    const int32_t w = static_cast<int32_t>(c.pixels.size()) / lh;
    c.surface = SDL_CreateRGBSurfaceWithFormatFrom(c.pixels.data(), w, lh, 16, w * 2,
                                                   SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(c.surface, SDL_TRUE, 0);
    SDL_SetSurfaceRLE(c.surface, 1);
  }
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  for (auto _ : state) {
    for (const Cell& c : cells) {
      SDL_Rect to{c.x, 0, c.surface->w, lh};
      SDL_BlitSurface(c.surface, nullptr, dst, &to);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 40);
  for (Cell& c : cells) SDL_FreeSurface(c.surface);
  SDL_FreeSurface(dst);
}
BENCHMARK(BM_Line_PeerSdlRleCells)->Arg(0)->Arg(1)->Arg(2);

// Limit: memcpy of the line's rectangle (60 cells wide).
void BM_Line_PeerMemcpy(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const size_t w = static_cast<size_t>(60 * kCellWidth[size]), h = kLineHeight[size];
  std::vector<uint16_t> a(800 * 24, 1), b(800 * 24, 0);
  for (auto _ : state) {
    for (size_t y = 0; y < h; ++y) std::memcpy(&b[y * 800], &a[y * 800], w * 2);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Line_PeerMemcpy)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
