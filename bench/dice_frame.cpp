// One frame of the dice table in its betting stage (the 800x600 background,
// the cup on its base and a chip on each of the 26 cells) beside its peer:
// a plain row copy of the same 800x600 frame, which the opaque background
// is at the least.
//
// Goal: the table's frame within 1.5 times the copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "features/tablegames/dice/dice_game.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/dice_shark_pictures.h"
#include "sampledata/minigame_pictures.h"

namespace {

struct DiceData {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_bench_dice_" + std::to_string(getpid()));
  DiceData() {
    std::filesystem::create_directories(dir / "pic");
    qel_SharePath = dir.string() + "/";
    sampledata::WriteMiniGameArchives(qel_SharePath);
    qel_FrameBuffer.SetSize(800, 600);
    qel_NowTime = 100000;
  }
  ~DiceData() { std::filesystem::remove_all(dir); }
};

DiceData& Data() {
  static DiceData data;
  return data;
}

void BM_DiceTableFrame(benchmark::State& state) {
  Data();
  TLorn_DiceHandle table;
  table.FStage = TLorn_DiceHandle::kBetting;
  for (dice::TDiceCell& c : table.FCells) c.Amount = 100;
  for (auto _ : state) {
    qel_NowTime += 20;
    table.Draw();
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_DiceTableFrame)->Unit(benchmark::kMicrosecond);

void BM_Plain800x600RowCopy(benchmark::State& state) {
  Data();
  const std::vector<uint16_t> picture(800 * 600, 0x2A6B);
  for (auto _ : state) {
    for (int y = 0; y < 600; ++y)
      std::memcpy(qel_FrameBuffer.FPixels + y * 800, picture.data() + y * 800, 800 * 2);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_Plain800x600RowCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
