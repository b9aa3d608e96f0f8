// The item mall's frame at its fullest: a goods page of ten with prices,
// the four series buttons, the three featured goods and a shopping list of
// 50 lines (twenty pictures shown), painted and hit-tested as the window
// manager does, beside a core window measured in the same run: the
// inventory window with full bags, painted the same way. The mall covers
// the whole screen, the inventory about a fifth of it: the ratio to watch
// is the mall's time over the inventory's, against that of their areas.
// The mall's background alone is shown too, as its floor (under the
// sanitizer build the three were 338, 47 and 107 us).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "bench_sample_data.h"
#include "features/economy/mall/mall_catalogue.h"
#include "features/economy/mall/mall_store_form.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "foundation/util/frame_clock.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/caches/ui_surface_setup.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/role_sync_info.h"
#include "platform/surface.h"
#include "sampledata/item_files.h"
#include "sampledata/sampledata.h"
#include "windows/items/item_form.h"
#include "world/items/item_picture_names.h"
#include "world/role/role.h"

namespace {

struct MallBench {
  MallBench() {
    LoadSampleFontsForBench("mall");
    dir = LoadSampleDataForBench("mall");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    qel_MenuHandler = &manager;
    qel_Role1 = &role;
    qel_NowTime = 100000;
    // Goods of the sample's carried kinds: two brackets of four series of
    // ten, and the bags filled from the same codes for the inventory.
    for (const sampledata::ItemSpec& item : sampledata::SampleItems3())
      if (Tqel_Role::BagOfKind(item.Kind) >= 1) codes.push_back(item.Code);
    THobb_Bracket bracket;
    bracket.Name = "goods";
    for (int s = 0; s < 4; ++s) {
      THobb_Series series;
      series.Name = "series " + std::to_string(s + 1);
      for (int j = 0; j < 10; ++j)
        series.Items.push_back({codes[static_cast<size_t>(s * 10 + j) % codes.size()],
                                static_cast<uint16_t>(100 + 37 * j), 0});
      bracket.Series.push_back(series);
    }
    MallBrackets = {bracket, bracket};
    FeaturedMallItems = {codes[0], codes[1 % codes.size()], codes[2 % codes.size()]};
    for (size_t i = 0; i < 100; ++i) role.AddItem(codes[i % codes.size()], 0, 100, 0);
    mall = std::make_unique<THobb_store>();
    mall->BuildPages();
    mall->Open();
    mall->SelectTab(1);
    // Fifty lines of the goods, at no load and points limit: the window's
    // own list, filled as its buy button fills it.
    const TMallBuyLimits limits{0, 1 << 30, 1u << 30};
    for (int i = 0; i < TMallCart::kMaxLines; ++i)
      mall->FCart.Add(codes[static_cast<size_t>(i) % codes.size()], 100, 100, 0, false, 1, limits);
    mall->ShowCart();
    inventory = std::make_unique<Tqel_ItemForm>();
    qel_ItemForm1 = inventory.get();
    inventory->SetVisible(true);
    manager.MouseX = 400;
    manager.MouseY = 300;
  }
  ~MallBench() {
    qel_ItemForm1 = nullptr;
    std::filesystem::remove_all(dir);
  }

  std::string dir;
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
  Tqel_MenuHandler manager;
  Tqel_Role role;
  std::vector<uint16_t> codes;
  std::unique_ptr<THobb_store> mall;
  std::unique_ptr<Tqel_ItemForm> inventory;
};

MallBench& Bench() {
  static MallBench b;
  return b;
}

void BM_MallFullCart(benchmark::State& state) {
  MallBench& b = Bench();
  for (auto _ : state) {
    qel_NowTime += 20;
    b.mall->PaintAndHitTest(b.manager);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
  state.counters["cart_lines"] = b.mall->FCart.Count;
}
BENCHMARK(BM_MallFullCart);

void BM_MallBackgroundAlone(benchmark::State& state) {
  MallBench& b = Bench();
  const int32_t background = UiPicIndex("HobbF001");
  for (auto _ : state) {
    DrawUiPic(background, 0, 0, true);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_MallBackgroundAlone);

// The peer: a core window of the same family of work (pictures, item
// icons, captions) painted and hit-tested the same way.
void BM_InventoryWindowPeer(benchmark::State& state) {
  MallBench& b = Bench();
  for (auto _ : state) {
    qel_NowTime += 20;
    b.inventory->PaintAndHitTest(b.manager);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_InventoryWindowPeer);

// The limit of a window over the whole screen: its 800 x 600 pixels copied
// once.
void BM_MallFrameCopyLimit(benchmark::State& state) {
  std::vector<uint16_t> a(800 * 600, 1), b(800 * 600);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_MallFrameCopyLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
