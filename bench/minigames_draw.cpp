// One frame's drawing of the falling-ball duel (a half-filled pair of
// boards with a chain of explosions), of arrow dodging (seven archers and
// their arrows) and of the jigsaw (a hundred pieces), beside their peer: a plain copy of a 640x480 RGB565 picture
// into the frame, which every game's background draw is at the least.
//
// Goal: each game's Draw under 3 times the copy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "features/minigames/morv_dodge.h"
#include "features/minigames/morv_jigsaw.h"
#include "features/minigames/zuvy_magic_ball.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "graphics/pictures/qel_graph.h"
#include "sampledata/minigame_pictures.h"
#include "sampledata/mrg_writer.h"

namespace {

struct GameData {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_bench_minigames_" + std::to_string(getpid()));
  GameData() {
    std::filesystem::create_directories(dir / "pic");
    qel_SharePath = dir.string() + "/";
    sampledata::WriteMiniGameArchives(qel_SharePath);
    sampledata::WriteMrg(qel_SharePath + "pic/MorvGame4.mrg", sampledata::MorvGame4GameEntries());
    qel_FrameBuffer.SetSize(800, 600);
    qel_NowTime = 100000;
  }
  ~GameData() { std::filesystem::remove_all(dir); }
};

GameData& Data() {
  static GameData data;
  return data;
}

void BM_MagicBallDraw(benchmark::State& state) {
  Data();
  Tzuvy_MagicBall game(0);
  // Eight rows of each board filled with colours in stripes, a few linked.
  for (int s = 0; s < 2; ++s)
    for (int r = 7; r < Tzuvy_MagicBall::kRows; ++r)
      for (int c = 0; c < Tzuvy_MagicBall::kColumns; ++c) {
        Tzuvy_Ball& b = game.Cell(s, r, c);
        b.FKind = static_cast<uint8_t>(1 + (r + c) % 7);
        b.FInPlay = b.FShown = true;
        b.FCellState = (r + c) % 5 == 0 ? 3 : 1;
      }
  game.ResolveGroup(14, 0, 0);
  for (auto _ : state) {
    qel_NowTime += 20;
    game.Draw();
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_MagicBallDraw)->Unit(benchmark::kMicrosecond);

void BM_DodgeDraw(benchmark::State& state) {
  Data();
  TDodgeGame game;
  qel_NowTime += 2100;
  game.TickMouse(400, 400);  // the arrows fly
  for (auto _ : state) {
    qel_NowTime += 20;
    game.Draw();
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_DodgeDraw)->Unit(benchmark::kMicrosecond);

// The jigsaw's third level of game 24: a hundred cells on the board and a
// hundred slots in the tray, half the pieces moved onto the board, one
// being dragged. Its two 320x480 halves together are the peer's area.
void BM_JigsawDraw(benchmark::State& state) {
  Data();
  TMorv_Jigsaw game(0, 24);
  game.FLevel = 3;
  game.SetupLevel();
  for (int s = 0; s < 50; ++s) {
    const TRect tray = game.CellRect(s), cell = game.CellRect(game.FOrder[s]);
    game.MouseDown(0, 0, tray.Left + TMorv_Jigsaw::kTrayLeft + 1, tray.Top + TMorv_Jigsaw::kTop + 1);
    game.MouseUpAt(cell.Left + TMorv_Jigsaw::kBoardLeft + 1, cell.Top + TMorv_Jigsaw::kTop + 1);
  }
  const TRect dragged = game.CellRect(60);
  game.MouseDown(0, 0, dragged.Left + TMorv_Jigsaw::kTrayLeft + 1,
                 dragged.Top + TMorv_Jigsaw::kTop + 1);
  for (auto _ : state) {
    game.Draw();
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
  }
}
BENCHMARK(BM_JigsawDraw)->Unit(benchmark::kMicrosecond);

// The peer: the rows of a 640x480 picture copied into the 800x600 frame.
void BM_Plain640x480Copy(benchmark::State& state) {
  Data();
  std::vector<uint16_t> picture(640 * 480, 0x5AEB);
  for (auto _ : state) {
    for (int y = 0; y < 480; ++y)
      std::memcpy(qel_FrameBuffer.FPixels + (y + 4) * 800 + 74, picture.data() + y * 640, 640 * 2);
    benchmark::DoNotOptimize(qel_FrameBuffer.FPixels);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Plain640x480Copy)->Unit(benchmark::kMicrosecond);

}  // namespace
