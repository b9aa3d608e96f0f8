// The full-screen world map, open over a town with ten party members: one
// frame of the window (its two page pictures, 76 place names, the
// headquarters icons, the blinking markers and the arrows) beside the blits
// of its page pictures alone (goal: within 1.5x, and under 2 ms). And the
// marker lookup of every map number, 0 to 65535, for the three markers,
// beside the same answers read from a flat table of 65536 precomputed
// points (shown only: the window looks up at most twelve a frame).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "bench_ui_pictures.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "scene/scene_ctrl.h"
#include "windows/map/world_map_form.h"
#include "windows/map/world_map_places.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

constexpr uint16_t kTown = 3300;  // page (0, 1): "Map031" above, "Map028" below

struct MapSetup {
  MapSetup() {
    LoadSampleFontsForBench("world_map");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    std::vector<sampledata::UiPicture> pictures = sampledata::MapWindowPictures();
    for (auto& p : sampledata::HudPictures()) pictures.push_back(std::move(p));
    cache = LoadUiPicturesForBench("world_map", pictures);
    qel_BackSurface = &back;
    qel_NowTime = 100000;
    menu = std::make_unique<Tqel_MenuHandler>();
    qel_MenuHandler = menu.get();
    scene = std::make_unique<Tqel_SceneCtrl>();
    scene->FSceneKind = kSceneKindElement;
    qel_SceneCtrl = scene.get();
    mans = std::make_unique<Tqel_ManManager>(5);
    mans->MyRole->NowMap = kTown;
    qel_Mans = mans.get();
    form = std::make_unique<TPelk_MapForm>();
    menu->AddWindow(form.get());
    form->SetVisible(true);
    // Ten members: on ground maps, in towns and in a cave.
    const PartyPlace party[] = {{3000, 0, 4800},   {1000, 1000, 2000}, {1300, 200, 300},
                                {9125, 0, 0},      {3300, 10, 10},     {4000, 500, 500},
                                {6000, 3000, 100}, {1200, 0, 0},       {3700, 0, 0},
                                {4900, 0, 0}};
    form->SetPartyPlaces(party, 10);
    menu->SetMousePos(400, 300);
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  std::unique_ptr<Tqel_CachePicDB> cache;
  plat::Surface back{800, 600};
  std::unique_ptr<Tqel_MenuHandler> menu;
  std::unique_ptr<Tqel_SceneCtrl> scene;
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<TPelk_MapForm> form;
};

MapSetup& S() {
  static MapSetup s;
  return s;
}

// Two iterations are one frame with the markers and one without.
void BM_WorldMapOpenFrame(benchmark::State& state) {
  MapSetup& s = S();
  for (auto _ : state) {
    qel_NowTime += 20;
    s.form->PaintAndHitTest(*s.menu);
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_WorldMapOpenFrame);

// The same page's two pictures, opaque, where the window draws them.
void BM_WorldMapPageBlitsAlone(benchmark::State& state) {
  MapSetup& s = S();
  const int32_t upper = s.cache->IndexOfPic("Map031");
  const int32_t lower = s.cache->IndexOfPic("Map028");
  for (auto _ : state) {
    DrawUiPic(upper, 0, -300, false);
    DrawUiPic(lower, 0, 300, false);
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_WorldMapPageBlitsAlone);

int64_t Fold(std::optional<TMapPoint> p) {
  return p ? p->X * 7 + p->Y : -1;
}

// Every map number through the place tables, for the own marker in an
// element scene, a party member and a person found.
void BM_MarkerLookupAllMaps(benchmark::State& state) {
  for (auto _ : state) {
    int64_t sum = 0;
    for (uint32_t map = 0; map <= 0xFFFF; ++map) {
      const auto m = static_cast<uint16_t>(map);
      sum += Fold(OwnMarkerScreenPoint(kSceneKindElement, m, 100, 100, 0, 300));
      sum += Fold(PartyMarkerScreenPoint(m, 100, 100, 0, 300));
      sum += Fold(FoundMarkerScreenPoint(m, 100, 100, 0, 300));
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["maps"] = 65536;
}
BENCHMARK(BM_MarkerLookupAllMaps)->Unit(benchmark::kMicrosecond);

// The same answers precomputed into one flat table a marker.
void BM_FlatTableOfAllMaps(benchmark::State& state) {
  static const auto table = [] {
    auto t = std::make_unique<std::array<std::array<int64_t, 3>, 65536>>();
    for (uint32_t map = 0; map <= 0xFFFF; ++map) {
      const auto m = static_cast<uint16_t>(map);
      (*t)[map] = {Fold(OwnMarkerScreenPoint(kSceneKindElement, m, 100, 100, 0, 300)),
                   Fold(PartyMarkerScreenPoint(m, 100, 100, 0, 300)),
                   Fold(FoundMarkerScreenPoint(m, 100, 100, 0, 300))};
    }
    return t;
  }();
  for (auto _ : state) {
    int64_t sum = 0;
    for (uint32_t map = 0; map <= 0xFFFF; ++map) {
      benchmark::DoNotOptimize(map);
      const auto& row = (*table)[map];
      sum += row[0] + row[1] + row[2];
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_FlatTableOfAllMaps)->Unit(benchmark::kMicrosecond);

}  // namespace
