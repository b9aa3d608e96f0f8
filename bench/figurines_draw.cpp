// One frame of the hidden figurines' failure at the last level: the level
// picture, eighteen missed figurines each lit in the scene's light map and
// darkened, beside its peer: the same picture and eighteen keyed blits of
// the figurines without any blending.
//
// Goal: the failure frame under 2 times the plain blits.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "features/minigames/game_kit.h"
#include "features/minigames/quov_find_dirt_doll.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/archive/qel_file.h"
#include "graphics/caches/overlay_pictures.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/picture_writers.h"
#include "scene/scene_ctrl.h"
#include "world/man/man_manager.h"

namespace {

struct FigurineSetup {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_bench_figurines_" + std::to_string(getpid()));
  FigurineSetup() {
    std::filesystem::create_directories(dir / "pic");
    qel_SharePath = dir.string() + "/";
    sampledata::WriteMiniGameArchives(qel_SharePath);
    sampledata::WriteMrg(qel_SharePath + "pic/MorvGame4.mrg", sampledata::MorvGame4GameEntries());
    // A 96x96 light: bright in the middle, fading out.
    std::vector<uint16_t> light(96 * 96);
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) {
        const int d = std::abs(x - 48) + std::abs(y - 48);
        light[static_cast<size_t>(y * 96 + x)] = static_cast<uint16_t>(d < 96 ? 96 - d : 0);
      }
    sampledata::WriteMrg(qel_SharePath + "pic/mask.mrg",
                         {{"mask1", sampledata::PlainPicEntryBytes(96, 96, light)}});
    LoadOverlayPictures();
    qel_FrameBuffer.SetSize(800, 600);
    qel_NowTime = 100000;
    scene = std::make_unique<Tqel_SceneCtrl>();
    scene->FMapNo = 3300;
    qel_SceneCtrl = scene.get();
    mans = std::make_unique<Tqel_ManManager>(5);
    mans->MyRole->NowMap = 3300;
    qel_Mans = mans.get();
  }
  ~FigurineSetup() {
    qel_Mans = nullptr;
    qel_SceneCtrl = nullptr;
    FreeOverlayPictures();
    std::filesystem::remove_all(dir);
  }
  std::unique_ptr<Tqel_SceneCtrl> scene;
  std::unique_ptr<Tqel_ManManager> mans;
};

FigurineSetup& Setup() {
  static FigurineSetup s;
  return s;
}

// A game at its sixth level, every figurine missed, in an even second of
// the failure.
std::unique_ptr<Tquov_FindDirtDollGame> LastLevelLost() {
  auto game = std::make_unique<Tquov_FindDirtDollGame>();
  for (int level = 1; level < Tquov_FindDirtDollGame::kLevels; ++level) {
    qel_NowTime += Tquov_FindDirtDollGame::kIntroMs + 20;
    game->Draw();
    for (int i = 0; i < Tquov_FindDirtDollGame::DollsOfLevel(level); ++i) {
      const TRect r = game->FDolls[static_cast<size_t>(i)].FRect;
      if (!r.IsEmpty()) game->MouseDown(0, 0, r.Left + 1, r.Top + 1);
    }
  }
  qel_NowTime += Tquov_FindDirtDollGame::LevelLimitMs(6) + 1000;
  return game;
}

void BM_FigurinesFailureFrame18Lights(benchmark::State& state) {
  Setup();
  auto game = LastLevelLost();
  for (auto _ : state) {
    game->Draw();
    benchmark::DoNotOptimize(qel_LightMap.FPixels);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_FigurinesFailureFrame18Lights)->Unit(benchmark::kMicrosecond);

void BM_PlainBlitsOfTheSamePictureAndFigurines(benchmark::State& state) {
  Setup();
  Tqel_PlainPic background;
  minigames::LoadGameBackground(minigames::kMorvGB3, "DDBG1", 640, 480, background);
  auto archive = minigames::OpenGameArchive(minigames::kMorvGame4);
  auto doll = minigames::LoadGamePic(archive.get(), "DDoll1");
  for (auto _ : state) {
    minigames::DrawGamePic(background, 80, 0, Keying::Off);
    for (int i = 0; i < 18; ++i) minigames::DrawGamePic(*doll, 100 + 30 * i, 40 + 20 * i);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_PlainBlitsOfTheSamePictureAndFigurines)->Unit(benchmark::kMicrosecond);

}  // namespace
