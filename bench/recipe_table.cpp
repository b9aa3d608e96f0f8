// Opening a headquarters recipe list: the recipe window is made (the recipe
// file of 16,999 records is read and indexed) and filled for code 95 on a
// headquarters map whose upgraded holy beast asks for the second scan, so both
// scans of the file's records run. The peer reads the same file whole into
// memory, the least any opening can do. The goal is within 3 times the
// peer and under one 20 ms frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/holy_beast_records.h"
#include "features/crafting/recipe_form.h"
#include "foundation/files/resource_paths.h"
#include "platform/fs.h"
#include "sampledata/recipe_writer.h"
#include "world/lists/player_list.h"
#include "world/man/man.h"
#include "world/man/man_manager.h"

namespace {

struct RecipeBench {
  RecipeBench() {
    folder = (std::filesystem::temp_directory_path() / "qel_bench_recipes").string() + "/";
    std::filesystem::create_directories(folder + "dat");
    qel_SharePath = folder;
    // A full table: organisation recipes of every headquarters among
    // ordinary ones, every record with materials.
    std::vector<sampledata::PlacedRecipe> recipes;
    for (int32_t n = 1; n <= 16999; ++n) {
      RecipeRecord r = sampledata::MakeRecipe(static_cast<uint16_t>(20000 + n), 1,
                                              {{44151, 2}, {44152, 1}}, 190070, 1);
      if (n % 7 == 0) r.OrgId = 25003 + 100 * (n % 3);
      recipes.push_back({n, r});
    }
    plat::WriteWholeFile(folder + "dat/cmpnent.dat", sampledata::EncodeRecipeFile(recipes));
    players = std::make_unique<Tqel_PlayerManager>();
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(10001);
    qel_Mans = mans.get();
    mans->MyRole->SetMap(9602);
    // Headquarters 2's beast upgraded: branch 2, level 2.
    qel_HolyBeasts[2].Branch = 2;
    qel_HolyBeasts[2].Level = 2;
  }
  std::string folder;
  std::unique_ptr<Tqel_PlayerManager> players;
  std::unique_ptr<Tqel_ManManager> mans;
};

RecipeBench& Bench() {
  static RecipeBench b;
  return b;
}

void BM_OpenHeadquartersList(benchmark::State& state) {
  Bench();
  size_t lines = 0;
  for (auto _ : state) {
    FreeSharedRecipeTable();
    TPelk_ComChooseForm2 w;
    w.OpenForTool(95);
    lines = w.FRecipeList->Lines.size();
    benchmark::DoNotOptimize(lines);
  }
  FreeSharedRecipeTable();
  state.counters["lines"] = static_cast<double>(lines);
}

void BM_ReadRecipeFileWhole(benchmark::State& state) {
  const RecipeBench& b = Bench();
  std::string bytes;
  for (auto _ : state) {
    plat::ReadWholeFile(b.folder + "dat\\cmpnent.dat", bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}

}  // namespace

BENCHMARK(BM_OpenHeadquartersList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadRecipeFileWhole)->Unit(benchmark::kMicrosecond);
