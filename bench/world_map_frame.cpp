// A full lit frame of the sample world map "3000": ground from the tile
// cache, coast and mountain overlays, the object layers with the standing
// objects sorted in among 30 dressed figures, the light fill and the frame
// composition into a back buffer. Three cases: a still view, a view that
// scrolls a tile every frame (a column or row of tiles rendered each time),
// and the maze-road worst case (every visible tile rendered and blended every
// frame). Beside them the limit: a memcpy of an 800x600 RGB565 frame. Also
// LoadMap of the sample (decoding its nine textures).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "graphics/pictures/qel_blit.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "sampledata/item_files.h"
#include "sampledata/mrg_writer.h"
#include "sampledata/sprite_writers.h"
#include "sampledata/world_map_writer.h"
#include "scene/world_map/pelk_draw.h"

namespace {

constexpr int kFigures = 30;

struct World {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qel_world_map_bench_" + std::to_string(getpid()));
  std::unique_ptr<TPelk_Draw> draw;
  std::unique_ptr<Tmainrole> role;
  Tqel_PlainPic frame{kFrameWidth, kFrameHeight};
  Tqel_PlainPic light{kFrameWidth, kFrameHeight};
  std::vector<uint16_t> back = std::vector<uint16_t>(kFrameWidth * kFrameHeight);
  int64_t objectsDrawn = 0;

  World() {
    const std::string root = dir.string() + "/";
    qel_SharePath = root;
    std::filesystem::create_directories(dir / "Dat");
    sampledata::WriteItemFiles(root);
    sampledata::WriteSpriteFiles(root);
    sampledata::WriteWorldMapFiles(root);
    // The same world under a maze-road map number.
    const std::string packed = sampledata::PackedWorldMapEntry(sampledata::SampleWorldMap());
    sampledata::WriteMrg(root + "pic/MapMrg5.mrg", {{"3000", packed}, {"9130", packed}});
    LoadItemTable();
    BuildItemCodeIndex();
    role = std::make_unique<Tmainrole>();
    role->SetBudgetsForMemoryClass(3);
    draw = std::make_unique<TPelk_Draw>();
    draw->FTarget = &frame;
  }
  ~World() {
    draw.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  void Frame(int32_t vx, int32_t vy) {
    FillRows565(frame.FPixels, 0, kFrameHeight);
    FillRows565(light.FPixels, 52, kFrameHeight);
    std::vector<int32_t> standing;
    draw->DrawMap(vx, vy, standing);
    // The map view's draw list: layer-1 objects and figures by (y, x).
    struct Item {
      int32_t y, x, index;  // index -1 - n: figure n
    };
    std::vector<Item> list;
    list.reserve(standing.size() + kFigures);
    for (int32_t i : standing) {
      Item it{0, 0, i};
      draw->StandingSortKey(i, it.y, it.x);
      list.push_back(it);
    }
    for (int n = 0; n < kFigures; ++n)
      list.push_back({vy + 80 + (n * 53) % 480, vx + 30 + (n * 97) % 740, -1 - n});
    std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) {
      return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    for (size_t k = 0; k < list.size(); ++k) {
      const Item& it = list[k];
      if (it.index >= 0) {
        draw->DrawStandingObject(vx, vy, it.index, static_cast<int32_t>(k));
        continue;
      }
      const int n = -1 - it.index;
      std::array<uint16_t, 3> parts{22001, 11001, 0};
      role->DrawRole(it.x - vx, it.y - vy, nullptr, 1 + n % 2, 1, n % 8, n % 2, parts, frame, 0, 0,
                     1, 1, 0, 0, 0);
    }
    draw->DrawUpperObjects(vx, vy);
    draw->DrawTopObjects(vx, vy);
    objectsDrawn += static_cast<int64_t>(standing.size());
    ComposeLight565(frame.FPixels, back.data(), light.FPixels, 0x0841, kFrameHeight,
                    kFrameWidth * 2);
    benchmark::DoNotOptimize(back.data());
  }
};

World& W() {
  static World w;
  return w;
}

// Over the woods in the north-east, the busiest part of the map (about 200
// standing objects within the draw list's margins), and over the square.
constexpr int32_t kViewX = 2400, kViewY = 150;
constexpr int32_t kSquareX = 700, kSquareY = 500;

void BM_WorldFrameStill(benchmark::State& state) {
  World& w = W();
  w.draw->LoadMap("3000");
  w.objectsDrawn = 0;
  for (auto _ : state) w.Frame(kViewX, kViewY);
  state.counters["standing"] =
      benchmark::Counter(static_cast<double>(w.objectsDrawn), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorldFrameStill)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameScrolling(benchmark::State& state) {
  World& w = W();
  w.draw->LoadMap("3000");
  int32_t step = 0;
  for (auto _ : state) {
    // Back and forth across the map, a tile a frame.
    const int32_t k = step++ % 80;
    const int32_t x = 48 * (k < 40 ? k : 80 - k);
    w.Frame(x, kSquareY);
  }
}
BENCHMARK(BM_WorldFrameScrolling)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameMazeRoad(benchmark::State& state) {
  World& w = W();
  w.draw->LoadMap("9130");
  for (auto _ : state) w.Frame(kViewX, kViewY);
}
BENCHMARK(BM_WorldFrameMazeRoad)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameCopyLimit(benchmark::State& state) {
  std::vector<uint16_t> a(kFrameWidth * kFrameHeight, 1), b(kFrameWidth * kFrameHeight);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_WorldFrameCopyLimit)->Unit(benchmark::kMicrosecond);

void BM_LoadSampleMap(benchmark::State& state) {
  World& w = W();
  for (auto _ : state) benchmark::DoNotOptimize(w.draw->LoadMap("3000"));
}
BENCHMARK(BM_LoadSampleMap)->Unit(benchmark::kMillisecond);

}  // namespace
