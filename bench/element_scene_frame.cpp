// The element scene against its limits:
// - a full lit frame of the sample town (cached ground, layer 2, the listed
//   layer-3 elements sorted by depth, the top layers, the light fill and the
//   composition with the tint) beside a memcpy of an 800 x 600 RGB565
//   frame; the goal is 2 ms on one core;
// - loading the town and the inn through LoadScene (goal: under 200 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "foundation/files/resource_paths.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "sampledata/element_scene_writer.h"
#include "sampledata/mrg_writer.h"
#include "scene/element_scene/lorn_scene.h"
#include "scene/scene_light.h"

namespace {

// The sample scenes written once into a scratch folder.
struct Data {
  std::string dir;
  Data() {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_element_scene").string() + "/";
    std::filesystem::create_directories(dir + "pic");
    std::filesystem::create_directories(dir + "dat");
    sampledata::WriteElementScenes(dir);
    sampledata::WriteMrg(dir + "pic/SceneBG.mrg", sampledata::ElementSceneGroundEntries());
    qel_SharePath = dir;
  }
  ~Data() { std::filesystem::remove_all(dir); }
};

Data& Shared() {
  static Data data;
  qel_SharePath = data.dir;
  return data;
}

// The camera over the market square: the most elements in view.
constexpr int32_t kCamX = 400, kCamY = 310;

// Elements of every layer whose picture reaches into the view.
int32_t ElementsInView(TLorn_SceneHandle& scene) {
  int32_t n = 0;
  for (int32_t layer = 2; layer <= 5; ++layer)
    for (int32_t i = 0; i < scene.LayerCount(layer); ++i) {
      const TElmHandle& e = *scene.Element(layer, i);
      n += e.FX < kCamX + kFrameWidth && e.FX + e.FFrameWidth > kCamX &&
           e.FY < kCamY + kFrameHeight && e.FY + e.FFrameHeight > kCamY;
    }
  return n;
}

// What the scene's pictures hold after the frames: the expanded pixels and
// the runs their keyed draws encoded, in kB.
void CountPictureMemory(TLorn_SceneHandle& scene, benchmark::State& state) {
  size_t pixels = 0, runs = 0;
  for (int32_t layer = 2; layer <= 5; ++layer)
    for (int32_t i = 0; i < scene.LayerCount(layer); ++i) {
      const TElmHandle& e = *scene.Element(layer, i);
      if (e.FPicture->FPixels)
        pixels += static_cast<size_t>(e.FPicture->FPitch) * e.FPicture->FHeight;
      runs += e.RunsBytes();
    }
  state.counters["pixels_kB"] = static_cast<double>(pixels) / 1024;
  state.counters["runs_kB"] = static_cast<double>(runs) / 1024;
}

// One frame as the map view and the stage draw make it; returns the number
// of elements drawn.
int32_t TownFrame(TLorn_SceneHandle& scene, TPTarray& list, std::vector<uint16_t>& back) {
  FillRows565(qel_FrameBuffer.FPixels, 0, kFrameHeight);
  FillSceneLightMap(48, LightFill::Ambient);
  int32_t count = 0;
  scene.DrawGround(kCamX, kCamY, count, list);
  std::stable_sort(list.begin(), list.begin() + count,
                   [](const TPTEntry& a, const TPTEntry& b) { return a.Depth < b.Depth; });
  for (int32_t i = 0; i < count; ++i)
    scene.DrawElement(kCamX, kCamY, list[static_cast<size_t>(i)].Index, 0, 0);
  scene.DrawTopLayers(kCamX, kCamY);
  ComposeLight565(qel_FrameBuffer.FPixels, back.data(), qel_LightMap.FPixels, 0x0841, kFrameHeight,
                  kFrameWidth * 2);
  return count + scene.LayerCount(2) + scene.LayerCount(4) + scene.LayerCount(5);
}

void BM_TownFrame(benchmark::State& state) {
  Shared();
  auto scene = std::make_unique<TLorn_SceneHandle>();
  scene->LoadScene("3300");
  TPTarray list;
  std::vector<uint16_t> back(static_cast<size_t>(kFrameWidth) * kFrameHeight);
  int32_t elements = TownFrame(*scene, list, back);  // the ground's tiles decoded once
  for (auto _ : state) {
    elements = TownFrame(*scene, list, back);
    benchmark::DoNotOptimize(back.data());
  }
  state.counters["listed_and_layers"] = elements;
  state.counters["in_view"] = ElementsInView(*scene);
  CountPictureMemory(*scene, state);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

void BM_TownMemcpyFrame(benchmark::State& state) {
  std::vector<uint16_t> from(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0x1234),
      to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    benchmark::DoNotOptimize(to.data());
  }
}
BENCHMARK(BM_TownMemcpyFrame)->Unit(benchmark::kMicrosecond);

// Each iteration loads another scene than the last, so both are read whole.
void BM_LoadScene(benchmark::State& state) {
  Shared();
  auto scene = std::make_unique<TLorn_SceneHandle>();
  bool town = false;
  for (auto _ : state) {
    town = !town;
    scene->LoadScene(town ? "3300" : "3309");
  }
  state.counters["entries"] = static_cast<double>(scene->EntriesRead());
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

}  // namespace
