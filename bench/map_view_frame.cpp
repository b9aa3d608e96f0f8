// One frame of the map view with 200 men in random depth order, each with a
// follower and a pet: the draw list filled and drawn through DrawWorld,
// DrawOverlays and DrawFightMarks, beside the floor of bare keyed blits of
// the same figure layers; the same frame with figures that draw nothing
// shows what the list and its dispatch cost. Then 2000 AddDrawItem in random
// y order beside std::sort of the same entries.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/item_files.h"
#include "sampledata/sprite_writers.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"

namespace {

constexpr int kMen = 200;
// A bare figure is drawn in three keyed layers: shadow, body, default look.
constexpr int kLayersPerMan = 3;

struct Town {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_map_view_bench_" + std::to_string(getpid()));
  std::unique_ptr<Tmainrole> role;
  std::unique_ptr<Tqel_PlayerManager> players = std::make_unique<Tqel_PlayerManager>();
  std::unique_ptr<Tqel_ManManager> mans;
  Tqel_MapCtrl view;

  Town() {
    const std::string root = dir.string() + "/";
    qel_SharePath = root;
    std::filesystem::create_directories(dir / "Dat");
    sampledata::WriteItemFiles(root);
    sampledata::WriteSpriteFiles(root);
    LoadItemTable();
    BuildItemCodeIndex();
    role = std::make_unique<Tmainrole>();
    role->SetBudgetsForMemoryClass(3);
    qel_FrameBuffer.SetSize(kFrameWidth, kFrameHeight);
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(1);
    qel_Mans = mans.get();
    qel_MapCtrl = &view;
    view.SetMapSize(4000, 4000);
    std::mt19937 random(7);
    for (int i = 0; i < kMen; ++i) {
      Tqel_Man* m = i == 0 ? mans->MyRole : mans->GetMan(mans->AddMan(100 + i));
      m->NowMap = 2000;
      m->FX = 20 + static_cast<int32_t>(random() % 760);
      m->FY = 60 + static_cast<int32_t>(random() % 540);
      m->FDir = static_cast<uint8_t>(i % 8);
      m->SetFigureKind(1);
      m->AttachCar(47040);
      m->FEscort->FX = m->FX - 20;
      m->FEscort->FY = m->FY - 10;
      m->AttachPet(52003, "");
      m->FPet->FX = m->FX + 15;
      m->FPet->FY = m->FY + 5;
    }
  }
  ~Town() {
    qel_MapCtrl = nullptr;
    qel_Mans = nullptr;
    qel_MainRole = nullptr;
    mans.reset();
    qel_Players = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Town& T() {
  static Town t;
  return t;
}

void Frame(Town& t) {
  t.view.DrawWorld();
  t.view.DrawOverlays();
  t.view.DrawFightMarks();
}

void BM_MapViewFrame(benchmark::State& state) {
  Town& t = T();
  qel_MainRole = t.role.get();
  for (auto _ : state) {
    Frame(t);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMen);
}
BENCHMARK(BM_MapViewFrame)->Unit(benchmark::kMicrosecond);

// The list and its dispatch alone: the same frame with figures that draw
// nothing (no sprite composer).
void BM_MapViewListAndDispatch(benchmark::State& state) {
  Town& t = T();
  qel_MainRole = nullptr;
  for (auto _ : state) {
    Frame(t);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMen);
}
BENCHMARK(BM_MapViewListAndDispatch)->Unit(benchmark::kMicrosecond);

// The peer: as many keyed blits of a 56x96 figure frame as the men have
// figure layers.
void BM_BareKeyedBlitsOfTheSameLayers(benchmark::State& state) {
  Town& t = T();
  Tmainrole& m = *t.role;
  int32_t slot = -1;
  m.GetBodySprite(1, 1, 0, 0, slot);
  const BodySpriteSlot& body = m.BodySlots[slot];
  const SpriteFrameRecord& f = body.Frames[0];
  m.Expander.ExpandFrame(0, 0, 0, f.Width, f.Height, body.FramePixels[0], body.Palette.data(), 0);
  Tqel_PlainPic source(m.Expander.Width, m.Expander.Height);
  for (int i = 0; i < source.FWidth * source.FHeight; ++i) source.FPixels[i] = m.Expander.Buffer[i];
  source.SetTransparent(true);
  source.SetKeyColor(0);
  for (auto _ : state) {
    for (int i = 0; i < kMen; ++i) {
      const Tqel_Man* man = t.mans->GetMan(i);
      for (int l = 0; l < kLayersPerMan; ++l)
        qel_FrameBuffer.Draw(man->FX - 28, man->FY - 150, source, Keying::On);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMen);
}
BENCHMARK(BM_BareKeyedBlitsOfTheSameLayers)->Unit(benchmark::kMicrosecond);

std::vector<DrawItem> RandomEntries() {
  std::mt19937 random(11);
  std::vector<DrawItem> items(kMaxDrawItems);
  for (DrawItem& d : items) {
    d.x = static_cast<int32_t>(random() % 800);
    d.y = static_cast<int32_t>(random() % 600);
  }
  return items;
}

void BM_AddDrawItem2000(benchmark::State& state) {
  const std::vector<DrawItem> items = RandomEntries();
  auto view = std::make_unique<Tqel_MapCtrl>();
  for (auto _ : state) {
    view->ClearDrawList();
    for (const DrawItem& d : items) view->AddDrawItem(nullptr, d.tag, d.x, d.y);
    benchmark::DoNotOptimize(view->FDrawItems.data());
  }
  state.SetItemsProcessed(state.iterations() * kMaxDrawItems);
}
BENCHMARK(BM_AddDrawItem2000)->Unit(benchmark::kMicrosecond);

void BM_StdSort2000(benchmark::State& state) {
  const std::vector<DrawItem> items = RandomEntries();
  std::vector<DrawItem> work;
  work.reserve(items.size());
  for (auto _ : state) {
    work.assign(items.begin(), items.end());
    std::sort(work.begin(), work.end(), [](const DrawItem& a, const DrawItem& b) {
      return a.y < b.y || (a.y == b.y && a.x < b.x);
    });
    benchmark::DoNotOptimize(work.data());
  }
  state.SetItemsProcessed(state.iterations() * kMaxDrawItems);
}
BENCHMARK(BM_StdSort2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
