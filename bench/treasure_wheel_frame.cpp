// The treasure-box wheel's frame: the full-screen wheel with its 18 prize
// pictures of 120 x 120 on the ring, background, overlay, buttons, texts
// and the lit cell's large picture, painted as the window manager paints it,
// beside a plain peer measured in the same run: 19 blocks of 120 x 120
// pixels (the ring's pictures and the large one) copied row by row with
// memcpy into the same surface. The goal is within 1.5 times the peer plus
// the background's own copy.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench_fonts.h"
#include "bench_sample_data.h"
#include "features/tablegames/chance/treasure_wheel.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/caches/ui_surface_setup.h"
#include "gui/qel_back_surface.h"
#include "gui/qel_menu_handler.h"
#include "gui/text/qel_chinese.h"
#include "net/net_common.h"
#include "platform/surface.h"
#include "sampledata/chance_items_writer.h"
#include "sampledata/sampledata.h"
#include "world/items/item_picture_names.h"
#include "world/role/role.h"

namespace {

struct TreasureWheelBench {
  TreasureWheelBench() {
    LoadSampleFontsForBench("treasure_wheel");
    dir = LoadSampleDataForBench("treasure_wheel");
    renderer = std::make_unique<Tqel_Chinese>();
    qel_Chinese = renderer.get();
    qel_BackSurface = &back;
    qel_MenuHandler = &manager;
    qel_Role1 = &role;
    // The box's 18 prizes as the server sends them (50/115).
    std::string prizes;
    for (size_t i = 0; i < 18; ++i) {
      prizes += static_cast<char>(1);
      const uint16_t item = sampledata::kSampleBoxItems[i % sampledata::kSampleBoxItems.size()];
      prizes += static_cast<char>(item & 0xFF);
      prizes += static_cast<char>(item >> 8);
      prizes += static_cast<char>(1 + i / 6);
    }
    TNetMsgReader body(prizes);
    TreasureWheelPrizes(body);
    wheel = qel_MIPTLaba;
    block.assign(120 * 120, 0x7BEF);
  }
  std::string dir;
  std::unique_ptr<Tqel_Chinese> renderer;
  plat::Surface back{800, 600};
  Tqel_MenuHandler manager;
  Tqel_Role role;
  TMIPT_Laba* wheel = nullptr;
  std::vector<uint16_t> block;
};

TreasureWheelBench& Bench() {
  static TreasureWheelBench b;
  return b;
}

void BM_TreasureWheelFrame(benchmark::State& state) {
  TreasureWheelBench& b = Bench();
  for (auto _ : state) {
    b.wheel->PaintAndHitTest(b.manager);
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_TreasureWheelFrame);

// The peer: the background's 720 x 600 and 19 pictures of 120 x 120, each
// row one memcpy.
void BM_TreasureWheelRowCopyPeer(benchmark::State& state) {
  TreasureWheelBench& b = Bench();
  std::vector<uint16_t> background(720 * 600, 0x39E7);
  for (auto _ : state) {
    // The peer writes the surface's memory straight, as a blitter would.
    uint16_t* px = const_cast<uint16_t*>(b.back.Pixels());
    const int32_t pitch = b.back.Pitch() / 2;
    for (int y = 0; y < 600; ++y)
      std::memcpy(px + y * pitch, background.data() + y * 720, 720 * sizeof(uint16_t));
    for (int k = 0; k < 19; ++k) {
      const int32_t x0 = (k % 6) * 120, y0 = (k / 6) * 120;
      for (int y = 0; y < 120; ++y)
        std::memcpy(px + (y0 + y) * pitch + x0, b.block.data() + y * 120, 120 * sizeof(uint16_t));
    }
    benchmark::DoNotOptimize(b.back.Pixels());
  }
}
BENCHMARK(BM_TreasureWheelRowCopyPeer);

}  // namespace
