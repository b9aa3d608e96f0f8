// The land map's lot overlays against a frame: the labels of the sold
// lots, the signs and the hovered door's owner and address, with all 23
// lots of a village sold (half of them empty, every one signed) and the
// view over the village's middle, beside a copy of an 800 x 600 RGB565
// frame, the least a map frame does. Goal: the overlays add under 0.2 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_fonts.h"
#include "features/housing/quov_home_handle.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "platform/codepage.h"
#include "platform/surface.h"

namespace {

struct Setup {
  Setup() {
    LoadSampleFontsForBench("land_overlay");
    SetGlyphCacheClass(2);
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    std::vector<PlotRecord> lots;
    for (uint8_t n = 1; n <= 23; ++n) {
      PlotRecord e;
      e.OwnerId = 90000 + n;
      e.LotNo = n;
      e.Style = n % 2 ? 0 : (n <= 18 ? 3 : 9);
      e.Sign = plat::Utf8ToGbk("武器店");
      lots.push_back(e);
    }
    home.SetLots(21000, lots);
    home.FHoverActive = 1;
    home.FHoverMap = static_cast<int16_t>(HouseMapOfLot(21000, 5));
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
  Tquov_homeHandle home;
};

Setup& S() {
  static Setup s;
  return s;
}

constexpr int32_t kViewX = 1700, kViewY = 400;

void BM_LandOverlays(benchmark::State& state) {
  Setup& s = S();
  for (auto _ : state) {
    s.home.DrawSoldLabels(kViewX, kViewY);
    s.home.DrawSigns(kViewX, kViewY);
    s.home.DrawHoverLabel(kViewX, kViewY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LandOverlays)->Unit(benchmark::kMicrosecond);

void BM_FrameCopy(benchmark::State& state) {
  std::vector<uint16_t> from(800 * 600, 0x1234), to(800 * 600);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
