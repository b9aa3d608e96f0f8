// The UI picture cache's figures beside their peers: one frame that draws
// 200 cached pictures of mixed sizes onto the 800x600 back surface (our
// cache on each budget policy against SDL's keyed blitter drawing the same
// pictures from ready SDL surfaces, with its run encoding on), and the per-frame ageing pass over a
// full cache against a bare loop that lowers as many counters.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "sampledata/ui_picture_writers.h"

namespace {

constexpr int kFramePictures = 200;

struct Placed {
  int32_t pic;
  int32_t x, y;
};

// A resource folder with 200 pictures from 16x16 up to 160x120, each round
// with a transparent surround, plus a folder of 4500 small ones.
class Folder {
 public:
  Folder() {
    root_ = std::filesystem::temp_directory_path() / ("qel_ui_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(root_ / "pic");
    std::mt19937 rng(7);
    for (int i = 0; i < kFramePictures; ++i) {
      const int w = 16 + static_cast<int>(rng() % 145), h = 16 + static_cast<int>(rng() % 105);
      sampledata::UiPicture p{"pic" + std::to_string(i), w, h, {}};
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int dx = 2 * x - w, dy = 2 * y - h;
          const bool inside =
              int64_t{dx} * dx * h * h + int64_t{dy} * dy * w * w < int64_t{w} * w * h * h;
          p.pixels.push_back(inside ? static_cast<uint16_t>(rng() | 1) : 0);
        }
      pictures_.push_back(std::move(p));
    }
    sampledata::WriteUiPicArchive((root_ / "pic/menu.mrg").string(), pictures_);
    std::vector<sampledata::UiPicture> small;
    for (int i = 0; i < 4500; ++i)
      small.push_back(sampledata::SolidPicture("s" + std::to_string(i), 8, 8, 1));
    sampledata::WriteUiPicArchive((root_ / "pic/menu2.mrg").string(), small);
    qel_SharePath = root_.string() + "/";
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  const std::vector<sampledata::UiPicture>& pictures() const { return pictures_; }

 private:
  std::filesystem::path root_;
  std::vector<sampledata::UiPicture> pictures_;
};

Folder& TheFolder() {
  static Folder folder;
  return folder;
}

std::vector<Placed> Layout(const Tqel_CachePicDB& db) {
  std::vector<Placed> out;
  std::mt19937 rng(3);
  for (int i = 0; i < kFramePictures; ++i)
    out.push_back({db.IndexOfPic("pic" + std::to_string(i)), static_cast<int32_t>(rng() % 700),
                   static_cast<int32_t>(rng() % 520)});
  return out;
}

// Argument: 0 = surfaces within a large budget, 1 = processor copy (the
// small-card policy with no surface budget).
void BM_UiFrame_Cache(benchmark::State& state) {
  TheFolder();
  qel_UiPicPoolPixels = 4000000;
  Tqel_CachePicDB db(qel_SharePath + "pic\\menu.mrg");
  const bool copy = state.range(0) == 1;
  db.FLockCopy = copy;
  db.FSurfaceBudget = copy ? 0 : 5242880;
  state.SetLabel(copy ? "processor copy" : "own surfaces");
  plat::Surface back(800, 600);
  const std::vector<Placed> layout = Layout(db);
  for (auto _ : state) {
    for (const Placed& p : layout) db.DrawPic(p.pic, back, p.x, p.y, PicKeying::Transparent);
    db.AgeUseCounts();
    benchmark::DoNotOptimize(back.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFramePictures);
}

// Argument: 1 = SDL's run encoding (SDL_RLEACCEL) on, the fair peer of the
// cache's runs; 0 = the colour key alone.
void BM_UiFrame_SDL(benchmark::State& state) {
  const Folder& folder = TheFolder();
  const bool rle = state.range(0) == 1;
  state.SetLabel(rle ? "rle" : "no rle");
  std::vector<std::vector<uint16_t>> pixels;
  std::vector<SDL_Surface*> surfaces;
  for (const sampledata::UiPicture& p : folder.pictures()) {
    pixels.push_back(p.pixels);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.back().data(), p.width, p.height, 16,
                                                        p.width * 2, SDL_PIXELFORMAT_RGB565);
    SDL_SetColorKey(s, SDL_TRUE, 0);
    SDL_SetSurfaceRLE(s, rle ? 1 : 0);
    surfaces.push_back(s);
  }
  SDL_Surface* back = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  std::mt19937 rng(3);
  std::vector<SDL_Rect> at;
  for (int i = 0; i < kFramePictures; ++i)
    at.push_back({static_cast<int>(rng() % 700), static_cast<int>(rng() % 520), 0, 0});
  for (auto _ : state) {
    for (int i = 0; i < kFramePictures; ++i) {
      SDL_Rect r = at[i];
      SDL_BlitSurface(surfaces[i], nullptr, back, &r);
    }
    benchmark::DoNotOptimize(back->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kFramePictures);
  for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
  SDL_FreeSurface(back);
}

// Ageing over a full cache: every picture of the number space loaded.
void BM_UiAgeing_Cache(benchmark::State& state) {
  TheFolder();
  qel_UiPicPoolPixels = 4000000;
  Tqel_CachePicDB db(qel_SharePath + "pic\\menu.mrg");
  for (int32_t pic = 0; pic < db.End(); ++pic) db.Touch(pic);
  for (auto _ : state) {
    db.AgeUseCounts();
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(db.FLoadedCount) + " pictures");
  state.SetItemsProcessed(state.iterations() * db.FLoadedCount);
}

void BM_UiAgeing_BareLoop(benchmark::State& state) {
  std::vector<int32_t> use(4700, 2);
  for (auto _ : state) {
    for (int32_t& u : use)
      if (u > -1) --u;
    benchmark::DoNotOptimize(use.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(use.size()));
}

}  // namespace

BENCHMARK(BM_UiFrame_Cache)->Arg(0)->Arg(1);
BENCHMARK(BM_UiFrame_SDL)->Arg(1)->Arg(0);
BENCHMARK(BM_UiAgeing_Cache);
BENCHMARK(BM_UiAgeing_BareLoop);
