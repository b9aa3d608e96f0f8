// The card album's frame in its set view with 400 card sets and 300 cards
// in the bag (the set list relabelled from the flags, the 20 grid frames
// and their cards, the current set's slots and rewards), painted as the
// window manager paints it, beside its peer measured in the same run: the
// same backdrop and the same visible texts drawn as plain labels, with the
// 20 grid cards' icons, and no album behind them.
//
// Goal: the album's frame within 1.5 times the peer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "features/events/card_album.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_cache_pic_db.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/caches/ui_surface_setup.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "gui/widgets/scroll_list_box.h"
#include "platform/fs.h"
#include "platform/surface.h"
#include "sampledata/reward_files_writer.h"
#include "sampledata/sampledata.h"
#include "world/items/item_picture_names.h"
#include "world/role/role.h"

namespace {

struct AlbumBench {
  AlbumBench() {
    LoadSampleFontsForBench("album");
    char name[] = "/tmp/qel_album_bench_XXXXXX";
    dir = std::string(mkdtemp(name)) + "/";
    sampledata::WriteAll(dir);
    // 400 sets of up to 14 of the six sample cards.
    std::vector<sampledata::CardSetSpec> sets;
    for (int n = 1; n <= 400; ++n) {
      sampledata::CardSetSpec s;
      s.Number = std::to_string(n);
      s.Name = "Set" + std::to_string(n);
      for (int k = 0; k < 1 + n % 14; ++k)
        s.Cards[static_cast<size_t>(k)] = static_cast<uint16_t>(16101 + (n + k) % 6);
      s.Reward1 = 16101;
      s.Count1 = 1;
      s.Money = 100;
      s.Description = "Set description";
      sets.push_back(s);
    }
    plat::WriteWholeFile(dir + "dat/Tarncard1.dat", sampledata::EncodeCardSetFile(sets));
    qel_SharePath = dir;
    LoadItemTable();
    InitUiPictureSurfaces(2, 2);
    CreateItemPicDB(2, ItemPictureNamesOf);
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    qel_MenuHandler = &manager;
    qel_Role1 = &role;
    for (int k = 0; k < 300; ++k) role.AddItem(static_cast<uint16_t>(16101 + k % 6), 0, 100, 0);
    album = std::make_unique<TCard_System>();
    album->SetVisible(true);
    backdrop = UiPicIndex("Card_BG");
  }
  ~AlbumBench() { std::filesystem::remove_all(dir); }

  std::string dir;
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
  Tqel_MenuHandler manager;
  Tqel_Role role;
  std::unique_ptr<TCard_System> album;
  int32_t backdrop = -1;
};

AlbumBench& Bench() {
  static AlbumBench bench;
  return bench;
}

void BM_CardAlbumFrame(benchmark::State& state) {
  AlbumBench& b = Bench();
  for (auto _ : state) {
    b.album->PaintAndHitTest(b.manager);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_CardAlbumFrame)->Unit(benchmark::kMicrosecond);

void BM_CardAlbumLabelsPeer(benchmark::State& state) {
  AlbumBench& b = Bench();
  TCard_System& a = *b.album;
  const int32_t rows = 270 / a.FSetList->RowPitch();
  for (auto _ : state) {
    DrawUiPic(b.backdrop, a.Left, a.Top, true);
    for (int32_t k = 0; k < rows && k < static_cast<int32_t>(a.FSetList->Lines.size()); ++k)
      b.renderer->DrawText(a.Left + 25, a.Top + 125 + a.FSetList->RowPitch() * k, 0, 0xFFFF, 0,
                           288, 16, a.FSetList->Lines[static_cast<size_t>(k)], b.back, true);
    b.renderer->DrawText(a.Left + 326, a.Top + 126, 0, 0xFFFF, 0, 350, 16, "Set description",
                         b.back, true);
    for (int32_t j = 0; j < TCard_System::kGridShown; ++j)
      qel_ItemPicDB->DrawItemIcon(b.back, a.Left + 308 + 40 * (j % 5), a.Top + 320 + 40 * (j / 5),
                                  16101, true);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_CardAlbumLabelsPeer)->Unit(benchmark::kMicrosecond);

}  // namespace
