// The catching game's creation (its catcher pictures, the variant's faller
// pictures and the field) beside loading the same palette entries raw from
// their archives, and one frame of the fire toad maze beside its peer, a
// plain copy of a 640x480 RGB565 picture into the frame.
//
// Goals: the creation under 2 times the raw loads; the toad's Draw under 3
// times the copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "features/minigames/game_kit.h"
#include "graphics/archive/qel_file.h"
#include "features/minigames/lorn_catch_man.h"
#include "features/minigames/lorn_fire_toad.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/pictures/qel_mem8bit.h"
#include "sampledata/minigame_pictures.h"

namespace {

struct ReflexData {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_bench_reflex_" + std::to_string(getpid()));
  ReflexData() {
    std::filesystem::create_directories(dir / "pic");
    std::filesystem::create_directories(dir / "dat");
    qel_SharePath = dir.string() + "/";
    sampledata::WriteMiniGameArchives(qel_SharePath);
    qel_FrameBuffer.SetSize(800, 600);
    qel_NowTime = 100000;
  }
  ~ReflexData() { std::filesystem::remove_all(dir); }
};

ReflexData& Reflex() {
  static ReflexData data;
  return data;
}

void BM_CatchGameCreate(benchmark::State& state) {
  Reflex();
  for (auto _ : state) {
    TLorn_CatchManHandle game(0);
    benchmark::DoNotOptimize(game.FCatcherWidth);
  }
}
BENCHMARK(BM_CatchGameCreate)->Unit(benchmark::kMicrosecond);

// The peer: the same 17 palette entries and the field's JPEG loaded one by one.
void BM_CatchEntriesRaw(benchmark::State& state) {
  Reflex();
  const char* entries[] = {"001", "002", "003", "004", "005", "006", "007",  "008", "009",
                           "010", "011", "00",  "01",  "02",  "03",  "Safe", "Dead"};
  for (auto _ : state) {
    auto archive = minigames::OpenGameArchive("pic\\CatchMp.mrg");
    for (const char* e : entries) {
      auto picture = minigames::LoadGamePic(archive.get(), e);
      benchmark::DoNotOptimize(picture->FWidth);
    }
    Tqel_PlainPic field;
    minigames::LoadGameBackground("pic\\CatchMan.mrg", "CatchMan", 640, 480, field);
    benchmark::DoNotOptimize(field.FPixels);
  }
}
BENCHMARK(BM_CatchEntriesRaw)->Unit(benchmark::kMicrosecond);

void BM_FireToadDraw(benchmark::State& state) {
  Reflex();
  TLorn_FireToadHandle game;
  for (auto _ : state) {
    qel_NowTime += 20;
    game.Draw();
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_FireToadDraw)->Unit(benchmark::kMicrosecond);

void BM_Plain640x480CopyPeer(benchmark::State& state) {
  Reflex();
  std::vector<uint16_t> picture(640 * 480, 0x5AEB);
  for (auto _ : state) {
    for (int y = 0; y < 480; ++y)
      std::memcpy(qel_FrameBuffer.FPixels + (y + 10) * 800 + 80, picture.data() + y * 640, 640 * 2);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Plain640x480CopyPeer)->Unit(benchmark::kMicrosecond);

}  // namespace
