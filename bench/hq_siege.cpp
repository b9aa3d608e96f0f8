// The headquarters ground in a siege: 200 standing objects drawn through
// the drawer (the siege slot, each object's state, the picture cache, the
// nudges and hover tests) beside the same pictures at the same points drawn
// as plain keyed blits.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "features/housing/kpelk_cache_pic.h"
#include "features/housing/pelk_kdraw.h"
#include "foundation/files/resource_paths.h"
#include "graphics/pictures/palette_archives.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "sampledata/hq_pictures_writer.h"
#include "scene/element_scene/element_scene_services.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

// A siege of kind 12 on the ground 9602 (sent as 999902).
class SiegeBattle : public TBattleStateService {
 public:
  uint8_t BattleKind() const override { return 12; }
  int32_t BattleMap() const override { return 999902; }
};

struct SiegeGround {
  std::string dir;
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<TPelk_KDraw> draw;
  SiegeBattle battle;
  int32_t viewX = 0, viewY = 0;
  SiegeGround() {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_hq").string() + "/";
    std::filesystem::create_directories(dir);
    sampledata::WriteHQPictures(dir);
    qel_SharePath = dir;
    mans = std::make_unique<Tqel_ManManager>(40123);
    qel_Mans = mans.get();
    mans->MyRole->SetMap(9602);
    qel_FrameBuffer.SetSize(800, 600);
    draw = std::make_unique<TPelk_KDraw>();
    draw->FW = 6400;
    draw->FH = 2000;
    qel_BattleStateService = &battle;
    TPelk_KBuildingNPC& store = draw->Store();
    store.ClearLayout();
    // Walls, posts and towers on a 20 x 10 block of the floor, a quarter
    // of them damaged or fallen.
    static constexpr int kKinds[] = {98, 99, 100, 101, 102, 103, 104, 1};
    std::mt19937 random(109);
    for (int i = 0; i < 200; ++i) {
      const int kind = kKinds[random() % std::size(kKinds)];
      draw->SelectPiece(kind);
      const int n = draw->AddStoredPiece(40 + i % 20, 55 + i / 20);
      if (n >= 0 && i % 4 == 0) store.SetObjectState(n, static_cast<uint8_t>(i % 8 == 0 ? 2 : 0));
    }
    int32_t mx = 0, my = 0;
    draw->CellToMap(50, 60, mx, my);
    viewX = mx - 400;
    viewY = my - 300;
  }
  ~SiegeGround() {
    qel_BattleStateService = nullptr;
    draw.reset();
    qel_Mans = nullptr;
    mans.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_HQSiegeView(benchmark::State& state) {
  SiegeGround g;
  const int cells = g.draw->ListCount(1);
  for (auto _ : state) {
    for (int i = 0; i < cells; ++i) g.draw->DrawObjectCell(g.viewX, g.viewY, 1, 0, i);
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = cells;
}
BENCHMARK(BM_HQSiegeView);

void BM_HQPlainPictures(benchmark::State& state) {
  SiegeGround g;
  struct Blit {
    const Tqel_Mem8bit* pic;
    int32_t x, y;
  };
  // The pictures each cell shows, at the cell's point, loaded beforehand.
  std::vector<Blit> blits;
  std::vector<std::unique_ptr<Tqel_Mem8bit>> kept;
  for (int i = 0; i < g.draw->ListCount(1); ++i) {
    const TDrawCell& c = g.draw->ListCell(1, i);
    kept.push_back(std::make_unique<Tqel_Mem8bit>());
    const std::string name = TKPelk_CachePic::PictureName(c.Picture);
    if (!LoadPalettePicture("pic\\KComMrg3.Mrg", name, *kept.back()))
      LoadPalettePicture("pic\\KComMrg2.Mrg", name, *kept.back());
    kept.back()->FTransparent = true;
    int32_t mx = 0, my = 0;
    g.draw->CellToMap(c.X, c.Y, mx, my);
    blits.push_back({kept.back().get(), mx - g.viewX - 48, my - g.viewY - kept.back()->FHeight + 16});
  }
  for (auto _ : state) {
    for (const Blit& b : blits) qel_FrameBuffer.Draw(b.x, b.y, *b.pic, Keying::On);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HQPlainPictures);

}  // namespace
