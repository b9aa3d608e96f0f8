// The character status window's own paint (background, portrait, the
// creature's path step, body and creature, the knowledge text) beside the
// blits of the same pictures at the same places alone: the window's own
// cost is the difference (goal: within 1.5x). Shown beside them: the whole
// window with the labels of its attribute page. And a million steps of the
// creature's random path with the allocations counted (goal: none).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_fonts.h"
#include "counting_new.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "gui/qel_back_surface.h"
#include "gui/text/qel_chinese.h"
#include "gui/qel_menu_handler.h"
#include "platform/surface.h"
#include "sampledata/ui_picture_writers.h"
#include "windows/hud/info_form.h"
#include "windows/hud/random_path.h"
#include "world/man/man_manager.h"
#include "world/role/role.h"

namespace {

struct StatusSetup {
  StatusSetup() {
    LoadSampleFontsForBench("status");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    char name[] = "/tmp/qel_status_bench_XXXXXX";
    const std::string dir = std::string(mkdtemp(name)) + "/";
    std::filesystem::create_directories(dir + "pic");
    sampledata::WriteUiPicArchive(dir + "pic/menu.mrg", sampledata::HudPictures());
    qel_SharePath = dir;
    cache = std::make_unique<Tqel_CachePicDB>(dir + "pic/menu.mrg");
    qel_CachePicDB = cache.get();
    std::filesystem::remove_all(dir);
    qel_BackSurface = &back;
    qel_NowTime = 100000;
    role.FSex = 1;
    role.FKnowledgePoints = 1234;
    role.FStatus[16] = 3;  // poisoned: the poisoned body and creature
    qel_Role1 = &role;
    mans = std::make_unique<Tqel_ManManager>(5);
    qel_Mans = mans.get();
    menu = std::make_unique<Tqel_MenuHandler>();
    qel_MenuHandler = menu.get();
    form = std::make_unique<Tqel_InfoForm>();
    form->SetVisible(true);
    form->Refresh();
  }
  std::unique_ptr<Tqel_Chinese> renderer;
  std::unique_ptr<Tqel_CachePicDB> cache;
  plat::Surface back{800, 600};
  Tqel_Role role;
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<Tqel_MenuHandler> menu;
  std::unique_ptr<Tqel_InfoForm> form;
};

StatusSetup& S() {
  static StatusSetup s;
  return s;
}

void BM_StatusWindowPaint(benchmark::State& state) {
  StatusSetup& s = S();
  for (auto _ : state) {
    qel_NowTime += 20;
    s.form->Paint();
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_StatusWindowPaint);

// The background, the poisoned body and a creature frame where the window
// draws them.
void BM_StatusPictureBlits(benchmark::State& state) {
  StatusSetup& s = S();
  const int32_t back = s.cache->IndexOfPic("inf007");
  const int32_t body = s.cache->IndexOfPic("inf001");
  const int32_t creature = s.cache->IndexOfPic("inf004");
  for (auto _ : state) {
    DrawUiPic(back, 150, 30, true);
    DrawUiPic(body, 150 + 86, 30 + 239, true);
    DrawUiPicRect(creature, 150 + 80 + 43, 30 + 233 + 33, plat::Rect(0, 0, 12, 12), true);
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_StatusPictureBlits);

// The whole window on its attribute page: the paint and the page's labels.
void BM_StatusWindowWithAttributePage(benchmark::State& state) {
  StatusSetup& s = S();
  s.form->FPage = 1;
  s.form->ShowPage();
  for (auto _ : state) {
    qel_NowTime += 20;
    s.form->PaintAndHitTest(*s.menu);
    benchmark::DoNotOptimize(s.back.Pixels());
  }
}
BENCHMARK(BM_StatusWindowWithAttributePage);

void BM_RandomPathMillionSteps(benchmark::State& state) {
  Tqel_RandomPath path;
  path.FSpeed = 0.004f;
  path.Start();
  int64_t allocations = 0;
  for (auto _ : state) {
    const int64_t before = g_allocations.load();
    for (int i = 0; i < 1000000; ++i) {
      qel_NowTime += 20;
      path.Step();
    }
    allocations += g_allocations.load() - before;
    benchmark::DoNotOptimize(path.FX);
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_RandomPathMillionSteps)->Unit(benchmark::kMillisecond);

}  // namespace
