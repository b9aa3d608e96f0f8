// 100 coaches driving on the sample town's road (map 2000): 50 of line 1
// and 50 of line 2, listed standing at the town stop and sent off one after
// another by the server's messages (185 sub-codes 1 and 3), so that they
// string out along the road both ways. One frame: every vehicle's step
// along its leg (the manager's tick), then the map view's frame, which
// lists the vehicles in view and draws them from the sample sprites. The
// figure is reported; beside it, the floor of bare keyed blits of the same
// coach picture at the points of the vehicles drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "net/net_common.h"
#include "platform/le_bytes.h"
#include "sampledata/cart_files_writer.h"
#include "sampledata/sprite_writers.h"
#include "world/map_view/map_ctrl.h"
#include "world/vehicles/carts.h"
#include "world/world_services.h"
#include "bench_runs.h"

namespace {

constexpr int kPerLine = 50;
constexpr int kCoaches = 2 * kPerLine;
constexpr uint32_t kFrameMs = 20;
// The frames of one run; then the coaches are put back at the stop and sent
// off again (outside the timing), while most of them are still in view.
constexpr int kRunFrames = 60;
// Where each line stands at the stop (cart_files_writer.h): stop 8 of line 1
// and stop 3 of line 2.
constexpr uint8_t kStopPosition[2] = {15, 5};
constexpr uint16_t kClear = 0;

class TownScene : public TSceneService {
 public:
  uint16_t CurrentMap() const override { return sampledata::kCoachMap; }
  uint8_t SceneKind() const override { return 0; }
};

void Message185(TMorv_CartManager& carts, const std::string& body) {
  TNetMsgReader reader(body);
  carts.HandleMessage(reader);
}

int32_t CartId(int i) {
  return (i % 2 == 0 ? 100 : 200) + 1 + i / 2;
}

struct Road {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_coaches_bench_" + std::to_string(getpid()));
  std::unique_ptr<Tmainrole> role;
  TownScene scene;
  Tqel_MapCtrl view;
  std::unique_ptr<TMorv_CartManager> carts;
  uint32_t start = 100000;

  Road() {
    const std::string root = dir.string() + "/";
    qel_SharePath = root;
    std::filesystem::create_directories(dir);
    sampledata::WriteSpriteFiles(root);
    sampledata::WriteCartFiles(root);
    role = std::make_unique<Tmainrole>();
    role->SetBudgetsForMemoryClass(3);
    qel_MainRole = role.get();
    qel_SceneService = &scene;
    qel_FrameBuffer.SetSize(kFrameWidth, kFrameHeight);
    qel_MapCtrl = &view;
    view.SetMapSize(80 * 48, 4000);
    carts = std::make_unique<TMorv_CartManager>();
    qel_CartManager = carts.get();
    // The view on the stop, where the two lines leave in opposite ways.
    const sampledata::CoachPoint stop = sampledata::CoachStandPoint(1);
    view.FViewX = stop.X - 300;
    view.FViewY = stop.Y - 400;
    SendOff();
  }
  ~Road() {
    qel_CartManager = nullptr;
    carts.reset();
    qel_MapCtrl = nullptr;
    qel_SceneService = nullptr;
    qel_MainRole = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Every coach listed at the stop, then one of each line sent off each
  // frame, so that they leave a frame's drive apart.
  void SendOff() {
    carts->Clear();
    qel_NowTime = start;
    for (int i = 0; i < kCoaches; ++i) {
      std::string list(1, '\1');
      lebytes::PutU16(list, static_cast<uint16_t>(CartId(i)));
      lebytes::PutU8(list, kStopPosition[i % 2]);
      lebytes::PutU8(list, 0);
      Message185(*carts, list);
    }
    for (int i = 0; i < kCoaches; ++i) {
      std::string depart(1, '\3');
      lebytes::PutU16(depart, static_cast<uint16_t>(CartId(i)));
      lebytes::PutU8(depart, sampledata::kCoachStation);
      Message185(*carts, depart);
      if (i % 2 == 1) {
        qel_NowTime += kFrameMs;
        carts->Tick();
      }
    }
  }
  void Frame() {
    qel_NowTime += kFrameMs;
    carts->Tick();
    view.DrawWorld();
  }
  int Moving() const {
    int n = 0;
    for (int i = 0; i < carts->FHighCount; ++i) n += carts->GetCart(i)->FMoving == 1;
    return n;
  }
};

Road& R() {
  static Road r;
  return r;
}

void BM_HundredCoachesMoving(benchmark::State& state) {
  Road& r = R();
  int frame = 0, leastMoving = kCoaches, mostDrawn = 0;
  for (auto _ : state) {
    r.Frame();
    if (++frame == kRunFrames) {
      state.PauseTiming();
      leastMoving = std::min(leastMoving, r.Moving());
      mostDrawn = std::max(mostDrawn, r.view.FDrawCount);
      r.SendOff();
      frame = 0;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
    benchmark::ClobberMemory();
  }
  if (r.carts->FCount != kCoaches) state.SkipWithError("not every coach was placed");
  state.SetLabel("still moving at a run's end: " + std::to_string(leastMoving) +
                 "; drawn at most: " + std::to_string(mostDrawn));
  state.SetItemsProcessed(state.iterations() * kCoaches);
}
BENCHMARK(BM_HundredCoachesMoving)->Unit(benchmark::kMicrosecond);

// One coach as its frame draws it on a clear frame buffer, cut to its box,
// blitted keyed at the points of the coaches the view drew.
void BM_BareKeyedBlitsOfTheSameCoaches(benchmark::State& state) {
  Road& r = R();
  r.SendOff();
  for (int f = 0; f < kRunFrames / 2; ++f) r.Frame();
  TMorv_Cart& first = *r.carts->GetCart(0);
  std::fill_n(qel_FrameBuffer.FPixels, kFrameWidth * kFrameHeight, kClear);
  first.Draw(first.FX - 400, first.FY - 300);
  int x0 = kFrameWidth, y0 = kFrameHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x)
      if (qel_FrameBuffer.FPixels[y * kFrameWidth + x] != kClear) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    state.SkipWithError("a coach draws nothing: sprites missing");
    return;
  }
  Tqel_PlainPic coach(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y)
    std::copy_n(qel_FrameBuffer.FPixels + y * kFrameWidth + x0, coach.FWidth,
                coach.FPixels + (y - y0) * coach.FWidth);
  coach.SetTransparent(true);
  coach.SetKeyColor(kClear);
  std::vector<std::pair<int32_t, int32_t>> at;
  for (int i = 0; i < r.carts->FHighCount; ++i) {
    const TMorv_Cart& c = *r.carts->GetCart(i);
    const int32_t x = c.FX - r.view.FViewX + x0 - 400, y = c.FY - r.view.FViewY + y0 - 300;
    if (x > -coach.FWidth && y > -coach.FHeight && x < kFrameWidth && y < kFrameHeight)
      at.emplace_back(x, y);
  }
  const benchruns::RunsPicture coachRuns(coach);
  for (auto _ : state) {
    for (const auto& [x, y] : at) coachRuns.Draw(qel_FrameBuffer, x, y);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(at.size()) + " coaches in view");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(at.size()));
}
BENCHMARK(BM_BareKeyedBlitsOfTheSameCoaches)->Unit(benchmark::kMicrosecond);

}  // namespace
