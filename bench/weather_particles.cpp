// One frame of the scene's sprite layers: 700 weather sprites stepped and
// drawn into the frame buffer, and 5000 fireworks particles stepped and
// drawn onto the back surface. Each is measured beside its peer, bare keyed
// blits of the same pictures at the same places with no stepping.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "gui/qel_back_surface.h"
#include "sampledata/ui_picture_writers.h"
#include "sampledata/weather_pictures.h"
#include "scene/weather/b_weather.h"
#include "scene/weather/qel_particles.h"

namespace {

struct Layers {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_weather_bench_" + std::to_string(getpid()));
  plat::Surface back{800, 600};
  std::unique_ptr<Tqel_CachePicDB> cache;
  TB_WeatherManager weather;
  TParticleSystem particles;

  Layers() {
    const std::string root = dir.string() + "/";
    std::filesystem::create_directories(dir / "pic");
    sampledata::WriteWeatherArchives(root);
    sampledata::WriteUiPicArchive(root + "pic/menu.mrg", sampledata::FireworksPictures());
    qel_SharePath = root;
    qel_UiPicPoolPixels = 1000000;
    cache = std::make_unique<Tqel_CachePicDB>(root + "pic\\menu.mrg");
    qel_CachePicDB = cache.get();
    qel_BackSurface = &back;
    qel_FrameBuffer.SetSize(kFrameWidth, kFrameHeight);
    qel_NowTime = 1000000;
    weather.SetWeather(kWeatherSnow, 3);
    // 100 rockets burst at once: 4900 sparks and the rockets fill the pool.
    for (int i = 0; i < 100; ++i)
      particles.AddParticle(static_cast<uint16_t>(i % 5 + 1), static_cast<uint16_t>(i % 4 + 1),
                            100 + 6 * i, 700 + i, 0, TParticleSystem::Now() - 100, -250);
    particles.Update();
    qel_NowTime += 260;
    particles.Update();
    qel_NowTime += 300;
    particles.Update();
  }
  ~Layers() {
    qel_CachePicDB = nullptr;
    qel_BackSurface = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Layers& L() {
  static Layers layers;
  return layers;
}

void BM_Weather700(benchmark::State& state) {
  Layers& l = L();
  for (auto _ : state) {
    qel_NowTime += 20;
    l.weather.Draw();
  }
  state.counters["sprites"] = static_cast<double>(l.weather.FElements.size());
}
BENCHMARK(BM_Weather700);

void BM_Weather700_BareBlits(benchmark::State& state) {
  Layers& l = L();
  for (auto _ : state)
    for (const TB_WeatherElement& e : l.weather.FElements) {
      const Tqel_Mem8bit* pic = l.weather.FPictures[e.FSetNo][e.FFrame].get();
      if (pic) qel_FrameBuffer.Draw(e.FX, e.FY, *pic, Keying::On);
    }
}
BENCHMARK(BM_Weather700_BareBlits);

void BM_Particles5000(benchmark::State& state) {
  Layers& l = L();
  for (auto _ : state) {
    l.particles.Update();
    l.particles.Draw(0, -300);
  }
  state.counters["particles"] = l.particles.FCount;
}
BENCHMARK(BM_Particles5000);

void BM_Particles5000_BareBlits(benchmark::State& state) {
  Layers& l = L();
  const int32_t pic = l.cache->IndexOfPic("cfb001");
  std::vector<std::pair<int32_t, int32_t>> points;
  l.particles.ForEach([&](const TParticle& p) {
    points.emplace_back(static_cast<int32_t>(p.FPos[0]) - 6,
                        static_cast<int32_t>(0.5 * p.FPos[1] + 0.866 * p.FPos[2]) - 6 + 300);
  });
  const plat::TRect cell{0, 0, 12, 12};
  for (auto _ : state)
    for (const auto& [x, y] : points) DrawUiPicRect(pic, x, y, cell, true);
  state.counters["particles"] = static_cast<double>(points.size());
}
BENCHMARK(BM_Particles5000_BareBlits);

}  // namespace
