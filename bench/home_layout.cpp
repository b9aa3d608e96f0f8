// The home drawer's rebuild of a floor's drawing lists (each cell placed,
// its picture's width looked up and its sort point computed, then the lists
// sorted once): a furnished floor of 120 sample pieces, and 120 pieces of 21
// cells that fill the 2500-cell list, beside the same 2500 cells only sorted
// by std::stable_sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "features/housing/dosk_kdraw.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "sampledata/home_furniture_writer.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

struct HomeFloor {
  std::string dir;
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<TDOSK_KDraw> draw;
  explicit HomeFloor(bool bigPieces) {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_home").string() + "/";
    std::filesystem::create_directories(dir);
    sampledata::WriteHomeFurniture(dir);
    if (bigPieces) {
      // Kind 75 becomes 21 cells in a column of the floor.
      std::vector<sampledata::PieceSpec> pieces = sampledata::SampleHomePieces();
      pieces[75].cells.clear();
      for (int i = 0; i < 21; ++i)
        pieces[75].cells.push_back({sampledata::SampleHomePicture(1, 0), 0, -i});
      plat::WriteWholeFile(dir + "pic/Dosk_Kcbs.pkb", sampledata::PieceTableBytes(pieces));
    }
    qel_SharePath = dir;
    mans = std::make_unique<Tqel_ManManager>(40123);
    qel_Mans = mans.get();
    mans->MyRole->SetMap(23001);
    draw = std::make_unique<TDOSK_KDraw>();
    TDOSK_KBuildingNPC& store = draw->Store();
    store.FCurrentSlot = static_cast<uint32_t>(HomeSlotOfMap(23001));
    store.ClearFloor();
    std::mt19937 random(108);
    for (int i = 0; i < kHomeEntries; ++i) {
      const int kind = bigPieces ? 75 : 1 + static_cast<int>(random() % 77);
      PlaceHomeFurniture(kind, 17 + static_cast<int>(random() % 7),
                         18 + static_cast<int>(random() % 8));
    }
  }
  ~HomeFloor() {
    draw.reset();
    qel_Mans = nullptr;
    mans.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_HomeFloorRebuild(benchmark::State& state) {
  HomeFloor floor(false);
  for (auto _ : state) {
    floor.draw->Store().RebuildFromFloor();
    floor.draw->SortDrawLists();
    benchmark::DoNotOptimize(floor.draw->ListCount(1));
  }
}
BENCHMARK(BM_HomeFloorRebuild);

void BM_HomeRebuild2500(benchmark::State& state) {
  HomeFloor floor(true);
  for (auto _ : state) {
    floor.draw->Store().RebuildFromFloor();
    floor.draw->SortDrawLists();
    benchmark::DoNotOptimize(floor.draw->ListCount(1));
  }
  state.counters["cells"] = floor.draw->ListCount(1);
}
BENCHMARK(BM_HomeRebuild2500);

void BM_StdStableSort2500(benchmark::State& state) {
  HomeFloor floor(true);
  floor.draw->Store().RebuildFromFloor();
  std::vector<TDrawCell> cells;
  for (int i = 0; i < floor.draw->ListCount(1); ++i) cells.push_back(floor.draw->ListCell(1, i));
  std::shuffle(cells.begin(), cells.end(), std::mt19937(7));
  for (auto _ : state) {
    std::vector<TDrawCell> work = cells;
    std::stable_sort(work.begin(), work.end(), [](const TDrawCell& a, const TDrawCell& b) {
      return a.SortY != b.SortY ? a.SortY < b.SortY : a.SortX < b.SortX;
    });
    benchmark::DoNotOptimize(work.data());
  }
}
BENCHMARK(BM_StdStableSort2500);

}  // namespace
