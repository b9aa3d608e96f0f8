// The path finders as the frame uses them (chases, pets and children plan
// again every few frames): the grid finder (fill the window, search, reduce
// to turning points) beside a textbook A* of the same task on the same
// grids: 20 x 20 open and maze, the world map's window of the game (51 x
// 39) open and cut from the sample map, and the whole sample world map's
// 16-px walk grid (240 x 180) open and with its lake, ridge and woods, a
// window the game never searches; the diamond
// finder beside the same A* on 28 x 28. Then one FindFreeSpot of the map
// view on the sample map with 100 men.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "bench_astar.h"
#include "sampledata/world_map_writer.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/path/find_path.h"

namespace {

using benchastar::AStar;
using benchastar::BenchGrid;

BenchGrid OpenGrid(int w, int h) {
  BenchGrid g;
  g.w = w;
  g.h = h;
  g.blocked.assign(static_cast<size_t>(w) * h, 0);
  g.sc = 0;
  g.sr = 0;
  g.tc = w - 1;
  g.tr = h - 1;
  return g;
}

// Walls down every third column, gaps alternately at the top and bottom.
BenchGrid MazeGrid(int w, int h) {
  BenchGrid g = OpenGrid(w, h);
  for (int c = 2, k = 0; c < w - 1; c += 3, ++k)
    for (int r = 0; r < h; ++r)
      if (k % 2 == 0 ? r != h - 1 : r != 0) g.blocked[static_cast<size_t>(r) * w + c] = 1;
  return g;
}

// The sample world map's walk bits, 16-px cells.
BenchGrid SampleMapGrid(bool walls) {
  const sampledata::WorldMapData map = sampledata::SampleWorldMap();
  BenchGrid g = OpenGrid(3 * map.w, 3 * map.h);
  constexpr int kRows = 1441;
  if (walls)
    for (int c = 0; c < g.w; ++c)
      for (int r = 0; r < g.h; ++r)
        g.blocked[static_cast<size_t>(r) * g.w + c] =
            (map.walk[static_cast<size_t>(c / 8) * kRows + r] & (0x80 >> (c % 8))) != 0;
  // West end of the road to the orchard in the east, round the lake.
  auto freeNear = [&](int c, int r, int& oc, int& orow) {
    for (int d = 0; d < 40; ++d)
      for (int dc = -d; dc <= d; ++dc)
        for (int dr = -d; dr <= d; ++dr)
          if (c + dc >= 0 && r + dr >= 0 && c + dc < g.w && r + dr < g.h &&
              !g.Blocked(c + dc, r + dr)) {
            oc = c + dc;
            orow = r + dr;
            return;
          }
  };
  freeNear(4, 90, g.sc, g.sr);
  freeNear(225, 140, g.tc, g.tr);
  return g;
}

// A window of the game's world-map size (51 x 39 cells) cut from the
// sample map where it holds the most walls, searched from near one corner
// to near the opposite one, as a chase across the whole window.
BenchGrid SampleMapWindow() {
  const BenchGrid map = SampleMapGrid(true);
  constexpr int kW = 51, kH = 39;
  int bestC = 0, bestR = 0, bestWalls = -1;
  for (int r0 = 0; r0 + kH <= map.h; r0 += 3)
    for (int c0 = 0; c0 + kW <= map.w; c0 += 3) {
      int walls = 0;
      for (int r = 0; r < kH; ++r)
        for (int c = 0; c < kW; ++c) walls += map.Blocked(c0 + c, r0 + r);
      // Less than a third walls, so that the corners are joined.
      if (walls > bestWalls && walls < kW * kH / 3) {
        bestWalls = walls;
        bestC = c0;
        bestR = r0;
      }
    }
  BenchGrid g = OpenGrid(kW, kH);
  for (int r = 0; r < kH; ++r)
    for (int c = 0; c < kW; ++c)
      g.blocked[static_cast<size_t>(r) * kW + c] = map.Blocked(bestC + c, bestR + r);
  auto freeNear = [&](int c, int r, int dc, int dr, int& oc, int& orow) {
    for (int d = 0; d < kW; ++d)
      for (int k = 0; k <= d; ++k)
        for (const auto& [x, y] : {std::pair{c + dc * k, r + dr * (d - k)}})
          if (x >= 0 && y >= 0 && x < kW && y < kH && !g.Blocked(x, y)) {
            oc = x;
            orow = y;
            return;
          }
  };
  freeNear(0, 0, 1, 1, g.sc, g.sr);
  freeNear(kW - 1, kH - 1, -1, -1, g.tc, g.tr);
  return g;
}

BenchGrid MakeGrid(int kind) {
  switch (kind) {
    case 0:
      return OpenGrid(20, 20);
    case 1:
      return MazeGrid(20, 20);
    case 2:
      return SampleMapGrid(false);
    case 3:
      return SampleMapGrid(true);
    case 4:
      return OpenGrid(kMapPathColumns, kMapPathRows);
    default:
      return SampleMapWindow();
  }
}

const char* kGridNames[] = {"20x20 open", "20x20 maze", "map open", "map walls",
                            "51x39 open", "51x39 of the map"};

// One search of the grid finder as the frame makes it: fill the window,
// search, reduce to turning points. The cells of its path.
int GridFinderSearch(Tqel_FindPath& f, const BenchGrid& grid) {
  for (int r = 0; r < grid.h; ++r)
    for (int c = 0; c < grid.w; ++c) f.SetCell(c, r, grid.Blocked(c, r) ? -1 : 0);
  const bool found = f.FindPath(grid.sc, grid.sr, grid.tr, grid.tc);
  if (found) f.MakeTurns();
  return f.PathLength();
}

// One search of the diamond finder: the cost of its path.
int DiamondFinderSearch(Tqel_FindDiamondPath& f, const BenchGrid& grid) {
  f.Reset();
  for (int r = 0; r < grid.h; ++r)
    for (int c = 0; c < grid.w; ++c) f.SetCell(r, c, grid.Blocked(c, r) ? 1 : 0);
  if (!f.FindPath(grid.sr, grid.sc, grid.tr, grid.tc)) return 0;
  // 10 a step, and 1 more at every change of direction.
  return 10 * f.NodeCount() + f.TurnCount() - 1;
}

BenchGrid DiamondGrid(int kind) {
  return kind == 0 ? OpenGrid(28, 28) : MazeGrid(28, 28);
}
const char* kDiamondNames[] = {"28x28 open", "28x28 maze"};

Tqel_FindPath GridFinderFor(const BenchGrid& grid) {
  Tqel_FindPath f;
  f.SetSize(grid.w, grid.h);
  f.SetMaxLength((grid.w + grid.h) * 4);
  return f;
}

Tqel_FindDiamondPath DiamondFinderFor(const BenchGrid& grid) {
  Tqel_FindDiamondPath f;
  f.SetSize(grid.w, grid.h);
  f.SetMaxLength(8 * grid.w);
  return f;
}

// The peer must find a path as long (grid) or as costly (diamond) as the
// finder's, or the race is void.
void RaceAStar(benchmark::State& state, const BenchGrid& grid, bool diamond, int expected,
               const char* label) {
  AStar a;
  if (expected == 0 || a.Run(grid, diamond) != expected) {
    state.SkipWithError("the finder and the A* disagree on the path");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(a.Run(grid, diamond));
  state.SetLabel(label);
}

void BM_GridFinder(benchmark::State& state) {
  const BenchGrid grid = MakeGrid(static_cast<int>(state.range(0)));
  Tqel_FindPath f = GridFinderFor(grid);
  for (auto _ : state) benchmark::DoNotOptimize(GridFinderSearch(f, grid));
  state.SetLabel(kGridNames[state.range(0)]);
}
BENCHMARK(BM_GridFinder)->DenseRange(0, 5);

void BM_AStarGrid(benchmark::State& state) {
  const BenchGrid grid = MakeGrid(static_cast<int>(state.range(0)));
  Tqel_FindPath f = GridFinderFor(grid);
  RaceAStar(state, grid, false, GridFinderSearch(f, grid), kGridNames[state.range(0)]);
}
BENCHMARK(BM_AStarGrid)->DenseRange(0, 5);

void BM_DiamondFinder(benchmark::State& state) {
  const BenchGrid grid = DiamondGrid(static_cast<int>(state.range(0)));
  Tqel_FindDiamondPath f = DiamondFinderFor(grid);
  for (auto _ : state) benchmark::DoNotOptimize(DiamondFinderSearch(f, grid));
  state.SetLabel(kDiamondNames[state.range(0)]);
}
BENCHMARK(BM_DiamondFinder)->DenseRange(0, 1);

void BM_AStarDiamond(benchmark::State& state) {
  const BenchGrid grid = DiamondGrid(static_cast<int>(state.range(0)));
  Tqel_FindDiamondPath f = DiamondFinderFor(grid);
  RaceAStar(state, grid, true, DiamondFinderSearch(f, grid), kDiamondNames[state.range(0)]);
}
BENCHMARK(BM_AStarDiamond)->DenseRange(0, 1);

// The sample map as the map view's drawer answers it.
class BenchDrawer : public TMapDrawer {
 public:
  explicit BenchDrawer(const BenchGrid& g) : grid(g) {}
  bool IsBlockedCell(int32_t col, int32_t row) const override {
    if (col < 0 || row < 0 || col >= grid.w || row >= grid.h) return true;
    return grid.Blocked(col, row);
  }
  BenchGrid grid;
};

void BM_FindFreeSpot(benchmark::State& state) {
  BenchDrawer drawer(SampleMapGrid(true));
  TMapDrawer* savedDrawer = qel_MapDrawer;
  qel_MapDrawer = &drawer;
  auto mans = std::make_unique<Tqel_ManManager>(1);
  qel_Mans = mans.get();
  for (int i = 0; i < 100; ++i) {
    Tqel_Man* m = mans->GetMan(mans->AddMan(100 + i));
    m->FTargetX = 1500 + (i % 10) * 20;
    m->FTargetY = 1400 + (i / 10) * 20;
  }
  Tqel_MapCtrl view;
  for (auto _ : state) {
    int32_t x = 1600, y = 1500;
    benchmark::DoNotOptimize(view.FindFreeSpot(x, y, 50));
  }
  qel_Mans = nullptr;
  qel_MapDrawer = savedDrawer;
}
BENCHMARK(BM_FindFreeSpot);

}  // namespace
