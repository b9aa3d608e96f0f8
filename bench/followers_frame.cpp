// A crowd with followers: one message 6 steps 100 men, each leading an
// escort cart, a hired guard and a master, so that every step sends three
// followers to their places and each place is a free-spot search (300 a
// message); then one frame of the men's ticks, followers included. Beside
// them the floor of the same work done bare: a walk-formula step for each
// of the 400 figures.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_field.h"
#include "app/stage_ctrl.h"
#include "foundation/util/frame_clock.h"
#include "platform/le_bytes.h"
#include "world/lists/player_list.h"
#include "world/man/followers.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/path/find_path.h"
#include "world/world_services.h"

namespace {

constexpr int kMen = 100;
constexpr int kFollowersEach = 3;
constexpr uint32_t kFrameMs = 20;
constexpr int32_t kFirstId = 5000;

class FieldScene : public TSceneService {
 public:
  uint16_t CurrentMap() const override { return 2000; }
};

struct Crowd {
  std::unique_ptr<Tqel_PlayerManager> players = std::make_unique<Tqel_PlayerManager>();
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<Tqel_MapCtrl> view = std::make_unique<Tqel_MapCtrl>();
  std::unique_ptr<Tqel_StageCtrl> stage;
  BenchFieldDrawer drawer;
  FieldScene scene;
  // Two bodies of message 6: out by a leg, and back.
  std::string out, back;

  Crowd() {
    qel_NowTime = 100000;
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(1);
    qel_Mans = mans.get();
    qel_MapCtrl = view.get();
    view->SetMapSize(4000, 4000);
    view->FViewX = 1600;
    view->FViewY = 1200;
    qel_MapDrawer = &drawer;
    qel_SceneService = &scene;
    CreatePathFinders();
    stage = std::make_unique<Tqel_StageCtrl>();
    std::mt19937 random(52);
    for (int i = 0; i < kMen; ++i) {
      Tqel_Man& m = *mans->GetMan(mans->AddMan(kFirstId + i));
      m.NowMap = 2000;
      const int32_t x = 1600 + static_cast<int32_t>(random() % 400) * 2;
      const int32_t y = 1200 + static_cast<int32_t>(random() % 300) * 2;
      m.SetX(x);
      m.SetY(y);
      m.FTargetX = x;
      m.FTargetY = y;
      m.AttachCar(47037);
      m.AttachNamedCar(43001, "guard");
      m.AttachThirdCar(44001);
      const int32_t tx = x + 64, ty = y + 32;
      out += Step(kFirstId + i, x, y, tx, ty);
      back += Step(kFirstId + i, tx, ty, x, y);
    }
  }
  ~Crowd() {
    stage.reset();
    FreePathFinders();
    qel_SceneService = nullptr;
    qel_MapDrawer = nullptr;
    qel_MapCtrl = nullptr;
    qel_Mans = nullptr;
    mans.reset();
    qel_Players = nullptr;
  }
  static std::string Step(int32_t id, int32_t x, int32_t y, int32_t tx, int32_t ty) {
    std::string s;
    lebytes::PutI32(s, id);
    for (int32_t v : {x, y, tx, ty}) lebytes::PutU16(s, static_cast<uint16_t>(v));
    return s;
  }
};

void BM_Message6HundredMenThreeFollowersEach(benchmark::State& state) {
  Crowd crowd;
  bool outward = true;
  for (auto _ : state) {
    crowd.stage->DispatchMessage(6, outward ? crowd.out : crowd.back);
    outward = !outward;
  }
  state.SetItemsProcessed(state.iterations() * kMen * kFollowersEach);
}
BENCHMARK(BM_Message6HundredMenThreeFollowersEach)->Unit(benchmark::kMillisecond);

void BM_TicksOfHundredMenAndTheirFollowers(benchmark::State& state) {
  Crowd crowd;
  crowd.stage->DispatchMessage(6, crowd.out);
  const uint32_t start = qel_NowTime;
  bool outward = false;
  for (auto _ : state) {
    qel_NowTime += kFrameMs;
    crowd.mans->Tick();
    // A leg of 72 px takes the men about 550 ms: before they arrive they
    // turn back, so that every tick is a walking one.
    if (qel_NowTime - start > 500) {
      state.PauseTiming();
      crowd.stage->DispatchMessage(6, outward ? crowd.out : crowd.back);
      outward = !outward;
      qel_NowTime = start;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations() * kMen * (1 + kFollowersEach));
}
BENCHMARK(BM_TicksOfHundredMenAndTheirFollowers)->Unit(benchmark::kMicrosecond);

// The floor: one walk-formula step for each of the 400 figures.
void BM_BareWalkStepsOfTheSameFigures(benchmark::State& state) {
  struct Figure {
    int32_t x0, y0, tx, ty, x, y;
  };
  std::vector<Figure> figures;
  std::mt19937 random(53);
  for (int i = 0; i < kMen * (1 + kFollowersEach); ++i) {
    const int32_t x = 1600 + static_cast<int32_t>(random() % 800);
    const int32_t y = 1200 + static_cast<int32_t>(random() % 600);
    figures.push_back({x, y, x + 64, y + 32, x, y});
  }
  uint32_t elapsed = 0;
  for (auto _ : state) {
    elapsed = (elapsed + kFrameMs) % 1000;
    for (Figure& f : figures) {
      WalkSegmentPoint(f.x0, f.y0, f.tx, f.ty, 260, static_cast<int32_t>(elapsed), f.x, f.y);
    }
    benchmark::DoNotOptimize(figures.data());
  }
  state.SetItemsProcessed(state.iterations() * kMen * (1 + kFollowersEach));
}
BENCHMARK(BM_BareWalkStepsOfTheSameFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
