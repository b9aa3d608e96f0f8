// Expanding a 96x128 sprite frame with a dye, at full and three-quarter size,
// then drawing it keyed into the frame buffer, beside a plain keyed blit of
// the same (already expanded) pixels, which is the floor the expansion adds
// its palette and dye lookups to.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/dravmem8bit.h"
#include "graphics/sprites/dye_tables.h"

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

}  // namespace

BENCHMARK_MAIN();
