// A burst of 1999 flying items (the most the manager holds) stepped once
// and put into the map's draw list, as a frame of the map view does,
// beside its peer: sorting 1999 (y, x) keys with the standard sort plus a
// bare loop of the flights' trigonometry (a cosine, a sine and a cosine a
// flight, and the arc's cosine) in the same long double. Goal: within 2x
// of the peer and under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/frame_clock.h"
#include "world/map_view/gush_items.h"
#include "world/map_view/map_ctrl.h"

namespace {

constexpr int kItems = THobb_GushItemMrg::kMaxItems;
constexpr int32_t kBurstX = 400, kBurstY = 300;

void Put16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// The burst: every item lands within the view around the burst point.
std::string BurstBody() {
  std::string body(1, '\0');
  Put16(body, kBurstX);
  Put16(body, kBurstY);
  std::mt19937 rng(211);
  for (int k = 0; k < kItems; ++k) {
    Put16(body, static_cast<uint16_t>(30000 + rng() % 500));
    Put16(body, 0);
    body.push_back(1);
    Put16(body, static_cast<uint16_t>(20 + rng() % 760));
    Put16(body, static_cast<uint16_t>(20 + rng() % 520));
  }
  return body;
}

struct Scene {
  Tqel_MapCtrl view;
  THobb_GushItemMrg flights;
  std::string body = BurstBody();
  std::mt19937 rng{169};

  Scene() {
    qel_NowTime = 100000;
    qel_MapCtrl = &view;
    view.SetMapSize(4000, 4000);
    flights.Random = [this](uint32_t n) { return n ? static_cast<uint32_t>(rng() % n) : 0u; };
    flights.Burst(body);
  }
  ~Scene() { qel_MapCtrl = nullptr; }
};

void BM_GushStepAndDrawList(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    qel_NowTime += 50;
    if (scene.flights.Step()) {
      // All landed: a new burst, off the clock (its slot search is the
      // message handler's cost, not the frame's).
      state.PauseTiming();
      scene.flights.ClearAll();
      scene.flights.Burst(scene.body);
      state.ResumeTiming();
    }
    scene.view.ClearDrawList();
    scene.flights.FillDrawList(0, 0);
    benchmark::DoNotOptimize(scene.view.FDrawCount);
  }
}
BENCHMARK(BM_GushStepAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_SortKeysAndTrig(benchmark::State& state) {
  std::mt19937 rng(8);
  std::vector<std::pair<int32_t, int32_t>> keys(kItems);
  std::vector<long double> angles(kItems);
  for (int k = 0; k < kItems; ++k) angles[static_cast<size_t>(k)] = (rng() % 6283) / 1000.0L;
  long double d = 1;
  for (auto _ : state) {
    for (auto& key : keys)
      key = {static_cast<int32_t>(rng() % 600), static_cast<int32_t>(rng() % 800)};
    std::sort(keys.begin(), keys.end());
    long double sum = 0;
    for (long double a : angles)
      sum += std::cos(a) * d + std::sin(a + 1) * d + std::cos(a * 0.5L) + std::cos(a / 8);
    d += 1;
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(keys.data());
  }
}
BENCHMARK(BM_SortKeysAndTrig)->Unit(benchmark::kMicrosecond);

}  // namespace
