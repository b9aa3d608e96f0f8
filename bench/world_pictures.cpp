// The ground and the item pictures against their limits:
// - an entering column (at the top and at the bottom of the picture, where
//   every decode first reads through everything above) and a full view of
//   2048 x 2048 and 4096 x 4096 grounds, beside libjpeg-turbo decoding the
//   same rectangle into a buffer, and beside decoding the column tile by tile;
// - a frame of 140 cached tiles beside a memcpy of a frame;
// - 100 icon draws with and without the atlas beside 100 keyed blits.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/archive/jpeg_entry.h"
#include "foundation/files/resource_paths.h"
#include "graphics/caches/qel_dxsur_item_db.h"
#include "graphics/ground/ground_handle.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "platform/surface.h"
#include "sampledata/ground_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"

namespace {

// A data folder with the two grounds and 100 icons, made once.
struct Data {
  std::string dir;
  std::map<int, std::string> grounds;
  Data() {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_world_pictures").string() + "/";
    std::filesystem::create_directories(dir + "pic");
    for (int side : {2048, 4096})
      grounds[side] = sampledata::GroundJpeg(side, side, sampledata::GroundSeason::Summer);
    sampledata::WriteMrg(dir + "pic/SceneBG.mrg",
                         {{"g2048", grounds[2048]}, {"g4096", grounds[4096]}});
    std::vector<sampledata::MrgEntryData> icons;
    for (int n = 1; n <= 100; ++n) {
      std::vector<uint16_t> px(36 * 36, static_cast<uint16_t>(0x0841 * (n % 30 + 1)));
      for (int i = 0; i < 36; ++i) px[static_cast<size_t>(i) * 37 % px.size()] = 0;
      char name[16];
      std::snprintf(name, sizeof name, "bm%05d", n);
      icons.push_back({name, sampledata::PlainPicEntryBytes(36, 36, px)});
    }
    sampledata::WriteMrg(dir + "pic/items.mrg", icons);
    qel_SharePath = dir;
  }
  ~Data() { std::filesystem::remove_all(dir); }
};

Data& Shared() {
  static Data data;
  qel_SharePath = data.dir;
  return data;
}

// Camera positions: the column entering at x + 64 x 14 of the view.
int32_t CameraY(int side, bool bottom) {
  return bottom ? side - 640 : 0;
}

// args: side, 0 top / 1 bottom.
void BM_GroundEnteringColumn(benchmark::State& state) {
  Shared();
  const int side = static_cast<int>(state.range(0));
  const int32_t y = CameraY(side, state.range(1) != 0);
  TGroundHandle ground;
  ground.LoadTile("g" + std::to_string(side));
  for (auto _ : state) {
    state.PauseTiming();
    ground.SetMapSize(side, side);  // every cell to be rebuilt
    ground.Draw(0, y);
    state.ResumeTiming();
    ground.Draw(64, y);  // one column of ten tiles comes in
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_GroundEnteringColumn)
    ->Args({2048, 0})
    ->Args({2048, 1})
    ->Args({4096, 0})
    ->Args({4096, 1})
    ->Unit(benchmark::kMillisecond);

// The decoder alone on the same column, into one buffer; and tile by tile.
void BM_JpegColumnRect(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const int32_t y = CameraY(side, state.range(1) != 0) / 64 * 64;
  TIJL_JpgToBmp jpeg;
  jpeg.LoadFromBytes(Shared().grounds[side]);
  std::vector<uint8_t> buffer(64 * 3 * 640);
  const bool perTile = state.range(2) != 0;
  for (auto _ : state) {
    if (perTile) {
      for (int j = 0; j < 10; ++j)
        jpeg.DecodeRect(buffer.data() + j * 64 * 64 * 3,
                        TRect{896, y + 64 * j, 960, y + 64 * j + 64});
    } else {
      jpeg.DecodeRect(buffer.data(), TRect{896, y, 960, y + 640});
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_JpegColumnRect)
    ->Args({2048, 0, 0})
    ->Args({2048, 1, 0})
    ->Args({4096, 0, 0})
    ->Args({4096, 1, 0})
    ->Args({2048, 1, 1})
    ->Args({4096, 1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_GroundFullView(benchmark::State& state) {
  Shared();
  const int side = static_cast<int>(state.range(0));
  TGroundHandle ground;
  ground.LoadTile("g" + std::to_string(side));
  for (auto _ : state) {
    ground.SetMapSize(side, side);
    ground.Draw(0, 0);
  }
  state.SetItemsProcessed(state.iterations() * 140);
}
BENCHMARK(BM_GroundFullView)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);

void BM_JpegFullViewRect(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  TIJL_JpgToBmp jpeg;
  jpeg.LoadFromBytes(Shared().grounds[side]);
  std::vector<uint8_t> buffer(896 * 3 * 640);
  for (auto _ : state) {
    jpeg.DecodeRect(buffer.data(), TRect{0, 0, 896, 640});
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * 140);
}
BENCHMARK(BM_JpegFullViewRect)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);

// A frame of cached tiles, and the copy of a whole frame as the limit.
void BM_GroundCachedFrame(benchmark::State& state) {
  Shared();
  TGroundHandle ground;
  ground.LoadTile("g2048");
  ground.Draw(32, 0);
  for (auto _ : state) {
    ground.Draw(32, 0);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
  state.SetBytesProcessed(state.iterations() * kFrameWidth * kFrameHeight * 2);
}
BENCHMARK(BM_GroundCachedFrame);

void BM_GroundMemcpyFrame(benchmark::State& state) {
  std::vector<uint16_t> from(kFrameWidth * kFrameHeight, 0x1234), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(state.iterations() * kFrameWidth * kFrameHeight * 2);
}
BENCHMARK(BM_GroundMemcpyFrame);

ItemPictureNames Numbered(uint16_t code) {
  return ItemPictureNames{code, ""};
}

// 100 cached icons onto a back surface, with the atlas (arg 1) and without.
void BM_ItemIcons(benchmark::State& state) {
  Shared();
  qel_ItemIconSlots = 100;
  Tqel_DXSurItemDB db(state.range(0) != 0, Numbered);
  db.OpenArchives(qel_SharePath + "pic\\items.mrg");
  plat::Surface back(800, 600);
  for (auto _ : state) {
    for (uint16_t code = 1; code <= 100; ++code)
      db.DrawItemIcon(back, code % 20 * 38, code / 20 * 38, code, true);
    benchmark::DoNotOptimize(back.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ItemIcons)->Arg(0)->Arg(1);

void BM_KeyedBlits(benchmark::State& state) {
  std::vector<uint16_t> icon(36 * 36, 0x4321);
  for (int i = 0; i < 36; ++i) icon[static_cast<size_t>(i) * 37 % icon.size()] = 0;
  plat::Surface back(800, 600);
  for (auto _ : state) {
    plat::SurfaceLock lock = back.Lock();
    for (int n = 1; n <= 100; ++n)
      BlitKeyed565(icon.data(), lock.Bits, TRect{0, 0, 36, 36}, n % 20 * 38, n / 20 * 38, 0, 72,
                   lock.Pitch);
    back.Unlock();
    benchmark::DoNotOptimize(back.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_KeyedBlits);

}  // namespace
