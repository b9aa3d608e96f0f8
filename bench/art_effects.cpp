// The art effects of a busy battle frame: 30 effects of the sample data
// (ten arts, three units each) drawn additively into the 800 x 600 frame
// buffer, each at its own anchor and target, as the battle view does every
// frame. Beside it: the battle view's frame without effects on a 30 x 30
// field with 30 units, the peer the effects are added to.
// Goal: the effects within the time of the frame they are drawn over.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle_bench_field.h"
#include "features/growth/kf_manager.h"
#include "foundation/files/f_ini_unit.h"
#include "foundation/files/resource_paths.h"
#include "graphics/archive/kongfu_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/clock.h"
#include "sampledata/kf_effects_writer.h"

namespace {

constexpr int kEffects = 30;
uint32_t g_now = 1000;

struct EffectsReady {
  std::vector<int32_t> handles;
  EffectsReady() {
    const std::string dir =
        (std::filesystem::temp_directory_path() / "qel_bench_art_effects").string() + "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    sampledata::WriteKongFuEffects(dir);
    qel_SharePath = dir;
    plat::SetTickSource([] { return g_now; });
    Test_KongFuFSPLV = -1;
    KFManager().Create();
    qel_FrameBuffer.SetSize(800, 600);
    for (int i = 0; i < kEffects; ++i) {
      int32_t layer = 0;
      handles.push_back(KFManager().PlayEffect((1900 + i % 10) * 100 + 1 + i % 5, layer, i, 0));
    }
  }
};

void BM_ThirtyArtEffectsAFrame(benchmark::State& state) {
  static EffectsReady ready;
  for (auto _ : state) {
    g_now += 20;
    for (int i = 0; i < kEffects; ++i) {
      const int32_t x = 100 + (i % 6) * 110, y = 150 + (i / 6) * 80;
      KFManager().DrawEffect(ready.handles[static_cast<size_t>(i)], x, y, 700 - x / 2, y + 40);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ThirtyArtEffectsAFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleFrameWithoutEffects(benchmark::State& state) {
  static bool ready = false;
  if (!ready) {
    TZarn_Fight& f = EnterBenchBattle(30, 3000, 1000, [](int, int) { return uint8_t{1}; });
    f.ResetForEntry(1);
    f.ComputeCellPositions();
    for (int i = 0; i < kEffects; ++i) {
      Human& u = i < 15 ? f.FSide1Units[i] : f.FSide2Units[i - 15];
      u.Active = u.Placed = 1;
      u.Side = static_cast<uint8_t>(i < 15 ? 1 : 2);
      u.ID = 100 + i;
      u.Life = u.MaxLife = 100;
      f.PlaceUnitOnCell(u, 5 + i % 15, 5 + (i / 15) * 10, false);
    }
    f.FSide1Count = f.FSide2Count = 15;
    Zarn().FFieldLoaded = true;
    qel_FrameBuffer.SetSize(800, 600);
    ready = true;
  }
  for (auto _ : state) {
    g_now += 20;
    Zarn().DrawView(qel_FrameBuffer);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BattleFrameWithoutEffects)->Unit(benchmark::kMicrosecond);

// The limit of a frame of effects: the 800 x 600 frame's pixels copied
// once.
void BM_ArtEffectsFrameCopyLimit(benchmark::State& state) {
  std::vector<uint16_t> a(800 * 600, 1), b(800 * 600);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_ArtEffectsFrameCopyLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
