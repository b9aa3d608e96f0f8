// The card album's frame in its set view with 400 card sets and 300 cards
// in the bag (the set list relabelled from the flags, the 20 grid frames
// and their cards, the current set's slots and rewards), painted as the
// window manager paints it, beside its peer measured in the same run: the
// same layers drawn plainly (pictures, texts as plain labels, item icons),
// checked to give the same pixels, and no album behind them.
//
// Goal: the album's frame within 1.5 times the peer.
#include <benchmark/benchmark.h>

#include <cstdint>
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
#include "platform/codepage.h"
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
    BuildItemCodeIndex();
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

// The peer: every layer the album draws in this frame, each drawn plainly
// at its place: the window's pictures (backdrop, frames, boxes, slot
// frames, buttons, search field and both scroll bars), its texts as plain
// labels (headings, description, counts, the list's ten rows) and the 23
// item icons (20 grid cards, 2 slot cards, the reward). Before the timing
// both draw on a cleared frame, which must come out the same pixel for
// pixel; otherwise the race is void.
void DrawAlbumLayersPlainly(AlbumBench& b) {
  TCard_System& a = *b.album;
  Tqel_Chinese& r = *b.renderer;
  plat::Surface& to = b.back;
  const int32_t L = a.Left, T = a.Top;
  const auto pic = [&](const char* name, int32_t x, int32_t y, bool keyed) {
    DrawUiPic(UiPicIndex(name), L + x, T + y, keyed);
  };
  const auto part = [&](const char* name, int32_t x, int32_t y, int32_t top, int32_t w,
                        int32_t bottom) {
    DrawUiPicRect(UiPicIndex(name), L + x, T + y, plat::Rect(0, top, w, bottom), true);
  };
  const auto label = [&](int32_t x, int32_t y, int32_t colour, int32_t wrap, const char* utf8) {
    r.DrawText(L + x, T + y, 0, colour, 0, wrap, 16, plat::Utf8ToGbk(utf8), to, true);
  };
  constexpr int32_t kYellow = 0xFFE0, kWhite = 0xFFFF;
  pic("Card_BG", 0, 0, true);
  pic("Card_Br1", 10, 10, true);
  pic("Card_F1", 17, 86, false);
  label(25, 96, kYellow, 300, "套组名称　　　　　　　　状态");
  pic("Card_F2", 306, 86, false);
  label(326, 96, kYellow, 300, "套组介绍与内容");
  pic("Card_br3", 555, 320, true);
  label(560, 350, kYellow, 20, "奖　励");
  label(326, 126, kWhite, 350, "Set description");
  for (int32_t j = 0; j < 20; ++j) part("Box001", 305 + 40 * (j % 5), 318 + 40 * (j / 5), 0, 42, 42);
  part("Card_R2", 326, 194, 0, 42, 42);
  part("Card_R2", 376, 194, 0, 42, 42);
  part("Box001", 581, 319, 0, 42, 42);
  label(623, 331, kYellow, 300, "x1");
  part("Box001", 581, 399, 0, 42, 42);
  pic("Card_ic1", 583, 401, true);
  label(623, 411, kYellow, 300, "x100");
  qel_ItemPicDB->DrawItemIcon(to, L + 586, T + 323, 16101, true);
  qel_ItemPicDB->DrawItemIcon(to, L + 379, T + 196, 16103, true);
  qel_ItemPicDB->DrawItemIcon(to, L + 329, T + 196, 16102, true);
  for (int32_t j = TCard_System::kGridShown - 1; j >= 0; --j)
    qel_ItemPicDB->DrawItemIcon(to, L + 308 + 40 * (j % 5), T + 320 + 40 * (j / 5),
                                static_cast<uint16_t>(16101 + j % 6), true);
  part("scr009", 515, 317, 0, 12, 12);
  r.DrawText(L + 517, T + 316, 0, 2113, 0, 12, 15, "s", to, true);
  part("Card_b1", 266, 405, 0, 34, 34);
  part("Card_b5", 554, 445, 0, 126, 35);
  part("Card_b4", 163, 445, 0, 114, 35);
  part("Card_b3", 40, 445, 0, 114, 35);
  part("cls002", 670, 14, 0, 16, 16);
  pic("Card_Br2", 17, 405, true);
  // The grid's scroll bar: track in two parts, thumb, the two buttons.
  part("scr079", 510, 363, 0, 15, 70);
  part("scr079", 510, 433, 180, 15, 200);
  pic("scr003", 510, 364, true);
  part("scr077", 510, 455, 0, 27, 28);
  part("scr078", 510, 332, 0, 27, 29);
  // The list's rows: the selected one on its highlight, the nine below.
  const std::vector<std::string>& lines = a.FSetList->Lines;
  for (size_t k = 1; k < 10 && k < lines.size(); ++k)
    r.DrawText(L + 25, T + 130 + 23 * static_cast<int32_t>(k), 1, kWhite, 0, INT32_MAX, 15,
               lines[k], to, false);
  if (!lines.empty()) r.DrawText(L + 25, T + 130, 0, kYellow, 0xF800, 288, 15, lines[0], to, false);
  // The list's scroll bar.
  part("scr079", 266, 150, 0, 27, 180);
  part("scr079", 266, 330, 171, 27, 200);
  pic("scr003", 266, 151, true);
  part("scr077", 266, 361, 0, 27, 29);
  part("scr078", 266, 120, 0, 27, 28);
}

std::vector<uint16_t> FrameOf(AlbumBench& b, void (*draw)(AlbumBench&)) {
  b.back.Fill(0x1234);
  draw(b);
  const uint16_t* p = b.back.Pixels();
  std::vector<uint16_t> out;
  for (int32_t y = 0; y < b.back.Height(); ++y)
    out.insert(out.end(), p + static_cast<size_t>(y) * b.back.Pitch() / 2,
               p + static_cast<size_t>(y) * b.back.Pitch() / 2 + b.back.Width());
  return out;
}

void BM_CardAlbumLabelsPeer(benchmark::State& state) {
  AlbumBench& b = Bench();
  const std::vector<uint16_t> album =
      FrameOf(b, [](AlbumBench& x) { x.album->PaintAndHitTest(x.manager); });
  const std::vector<uint16_t> plain = FrameOf(b, DrawAlbumLayersPlainly);
  size_t differ = 0;
  for (size_t i = 0; i < album.size(); ++i) differ += album[i] != plain[i];
  if (differ != 0) {
    static std::string why;
    why = "the plain layers differ from the album's frame in " + std::to_string(differ) +
          " pixels";
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    DrawAlbumLayersPlainly(b);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_CardAlbumLabelsPeer)->Unit(benchmark::kMicrosecond);

}  // namespace
