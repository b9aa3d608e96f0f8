// One frame of the map view with 200 men in random depth order, each with an
// escort cart and a pet: the draw list filled and drawn through DrawWorld,
// DrawOverlays and DrawFightMarks, beside the floor of bare keyed blits of
// the same layers (the men's figures, the carts and the pets); the same
// frame with figures that draw nothing shows what the list and its dispatch
// cost. Then 2000 AddDrawItem in random y order beside std::sort of the same
// entries.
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
#include "sampledata/pet_sprites_writer.h"
#include "sampledata/sprite_writers.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "bench_runs.h"

namespace {

constexpr int kMen = 200;
// Role ids outside 100..400, whose men all show the one GM figure.
constexpr int32_t kFirstId = 5000;
// Keyed layers of each figure: a man's shadow, body and default look; a
// cart's and a pet's shadow and body.
constexpr int kLayersPerMan = 3;
constexpr int kLayersPerCreature = 2;
constexpr uint16_t kClear = 0;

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
    sampledata::WritePetSprites(root);
    LoadItemTable();
    BuildItemCodeIndex();
    role = std::make_unique<Tmainrole>();
    role->SetBudgetsForMemoryClass(3);
    qel_FrameBuffer.SetSize(kFrameWidth, kFrameHeight);
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(kFirstId);
    qel_Mans = mans.get();
    qel_MapCtrl = &view;
    view.SetMapSize(4000, 4000);
    std::mt19937 random(7);
    for (int i = 0; i < kMen; ++i) {
      Tqel_Man* m = i == 0 ? mans->MyRole : mans->GetMan(mans->AddMan(kFirstId + i));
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

int DrawnPixels() {
  return static_cast<int>(std::count_if(qel_FrameBuffer.FPixels,
                                        qel_FrameBuffer.FPixels + kFrameWidth * kFrameHeight,
                                        [](uint16_t p) { return p != kClear; }));
}

// The pixels one draw call puts on a clear frame, cut to their box, as a
// keyed picture (pictures do not move, hence the pointer).
std::unique_ptr<Tqel_PlainPic> Captured(void (*draw)(Town&), Town& t) {
  std::fill_n(qel_FrameBuffer.FPixels, kFrameWidth * kFrameHeight, kClear);
  draw(t);
  int x0 = kFrameWidth, y0 = kFrameHeight, x1 = -1, y1 = -1;
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x)
      if (qel_FrameBuffer.FPixels[y * kFrameWidth + x] != kClear) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;
  auto pic = std::make_unique<Tqel_PlainPic>(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      pic->FPixels[(y - y0) * pic->FWidth + (x - x0)] = qel_FrameBuffer.FPixels[y * kFrameWidth + x];
  pic->SetTransparent(true);
  pic->SetKeyColor(kClear);
  return pic;
}

void BM_MapViewFrame(benchmark::State& state) {
  Town& t = T();
  qel_MainRole = t.role.get();
  // Every layer must find its sprite: a figure that draws nothing would
  // measure failed look-ups instead of blits.
  std::fill_n(qel_FrameBuffer.FPixels, kFrameWidth * kFrameHeight, kClear);
  Frame(t);
  if (DrawnPixels() < kMen * 100) {
    state.SkipWithError("the figures draw (almost) nothing: sprites missing");
    return;
  }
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

// The peer: each figure's pixels as the composer draws them (one man, his
// cart and his pet, captured once), blitted keyed at every man's points as
// often as the figures have layers.
void BM_MapViewBareKeyedBlits(benchmark::State& state) {
  Town& t = T();
  qel_MainRole = t.role.get();
  const std::unique_ptr<Tqel_PlainPic> manPic =
      Captured([](Town& town) { town.mans->MyRole->Draw(0, 0); }, t);
  const Tqel_PlainPic& man = *manPic;
  const std::unique_ptr<Tqel_PlainPic> cartPic =
      Captured([](Town& town) { town.mans->MyRole->FEscort->Draw(0, 0); }, t);
  const Tqel_PlainPic& cart = *cartPic;
  const std::unique_ptr<Tqel_PlainPic> petPic =
      Captured([](Town& town) { town.mans->MyRole->FPet->Draw(0, 0); }, t);
  const Tqel_PlainPic& pet = *petPic;
  if (man.FWidth < 8 || cart.FWidth < 8 || pet.FWidth < 8) {
    state.SkipWithError("a figure draws nothing: sprites missing");
    return;
  }
  const benchruns::RunsPicture manRuns(man), cartRuns(cart), petRuns(pet);
  for (auto _ : state) {
    for (int i = 0; i < kMen; ++i) {
      const Tqel_Man& m = *t.mans->GetMan(i);
      for (int l = 0; l < kLayersPerMan; ++l)
        manRuns.Draw(qel_FrameBuffer, m.FX - man.FWidth / 2, m.FY - man.FHeight);
      for (int l = 0; l < kLayersPerCreature; ++l) {
        cartRuns.Draw(qel_FrameBuffer, m.FEscort->FX - cart.FWidth / 2,
                      m.FEscort->FY - cart.FHeight);
        petRuns.Draw(qel_FrameBuffer, m.FPet->FX - pet.FWidth / 2, m.FPet->FY - pet.FHeight);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMen);
}
BENCHMARK(BM_MapViewBareKeyedBlits)->Unit(benchmark::kMicrosecond);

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
    view->SortDrawList();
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
