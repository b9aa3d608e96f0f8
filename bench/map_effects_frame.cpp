// The map's two per-frame effects beside the blits they come down to.
//
// A frame of a long barrage with all 100 show slots running (some 3,200
// sparks of the five sample spark strips, their shows' ages spread over a
// show's life): the scene tick of every spark, the barrage's launch into
// the slot the oldest show has just left, and the drawing of every spark
// through the UI picture cache onto the 800x600 back surface. Its peer is SDL's colour-key blit
// with its run encoding on, from ready surfaces of the same strips, of the same frame rectangles at
// the same points: the sparks are keyed pictures, and that is the best keyed blitter a user could
// pick for small sparse sprites.
//
// The jump mode's tint at reach 40 (the largest a lightness art gives) with
// the own man in the middle of the screen, one cell in eight walled: the
// 81 x 81 cell walk with its wall and distance tests and the additive blits
// of the 16 x 16 highlight. Its peer is the same additive blitter called
// on exactly the cells that were tinted and lie on the frame, listed
// beforehand: the same pixels with nothing else.
//
// Goal: within 2 times the peer for each.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_graph.h"
#include "gui/qel_back_surface.h"
#include "sampledata/map_effect_pictures.h"
#include "sampledata/ui_picture_writers.h"
#include "world/man/man_manager.h"
#include "world/man/man_pictures.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"

namespace {

constexpr uint32_t kFrameMs = 20;
constexpr uint8_t kReach = 40;
constexpr int32_t kCell = 16;
// The own man's map point and the view that puts him mid-screen.
constexpr int32_t kOwnX = 2008, kOwnY = 1508;
constexpr int32_t kViewX = kOwnX - 400, kViewY = kOwnY - 300;

// One walk cell in eight walled, scattered as a world map's are; looked up
// in a bit grid as the world map's drawer does.
class WalledMap : public TMapDrawer {
 public:
  static constexpr int32_t kCols = 512, kRows = 512;
  WalledMap() : bits_(kCols * kRows / 8, 0) {
    uint32_t h = 12345;
    for (int32_t i = 0; i < kCols * kRows; ++i) {
      h = h * 1103515245u + 12345u;
      if ((h >> 16) % 8 == 0)
        bits_[static_cast<size_t>(i / 8)] |= static_cast<uint8_t>(1 << (i % 8));
    }
  }
  bool IsBlockedCell(int32_t col, int32_t row) const override {
    if (col < 0 || row < 0 || col >= kCols || row >= kRows) return true;
    const int32_t i = row * kCols + col;
    return (bits_[static_cast<size_t>(i / 8)] >> (i % 8)) & 1;
  }

 private:
  std::vector<uint8_t> bits_;
};

struct Effects {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("qel_map_effects_bench_" + std::to_string(getpid()));
  std::vector<sampledata::UiPicture> strips = sampledata::MapEffectPictures();
  std::unique_ptr<Tqel_CachePicDB> pictures;
  plat::Surface back{800, 600};
  Tqel_MapCtrl view;
  std::unique_ptr<Tqel_ManManager> mans;
  WalledMap walls;
  int sparks = 0;

  Effects() {
    std::filesystem::create_directories(dir / "pic");
    qel_SharePath = dir.string() + "/";
    sampledata::WriteUiPicArchive((dir / "pic/menu.mrg").string(), strips);
    pictures = std::make_unique<Tqel_CachePicDB>(qel_SharePath + "pic\\menu.mrg");
    qel_CachePicDB = pictures.get();
    qel_BackSurface = &back;
    qel_NowTime = 100000;
    view.FViewX = kViewX;
    view.FViewY = kViewY;
    // A long barrage from its first step: a show a frame until every slot
    // runs, then one ends and one starts each frame.
    view.FBarrageStep = 0;
    view.FBarrageTime = qel_NowTime;
    view.FFireworksOn = true;
    for (int f = 0; f < 3 * kFireworkShows; ++f) {
      Frame();
      KeepBarrageRunning();
    }
    for (const FireworkShow& s : view.FShows) sparks += s.Kind != 0 ? s.Count : 0;

    qel_FrameBuffer.SetSize(800, 600);
    mans = std::make_unique<Tqel_ManManager>(1);
    mans->MyRole->FX = kOwnX;
    mans->MyRole->FY = kOwnY;
    qel_MapDrawer = &walls;
  }
  ~Effects() {
    qel_MapDrawer = nullptr;
    qel_CachePicDB = nullptr;
    qel_BackSurface = nullptr;
    mans.reset();
    pictures.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // One frame: the scene tick, then the overlay pass's barrage launch and
  // the sparks' drawing.
  void Frame() {
    qel_NowTime += kFrameMs;
    view.TickFireworks();
    view.RunFireworks();
  }
  // A barrage ends after 75 steps of 300 ms; this one never does.
  void KeepBarrageRunning() {
    if (view.FBarrageStep > 70) view.FBarrageStep = 0;
  }
  void ArmJump() {
    mans->FJumpMode = true;
    mans->FJumpRange = kReach;
  }
};

Effects& E() {
  static Effects e;
  return e;
}

void BM_BarrageFrame100Shows(benchmark::State& state) {
  Effects& e = E();
  // Sparks that found no picture would measure failed look-ups instead of
  // blits.
  e.back.Fill(0);
  e.Frame();
  const uint16_t* row = e.back.Pixels();
  bool drawn = false;
  for (int32_t y = 0; y < 600 && !drawn; ++y, row += e.back.Pitch() / 2)
    drawn = std::any_of(row, row + 800, [](uint16_t p) { return p != 0; });
  if (!drawn || e.sparks < 3000) {
    state.SkipWithError("the barrage draws nothing: spark pictures missing");
    return;
  }
  for (auto _ : state) {
    e.Frame();
    e.KeepBarrageRunning();
    benchmark::DoNotOptimize(e.back.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(e.sparks) + " sparks");
  state.SetItemsProcessed(state.iterations() * e.sparks);
}
BENCHMARK(BM_BarrageFrame100Shows)->Unit(benchmark::kMicrosecond);

// SDL's run-encoded keyed blits of the sparks' current frames at their
// current points, from one ready surface a strip.
void BM_SdlRleBlitsOfTheSameSparks(benchmark::State& state) {
  Effects& e = E();
  std::vector<SDL_Surface*> strips;
  std::vector<std::vector<uint16_t>> pixels;
  for (const sampledata::UiPicture& p : e.strips) pixels.push_back(p.pixels);
  for (size_t k = 0; k < e.strips.size(); ++k) {
    const sampledata::UiPicture& p = e.strips[k];
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels[k].data(), p.width, p.height, 16,
                                                        p.width * 2, SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(s, SDL_TRUE, 0);
    SDL_SetSurfaceRLE(s, 1);
    strips.push_back(s);
  }
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  struct Blit {
    SDL_Surface* strip;
    SDL_Rect src, at;
  };
  std::vector<Blit> blits;
  for (int slot = 0; slot < kFireworkShows; ++slot) {
    const FireworkShow& show = e.view.FShows[static_cast<size_t>(slot)];
    if (show.Kind == 0) continue;
    for (const TMorv_Fire& s : show.Sparks) {
      const plat::TRect& r = s.FrameRect;
      blits.push_back({strips[s.Kind - 1u],
                       {r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top},
                       {s.X - e.view.FViewX, s.Y - e.view.FViewY, 0, 0}});
    }
  }
  for (auto _ : state) {
    for (const Blit& b : blits) {
      SDL_Rect src = b.src, at = b.at;
      SDL_BlitSurface(b.strip, &src, back, &at);
    }
    benchmark::DoNotOptimize(back->pixels);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(blits.size()) + " sparks");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(blits.size()));
  for (SDL_Surface* s : strips) SDL_FreeSurface(s);
  SDL_FreeSurface(back);
}
BENCHMARK(BM_SdlRleBlitsOfTheSameSparks)->Unit(benchmark::kMicrosecond);

void BM_JumpTintReach40(benchmark::State& state) {
  Effects& e = E();
  e.ArmJump();
  for (auto _ : state) {
    e.mans->DrawJumpRange(kViewX, kViewY);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
    benchmark::ClobberMemory();
  }
  if (e.mans->FJumpRange != kReach) state.SkipWithError("the reach was not kept");
}
BENCHMARK(BM_JumpTintReach40)->Unit(benchmark::kMicrosecond);

// The tinted cells that touch the frame, as the tint picks them.
std::vector<std::pair<int32_t, int32_t>> TintedCellsOnFrame(const Effects& e) {
  std::vector<std::pair<int32_t, int32_t>> cells;
  const int32_t oc = kOwnX / kCell, orow = kOwnY / kCell;
  for (int32_t col = oc - kReach; col <= oc + kReach; ++col)
    for (int32_t row = orow - kReach; row <= orow + kReach; ++row) {
      const int32_t d = std::abs(col - oc) + std::abs(row - orow);
      const int32_t x = col * kCell - kViewX, y = row * kCell - kViewY;
      if (d < 1 || d > kReach || e.walls.IsBlockedCell(col, row)) continue;
      if (x <= -kCell || y <= -kCell || x >= 800 || y >= 600) continue;
      cells.emplace_back(x, y);
    }
  return cells;
}

void BM_BareAdditiveBlitsOfTheSameCells(benchmark::State& state) {
  Effects& e = E();
  const std::vector<std::pair<int32_t, int32_t>> cells = TintedCellsOnFrame(e);
  const Tqel_PlainPic& highlight = e.mans->FPictures->FHighlight;
  for (auto _ : state) {
    for (const auto& [x, y] : cells) qel_FrameBuffer.DrawAdditive(x, y, highlight, Keying::Off);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(cells.size()) + " cells");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells.size()));
}
BENCHMARK(BM_BareAdditiveBlitsOfTheSameCells)->Unit(benchmark::kMicrosecond);

}  // namespace
