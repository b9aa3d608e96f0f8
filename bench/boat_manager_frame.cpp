// The boat manager at full slots: 2400 player boats in view, 1000 moves
// from the server applied through the id lookup, then a frame's tick and
// draw list, beside a plain loop over the same records (moves by index
// with the heading toward the course, a step of each, the ones in view
// gathered in depth order) (within 3x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "features/sea/boat_manager.h"
#include "features/sea/morv_boat.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "sampledata/ship_tables_writer.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

constexpr int32_t kViewX = 1000, kViewY = 4000;

struct Sea {
  std::string dir;
  std::unique_ptr<Tqel_ManManager> mans;
  Tqel_MapCtrl view;
  std::vector<TBoatMove> moves;
  Sea() {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_boats").string() + "/";
    std::filesystem::create_directories(dir);
    sampledata::WriteShipTables(dir);
    qel_SharePath = dir;
    mans = std::make_unique<Tqel_ManManager>(7);
    qel_Mans = mans.get();
    qel_MapCtrl = &view;
    view.FViewX = kViewX;
    view.FViewY = kViewY;
    TMorv_BoatManager& m = EnsureBoatManager();
    std::mt19937 random(98);
    for (int i = 0; i < kBoatSlots; ++i)
      m.AddBoat(1000 + i, static_cast<uint8_t>(1 + i % 6), "boat",
                kViewX + static_cast<int32_t>(random() % 800),
                kViewY + static_cast<int32_t>(random() % 600), 100, 100);
    for (int i = 0; i < 1000; ++i) {
      TBoatMove mv;
      mv.Id = 1000 + static_cast<int32_t>(random() % kBoatSlots);
      mv.X = kViewX + static_cast<int32_t>(random() % 800);
      mv.Y = kViewY + static_cast<int32_t>(random() % 600);
      mv.VelocityX = static_cast<int32_t>(random() % 200) - 100;
      mv.VelocityY = static_cast<int32_t>(random() % 200) - 100;
      mv.CourseX = mv.X + mv.VelocityX;
      mv.CourseY = mv.Y + mv.VelocityY;
      mv.Facing = static_cast<uint8_t>(random() % 8);
      moves.push_back(mv);
    }
  }
  ~Sea() {
    FreeBoatManager();
    qel_MapCtrl = nullptr;
    qel_Mans = nullptr;
    mans.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_ThousandMovesTickAndDrawList(benchmark::State& state) {
  Sea sea;
  TMorv_BoatManager& m = *qel_BoatManager;
  for (auto _ : state) {
    for (const TBoatMove& mv : sea.moves) m.MoveBoat(mv);
    qel_NowTime += 20;
    m.Tick();
    sea.view.ClearDrawList();
    m.AddBoatsToDrawList(kViewX, kViewY);
    benchmark::DoNotOptimize(m.FBoatHighWater);
  }
}
BENCHMARK(BM_ThousandMovesTickAndDrawList);

struct PlainBoat {
  int32_t id, x, y, vx, vy, cx, cy;
  uint8_t facing;
  int32_t heading;
};

void BM_PlainLoopOverTheSameRecords(benchmark::State& state) {
  Sea sea;
  std::vector<PlainBoat> boats(kBoatSlots);
  for (int i = 0; i < kBoatSlots; ++i) {
    const TMorv_Boat* b = qel_BoatManager->GetBoat(i);
    boats[static_cast<size_t>(i)] = {b->FId, b->FX, b->FY, 0, 0, b->FX, b->FY, 0, 0};
  }
  std::vector<const PlainBoat*> inView;
  inView.reserve(kBoatSlots);
  for (auto _ : state) {
    for (const TBoatMove& mv : sea.moves) {
      PlainBoat& b = boats[static_cast<size_t>(mv.Id - 1000)];
      // The heading toward the course, as the manager turns a moved boat.
      const double angle = std::atan2(mv.CourseY - mv.Y, mv.CourseX - mv.X);
      b = {mv.Id,
           mv.X,
           mv.Y,
           mv.VelocityX,
           mv.VelocityY,
           mv.CourseX,
           mv.CourseY,
           mv.Facing,
           static_cast<int32_t>(std::lround(angle * 50 / 3.14159265)) & 127};
    }
    inView.clear();
    for (PlainBoat& b : boats) {
      b.x += b.vx / 50;
      b.y += b.vy / 50;
      if (b.x >= kViewX - 200 && b.x < kViewX + 1000 && b.y >= kViewY - 200 && b.y < kViewY + 800)
        inView.push_back(&b);
    }
    // In depth order, as the draw list keeps them.
    std::sort(inView.begin(), inView.end(),
              [](const PlainBoat* a, const PlainBoat* b) { return a->y < b->y; });
    benchmark::DoNotOptimize(inView.data());
  }
}
BENCHMARK(BM_PlainLoopOverTheSameRecords);

}  // namespace
