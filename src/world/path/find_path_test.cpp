#include "world/path/find_path.h"

#include "sampledata/world_map_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// A grid finder over a picture of its cells: '#' blocked, anything else free.
Tqel_FindPath GridOf(const std::vector<std::string>& rows, int32_t maxLength = 0) {
  Tqel_FindPath f;
  const int32_t w = static_cast<int32_t>(rows[0].size()), h = static_cast<int32_t>(rows.size());
  f.SetSize(w, h);
  f.SetMaxLength(maxLength > 0 ? maxLength : (w + h) * 4);
  for (int32_t r = 0; r < h; ++r)
    for (int32_t c = 0; c < w; ++c)
      f.SetCell(c, r, rows[static_cast<size_t>(r)][c] == '#' ? -1 : 0);
  return f;
}

std::vector<std::pair<int, int>> PathOf(const Tqel_FindPath& f) {
  std::vector<std::pair<int, int>> out;
  for (int32_t i = 0; i < f.PathLength(); ++i)
    out.emplace_back(f.PathCell(i).Col, f.PathCell(i).Row);
  return out;
}

using Cells = std::vector<std::pair<int, int>>;

TEST(GridFinderTraceLine, LinesStopBeforeTheFirstWall) {
  const std::vector<std::string> open(10, std::string(10, '.'));
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    int sc, sr, tr, tc;
    Cells cells;
  } cases[] = {
      {"own cell", open, 4, 4, 4, 4, {{4, 4}}},
      {"column axis leads", open, 0, 0, 2, 4, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {"row axis leads", open, 0, 0, 4, 2, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
      {"a tie goes along columns", open, 3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},
      {"same column upwards", open, 2, 5, 2, 2, {{2, 5}, {2, 4}, {2, 3}, {2, 2}}},
      {"wall",
       {"....#.....", "....#.....", "....#.....", "....#....."},
       1,
       2,
       2,
       8,
       {{1, 2}, {2, 2}, {3, 2}}},
      {"blocked start", {"#...", "...."}, 0, 0, 1, 3, {}},
  };
  for (const Case& c : cases) {
    Tqel_FindPath f = GridOf(c.grid);
    f.TraceLine(c.sc, c.sr, c.tr, c.tc);
    EXPECT_EQ(PathOf(f), c.cells) << c.what;
  }
}

TEST(GridFinderFindPath, StraightStepsWinTiesAndTheOrderIsNWSE) {
  // Two routes around the wall cell are equally short: south-east is tried
  // before north-east.
  Tqel_FindPath f = GridOf({".....", ".....", ".#...", ".....", "....."});
  ASSERT_TRUE(f.FindPath(0, 2, 2, 2));
  EXPECT_EQ(PathOf(f), (Cells{{0, 2}, {1, 3}, {2, 2}}));
  // A straight step before a diagonal one.
  Tqel_FindPath g = GridOf({"...", "...", "..."});
  ASSERT_TRUE(g.FindPath(0, 0, 1, 2));
  EXPECT_EQ(PathOf(g), (Cells{{0, 0}, {1, 0}, {2, 1}}));
}

TEST(GridFinderFindPath, AroundAWallWithTurningPoints) {
  Tqel_FindPath f = GridOf({
      "..........",
      "..........",
      "....#.....",
      "....#.....",
      "....#.....",
      "..........",
  });
  ASSERT_TRUE(f.FindPath(1, 3, 3, 8));
  const Cells path = PathOf(f);
  ASSERT_EQ(path.front(), (std::pair<int, int>{1, 3}));
  ASSERT_EQ(path.back(), (std::pair<int, int>{8, 3}));
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_LE(std::abs(path[i].first - path[i - 1].first), 1);
    EXPECT_LE(std::abs(path[i].second - path[i - 1].second), 1);
    EXPECT_FALSE(path[i].first == 4 && path[i].second >= 2 && path[i].second <= 4)
        << "through the wall";
  }
  EXPECT_EQ(path.size(), 8u);  // 7 steps: the wall costs no more than its corner
}

TEST(GridFinderFindPath, FailuresLeaveNoPath) {
  // A blocked target.
  Tqel_FindPath a = GridOf({"....", "...#"});
  EXPECT_FALSE(a.FindPath(0, 0, 1, 3));
  EXPECT_EQ(a.PathLength(), 0);
  // A walled-in target.
  Tqel_FindPath b = GridOf({".....", "...##", "...#."});
  EXPECT_FALSE(b.FindPath(0, 0, 2, 4));
  EXPECT_EQ(b.PathLength(), 0);
  // A path longer than the wave limit (6 cells, limit 5).
  Tqel_FindPath c = GridOf({"......"}, 5);
  EXPECT_FALSE(c.FindPath(0, 0, 0, 5));
  EXPECT_EQ(c.PathLength(), 0);
  Tqel_FindPath d = GridOf({"......"}, 6);
  EXPECT_TRUE(d.FindPath(0, 0, 0, 5));
  EXPECT_EQ(d.PathLength(), 6);
  // A blocked start is still a start.
  Tqel_FindPath e = GridOf({"#..."});
  EXPECT_TRUE(e.FindPath(0, 0, 0, 3));
  EXPECT_EQ(e.PathLength(), 4);
}

TEST(GridFinderMakeTurns, StraightAndLShapedPaths) {
  Tqel_FindPath f = GridOf({"......"});
  ASSERT_TRUE(f.FindPath(0, 0, 0, 5));
  f.MakeTurns();
  ASSERT_EQ(f.TurnCount(), 1);
  EXPECT_EQ(f.Turn(0), 0);
  // East, east, then south-east: one change of direction.
  Tqel_FindPath g = GridOf({"....", "...."});
  ASSERT_TRUE(g.FindPath(0, 0, 1, 3));
  ASSERT_EQ(PathOf(g), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
  g.MakeTurns();
  ASSERT_EQ(g.TurnCount(), 2);
  EXPECT_EQ(g.Turn(0), 0);
  EXPECT_EQ(g.Turn(1), 2);
}

TEST(GridFinderMakeTurns, TurnIndexesPastAByte) {
  // A zigzag corridor of more than 256 cells turns beyond index 255.
  std::vector<std::string> rows;
  for (int r = 0; r < 20; ++r) {
    std::string row(30, '.');
    if (r % 2 == 1) {
      row.assign(30, '#');
      row[(r / 2) % 2 == 0 ? 29 : 0] = '.';
    }
    rows.push_back(row);
  }
  Tqel_FindPath f = GridOf(rows, 400);
  ASSERT_TRUE(f.FindPath(0, 0, 18, (9 % 2 == 0) ? 29 : 0));
  f.MakeTurns();
  ASSERT_GT(f.PathLength(), 256);
  EXPECT_GT(f.Turn(f.TurnCount() - 1), 255);
}

TEST(GridFinderFindPath, TheWordWideWaveFindsTheSamePathsAsTheCellList) {
  // Windows up to 64 columns spread their wave a row at a time; wider ones
  // a cell at a time. A window of the game's size and the same window
  // widened past 64 columns by walls must give the same answer and the same
  // path, over walls of every density, blocked starts and short wave limits.
  std::mt19937 random(2024);
  int found = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const int32_t w = kMapPathColumns, h = kMapPathRows, wide = 70;
    const int density = static_cast<int>(random() % 60);
    const int32_t limit = trial % 7 == 0 ? static_cast<int32_t>(random() % 40 + 2) : (w + h) * 4;
    Tqel_FindPath narrow, broad;
    narrow.SetSize(w, h);
    broad.SetSize(wide, h);
    narrow.SetMaxLength(limit);
    broad.SetMaxLength(limit);
    // The narrow window is given cell by cell, row by row, or row by row
    // with some cells changed afterwards.
    const int way = trial % 3;
    for (int32_t r = 0; r < h; ++r) {
      uint64_t walls = 0;
      for (int32_t c = 0; c < wide; ++c) {
        const bool wall = c >= w || static_cast<int>(random() % 100) < density;
        broad.SetCell(c, r, wall ? -1 : 0);
        if (c < w && wall) walls |= uint64_t{1} << c;
        if (way == 0) narrow.SetCell(c, r, wall ? -1 : 0);
      }
      if (way != 0) narrow.SetRowWalls(r, walls);
    }
    if (way == 2)
      for (int k = 0; k < 40; ++k) {
        const int32_t c = static_cast<int32_t>(random() % w),
                      r = static_cast<int32_t>(random() % h);
        const int16_t v = narrow.GetCell(c, r) == -1 ? 0 : -1;
        narrow.SetCell(c, r, v);
        broad.SetCell(c, r, v);
      }
    const int32_t sc = static_cast<int32_t>(random() % w), sr = static_cast<int32_t>(random() % h);
    const int32_t tc = static_cast<int32_t>(random() % w), tr = static_cast<int32_t>(random() % h);
    const bool a = narrow.FindPath(sc, sr, tr, tc);
    const bool b = broad.FindPath(sc, sr, tr, tc);
    ASSERT_EQ(a, b) << "trial " << trial;
    ASSERT_EQ(PathOf(narrow), PathOf(broad)) << "trial " << trial;
    // A second search without filling again reads the first one's wave
    // numbers in both forms alike.
    const bool again = narrow.FindPath(tc, tr, sr, sc);
    ASSERT_EQ(again, broad.FindPath(tc, tr, sr, sc)) << "trial " << trial;
    ASSERT_EQ(PathOf(narrow), PathOf(broad)) << "trial " << trial;
    found += a;
  }
  EXPECT_GT(found, 200);
  EXPECT_LT(found, 590);
}

// The wave as a list of cells for any window, as the finder spread it
// before it spread words of rows: the reference the faster forms must match
// cell for cell, frontier limit and wave limit included.
struct CellListWave {
  int32_t w, h, limit;
  std::vector<int16_t> cells;
  Cells path;
  bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < w && r < h; }
  int16_t& At(int c, int r) { return cells[static_cast<size_t>(r) * static_cast<size_t>(w) + c]; }
  bool Run(int sc, int sr, int tr, int tc) {
    path.clear();
    if (!Inside(tc, tr) || !Inside(sc, sr) || At(tc, tr) == -1 || limit < 1) return false;
    if (sc == tc && sr == tr) {
      path = {{sc, sr}};
      return true;
    }
    At(tc, tr) = 1;
    const size_t capacity = static_cast<size_t>(w + h) * 4;
    static const int dc[8] = {0, -1, 0, 1, -1, -1, 1, 1}, dr[8] = {-1, 0, 1, 0, -1, 1, 1, -1};
    Cells current{{tc, tr}}, next;
    int wave = 1;
    bool reached = false;
    for (int round = 1; round < limit && !reached; ++round) {
      ++wave;
      next.clear();
      for (size_t e = current.size(); e-- > 0 && !reached;)
        for (int k = 0; k < 8; ++k) {
          const int c = current[e].first + dc[k], r = current[e].second + dr[k];
          if (!Inside(c, r)) continue;
          const bool isStart = c == sc && r == sr;
          if (At(c, r) != 0 && !isStart) continue;
          At(c, r) = static_cast<int16_t>(wave);
          if (isStart) {
            reached = true;
            break;
          }
          if (next.size() >= capacity) return false;
          next.emplace_back(c, r);
        }
      if (!reached && next.empty()) return false;
      std::swap(current, next);
    }
    if (!reached) return false;
    Cells walk{{sc, sr}};
    for (int n = wave - 1; n >= 1; --n) {
      int k = 0;
      while (k < 8 && !(Inside(walk.back().first + dc[k], walk.back().second + dr[k]) &&
                        At(walk.back().first + dc[k], walk.back().second + dr[k]) == n))
        ++k;
      if (k == 8) return false;
      walk.emplace_back(walk.back().first + dc[k], walk.back().second + dr[k]);
    }
    path = walk;
    return true;
  }
};

// An H of corridors with an H at each of its corners, and so on down: all
// leaves lie equally far from the centre, so the waves from there grow
// wider than the frontier.
void DrawHTree(std::vector<std::string>& rows, int x, int y, int half) {
  if (half < 2) return;
  for (int i = -half; i <= half; ++i) {
    rows[static_cast<size_t>(y)][static_cast<size_t>(x + i)] = '.';
    rows[static_cast<size_t>(y + i)][static_cast<size_t>(x - half)] = '.';
    rows[static_cast<size_t>(y + i)][static_cast<size_t>(x + half)] = '.';
  }
  for (int sy : {-half, half})
    for (int sx : {-half, half}) DrawHTree(rows, x + sx, y + sy, half / 2);
}

TEST(GridFinderFindPath, WindowsPastAWordFindWhatTheCellListFound) {
  // Windows wider or taller than 64 cells: random walls of every density
  // (blocked starts, short wave limits), the sample world map's walls at
  // 16 px, and an H-tree whose waves outgrow the frontier.
  struct Window {
    std::vector<std::string> rows;
    int sc, sr, tr, tc, limit;
  };
  std::vector<Window> windows;
  std::mt19937 random(80);
  const std::pair<int, int> shapes[] = {{70, 39}, {130, 20}, {40, 100}, {200, 70}};
  for (int trial = 0; trial < 400; ++trial) {
    const auto [w, h] = shapes[trial % 4];
    const int density = static_cast<int>(random() % 50);
    Window win{
        std::vector<std::string>(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.')),
        0,
        0,
        0,
        0,
        trial % 9 == 0 ? static_cast<int>(random() % 60 + 2) : (w + h) * 4};
    for (auto& row : win.rows)
      for (char& ch : row)
        if (static_cast<int>(random() % 100) < density) ch = '#';
    win.sc = static_cast<int>(random() % w);
    win.sr = static_cast<int>(random() % h);
    win.tc = static_cast<int>(random() % w);
    win.tr = static_cast<int>(random() % h);
    windows.push_back(win);
  }
  const sampledata::WorldMapData map = sampledata::SampleWorldMap();
  std::vector<std::string> mapRows(static_cast<size_t>(3 * map.h),
                                   std::string(static_cast<size_t>(3 * map.w), '.'));
  for (int r = 0; r < 3 * map.h; ++r)
    for (int c = 0; c < 3 * map.w; ++c)
      if (map.walk[static_cast<size_t>(c / 8) * 1441 + static_cast<size_t>(r)] & (0x80 >> (c % 8)))
        mapRows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
  for (int k = 0; k < 12; ++k) {
    const int w = 3 * map.w, h = 3 * map.h;
    windows.push_back({mapRows, static_cast<int>(random() % w), static_cast<int>(random() % h),
                       static_cast<int>(random() % h), static_cast<int>(random() % w),
                       (w + h) * 4});
  }
  std::vector<std::string> tree(255, std::string(255, '#'));
  DrawHTree(tree, 127, 127, 64);
  for (const auto& [sc, sr, tr, tc] : {std::array{1, 1, 127, 127}, std::array{253, 1, 127, 127},
                                       std::array{127, 127, 253, 253}, std::array{1, 1, 253, 253}})
    windows.push_back({tree, sc, sr, tr, tc, 2040});
  int found = 0;
  for (size_t i = 0; i < windows.size(); ++i) {
    const Window& win = windows[i];
    Tqel_FindPath f = GridOf(win.rows, win.limit);
    CellListWave ref{f.Width(), f.Height(), win.limit, {}, {}};
    for (const std::string& row : win.rows)
      for (char ch : row) ref.cells.push_back(ch == '#' ? -1 : 0);
    const bool expected = ref.Run(win.sc, win.sr, win.tr, win.tc);
    ASSERT_EQ(f.FindPath(win.sc, win.sr, win.tr, win.tc), expected) << "window " << i;
    ASSERT_EQ(PathOf(f), ref.path) << "window " << i;
    found += expected;
    // A search given up leaves the grid as the cell list left it.
    if (!expected) {
      for (int32_t r = 0; r < f.Height(); ++r)
        for (int32_t c = 0; c < f.Width(); ++c)
          ASSERT_EQ(f.GetCell(c, r), ref.At(c, r)) << "window " << i << " cell " << c << "," << r;
    }
  }
  EXPECT_GT(found, 100);
  EXPECT_LT(found, 390);
}

TEST(GridFinderFindPath, WindowsOfAWordFindWhatTheCellListFound) {
  // The game's windows spread their wave a row of bits at a time: against
  // the cell list, cell for cell, over random walls of every density, open
  // ground (where the wave is a whole ring and every row of it is written),
  // blocked starts and short wave limits, with the walls given cell by
  // cell or as rows of walls with cells changed afterwards, which the
  // search must see.
  std::mt19937 random(82);
  const std::pair<int32_t, int32_t> shapes[] = {
      {kMapPathColumns, kMapPathRows}, {kScenePathColumns, kScenePathRows}, {20, 20}, {64, 64},
      {64, 1}, {1, 64}};
  int found = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const auto [w, h] = shapes[trial % 6];
    const int density = trial % 5 == 0 ? 0 : static_cast<int>(random() % 60);
    const int32_t limit =
        trial % 7 == 0 ? static_cast<int32_t>(random() % 40 + 1) : (w + h) * 4;
    std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
    for (auto& row : rows)
      for (char& ch : row)
        if (static_cast<int>(random() % 100) < density) ch = '#';
    Tqel_FindPath f;
    f.SetSize(w, h);
    f.SetMaxLength(limit);
    const bool asRows = trial % 2 == 1;
    for (int32_t r = 0; r < h; ++r) {
      uint64_t walls = 0;
      for (int32_t c = 0; c < w; ++c) {
        const bool wall = rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#';
        if (wall) walls |= uint64_t{1} << c;
        if (!asRows) f.SetCell(c, r, wall ? -1 : 0);
      }
      if (asRows) f.SetRowWalls(r, walls);
    }
    if (asRows)
      for (int k = 0; k < 30; ++k) {
        const int32_t c = static_cast<int32_t>(random() % static_cast<uint32_t>(w));
        const int32_t r = static_cast<int32_t>(random() % static_cast<uint32_t>(h));
        char& ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
        ch = ch == '#' ? '.' : '#';
        f.SetCell(c, r, ch == '#' ? -1 : 0);
      }
    CellListWave ref{w, h, limit, {}, {}};
    for (const std::string& row : rows)
      for (char ch : row) ref.cells.push_back(ch == '#' ? -1 : 0);
    const auto cell = [&](int32_t n) {
      return static_cast<int32_t>(random() % static_cast<uint32_t>(n));
    };
    const int32_t sc = cell(w), sr = cell(h), tc = cell(w), tr = cell(h);
    const bool expected = ref.Run(sc, sr, tr, tc);
    ASSERT_EQ(f.FindPath(sc, sr, tr, tc), expected) << w << "x" << h << " trial " << trial;
    ASSERT_EQ(PathOf(f), ref.path) << w << "x" << h << " trial " << trial;
    found += expected;
  }
  EXPECT_GT(found, 250);
  EXPECT_LT(found, 590);
}

TEST(GridFinderFindPath, WorldMapWindowsOfTheSampleMapFindWhatTheCellListFound) {
  // The world map's window (51 x 39) as the game searches it: open, and cut
  // at many places from the sample map's walk grid (16-px cells). For many
  // starts and targets each the answer, the path cell for cell and the
  // wave numbers left in the grid (the start's own wave aside) are the cell
  // list's; a second search on the grid as the first one left it agrees too.
  const sampledata::WorldMapData map = sampledata::SampleWorldMap();
  const int32_t mapW = 3 * map.w, mapH = 3 * map.h;
  const auto mapBlocked = [&](int32_t c, int32_t r) {
    return (map.walk[static_cast<size_t>(c / 8) * 1441 + static_cast<size_t>(r)] &
            (0x80 >> (c % 8))) != 0;
  };
  const int32_t w = kMapPathColumns, h = kMapPathRows;
  std::vector<std::vector<std::string>> windows;
  windows.emplace_back(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
  for (int32_t r0 = 0; r0 + h <= mapH; r0 += 35)
    for (int32_t c0 = 0; c0 + w <= mapW; c0 += 47) {
      std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
      for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c)
          if (mapBlocked(c0 + c, r0 + r)) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
      windows.push_back(rows);
    }
  ASSERT_GT(windows.size(), 12u);
  std::mt19937 random(83);
  int found = 0, trials = 0;
  for (size_t i = 0; i < windows.size(); ++i)
    for (int k = 0; k < 40; ++k) {
      // Corner to corner as a chase across the window, then anywhere.
      const bool corners = k < 4;
      const int32_t sc = corners ? (k & 1) * (w - 1) : static_cast<int32_t>(random() % w);
      const int32_t sr = corners ? (k >> 1) * (h - 1) : static_cast<int32_t>(random() % h);
      const int32_t tc = corners ? w - 1 - sc : static_cast<int32_t>(random() % w);
      const int32_t tr = corners ? h - 1 - sr : static_cast<int32_t>(random() % h);
      Tqel_FindPath f = GridOf(windows[i]);
      CellListWave ref{w, h, f.MaxLength(), {}, {}};
      for (const std::string& row : windows[i])
        for (char ch : row) ref.cells.push_back(ch == '#' ? -1 : 0);
      ++trials;
      const bool expected = ref.Run(sc, sr, tr, tc);
      ASSERT_EQ(f.FindPath(sc, sr, tr, tc), expected) << "window " << i << " pair " << k;
      ASSERT_EQ(PathOf(f), ref.path) << "window " << i << " pair " << k;
      // The list form writes the cells of the start's wave met before the
      // start; the row form writes none but the start.
      const int32_t last = expected ? static_cast<int32_t>(ref.path.size()) : -2;
      CellListWave again{w, h, f.MaxLength(), {}, {}};
      for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c) {
          const int16_t v = f.GetCell(c, r);
          again.cells.push_back(v);
          if (ref.At(c, r) == last && (c != sc || r != sr)) {
            ASSERT_TRUE(v == 0 || v == last) << "window " << i << " cell " << c << "," << r;
            continue;
          }
          ASSERT_EQ(v, ref.At(c, r)) << "window " << i << " cell " << c << "," << r;
        }
      found += expected;
      // The way back on the grid as this search left it.
      const bool back = again.Run(tc, tr, sr, sc);
      ASSERT_EQ(f.FindPath(tc, tr, sr, sc), back) << "window " << i << " pair " << k;
      ASSERT_EQ(PathOf(f), again.path) << "window " << i << " pair " << k;
    }
  EXPECT_GT(found, trials / 3);
  EXPECT_LT(found, trials);
}

TEST(GridFinderFindPath, TheSearchInWallsFindsWhatTheGridSearchFound) {
  // The chasers' search takes the window as rows of walls and keeps its
  // waves as bits: over random walls of every density (blocked starts and
  // targets, short wave limits), windows of the game's sizes and of up to
  // 64 x 64 cells, and an H-tree, its answer and path are the grid
  // search's, and the grid it never used is left as it was.
  std::mt19937 random(81);
  const std::pair<int32_t, int32_t> shapes[] = {{kMapPathColumns, kMapPathRows},
                                                {kScenePathColumns, kScenePathRows},
                                                {64, 64},
                                                {7, 3},
                                                {1, 40},
                                                {64, 1}};
  int found = 0, trials = 0;
  const auto check = [&](int32_t w, int32_t h, const std::vector<uint64_t>& walls, int32_t limit,
                         int32_t sc, int32_t sr, int32_t tr, int32_t tc) {
    Tqel_FindPath grid, bits;
    grid.SetSize(w, h);
    bits.SetSize(w, h);
    grid.SetMaxLength(limit);
    bits.SetMaxLength(limit);
    for (int32_t r = 0; r < h; ++r) grid.SetRowWalls(r, walls[static_cast<size_t>(r)]);
    // The bits finder's grid holds something else: it must stay so.
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < w; ++c) bits.SetCell(c, r, static_cast<int16_t>((c * 7 + r) % 5 - 1));
    const bool a = grid.FindPath(sc, sr, tr, tc);
    const bool b = bits.FindPathInWalls(walls.data(), sc, sr, tr, tc);
    ++trials;
    found += b;
    EXPECT_EQ(a, b) << w << "x" << h << " trial " << trials;
    EXPECT_EQ(PathOf(grid), PathOf(bits)) << w << "x" << h << " trial " << trials;
    for (int32_t r = 0; r < h; ++r)
      for (int32_t c = 0; c < w; ++c)
        ASSERT_EQ(bits.GetCell(c, r), (c * 7 + r) % 5 - 1) << "trial " << trials;
    if (a && grid.PathLength() > 1) {
      grid.MakeTurns();
      bits.MakeTurns();
      ASSERT_EQ(grid.TurnCount(), bits.TurnCount());
      for (int32_t i = 0; i < grid.TurnCount(); ++i) EXPECT_EQ(grid.Turn(i), bits.Turn(i));
    }
  };
  for (int trial = 0; trial < 900; ++trial) {
    const auto [w, h] = shapes[trial % 6];
    const int density = static_cast<int>(random() % 60);
    const int32_t limit = trial % 7 == 0 ? static_cast<int32_t>(random() % 40 + 1) : (w + h) * 4;
    std::vector<uint64_t> walls(static_cast<size_t>(h), 0);
    for (auto& row : walls)
      for (int32_t c = 0; c < w; ++c)
        if (static_cast<int>(random() % 100) < density) row |= uint64_t{1} << c;
    const auto cell = [&](int32_t n) {
      return static_cast<int32_t>(random() % static_cast<uint32_t>(n));
    };
    // Now and then one cell off the window, or start and target alike.
    const int32_t sc = trial % 37 == 0 ? w : cell(w), sr = cell(h);
    const int32_t tc = cell(w), tr = trial % 41 == 0 ? -1 : cell(h);
    check(w, h, walls, limit, sc, sr, tr, tc);
    if (trial % 13 == 0) check(w, h, walls, limit, tc, tr, tr, tc);
  }
  // An H of corridors in the largest window: waves that split and split.
  std::vector<std::string> tree(63, std::string(63, '#'));
  DrawHTree(tree, 31, 31, 16);
  std::vector<uint64_t> walls(63, 0);
  for (int32_t r = 0; r < 63; ++r)
    for (int32_t c = 0; c < 63; ++c)
      if (tree[static_cast<size_t>(r)][static_cast<size_t>(c)] == '#')
        walls[static_cast<size_t>(r)] |= uint64_t{1} << c;
  for (const auto& [sc, sr, tr, tc] : {std::array{15, 15, 31, 31}, std::array{47, 15, 31, 31},
                                       std::array{31, 31, 47, 47}, std::array{15, 15, 47, 47}}) {
    check(63, 63, walls, 504, sc, sr, tr, tc);
    check(63, 63, walls, 20, sc, sr, tr, tc);
  }
  EXPECT_GT(found, 300);
  EXPECT_LT(found, 880);
}

// --- diamond finder

Tqel_FindDiamondPath DiamondOf(const std::vector<std::string>& rows) {
  Tqel_FindDiamondPath f;
  const int32_t cols = static_cast<int32_t>(rows[0].size()), n = static_cast<int32_t>(rows.size());
  f.SetSize(cols, n);
  f.SetMaxLength(8 * cols);
  f.Reset();
  for (int32_t r = 0; r < n; ++r)
    for (int32_t c = 0; c < cols; ++c)
      f.SetCell(r, c, rows[static_cast<size_t>(r)][c] == '#' ? 1 : 0);
  return f;
}

TEST(DiamondFinder, ATurnCostsOneMoreSoFewerTurnsWin) {
  Tqel_FindDiamondPath straight = DiamondOf({".....", ".....", "....."});
  ASSERT_TRUE(straight.FindPath(0, 0, 0, 4));
  EXPECT_EQ(straight.NodeCount(), 4);
  ASSERT_EQ(straight.TurnCount(), 1);
  EXPECT_EQ(straight.TurnAt(0).Row, 0);
  EXPECT_EQ(straight.TurnAt(0).Col, 4);
  // Around a wall cell four steps long either way: down and up again in
  // two diagonal runs (one turn, cost 41) beats going over row 1 (two
  // turns, 42) or zigzagging (three, 43).
  Tqel_FindDiamondPath around = DiamondOf({"..#..", ".....", "....."});
  ASSERT_TRUE(around.FindPath(0, 0, 0, 4));
  EXPECT_EQ(around.NodeCount(), 4);
  ASSERT_EQ(around.TurnCount(), 2);
  EXPECT_EQ((std::pair{around.TurnAt(0).Row, around.TurnAt(0).Col}), (std::pair{0, 4}));
  EXPECT_EQ((std::pair{around.TurnAt(1).Row, around.TurnAt(1).Col}), (std::pair{2, 2}));
}

TEST(DiamondFinder, SameCellEnclosedAndBlockedTargets) {
  Tqel_FindDiamondPath f = DiamondOf({"...", ".#.", "..."});
  EXPECT_TRUE(f.FindPath(0, 0, 0, 0));
  EXPECT_EQ(f.NodeCount(), 0);
  f.Reset();
  EXPECT_FALSE(f.FindPath(0, 0, 1, 1));
  Tqel_FindDiamondPath g = DiamondOf({"....", "..##", "..#."});
  EXPECT_FALSE(g.FindPath(0, 0, 2, 3));
}

// The search as a list walk: the open list in joining order, scanned for
// the smallest f (first on ties) at every pick. The finder keeps a ring of
// buckets of one f each instead; both must give the same path.
struct ListSearch {
  int cols, rows;
  std::vector<int> blocked, g, f, parent, order;
  std::vector<bool> closed;
  std::vector<int> list;
  std::vector<std::pair<int, int>> turns;
  int tr, tc;
  bool Run(int sr, int sc, int targetRow, int targetCol) {
    tr = targetRow;
    tc = targetCol;
    const int n = cols * rows;
    g.assign(n, 0);
    f.assign(n, 0);
    parent.assign(n, -1);
    closed.assign(n, false);
    list.clear();
    const int start = sr * cols + sc;
    Expand(start);
    for (;;) {
      int best = -1;
      for (int i : list)
        if (!closed[i] && (best < 0 || f[i] < f[best])) best = i;
      if (best < 0) return false;
      if (best == tr * cols + tc) {
        for (int node = best, last = -1; node != start; node = parent[node]) {
          const int p = parent[node];
          const int dr = node / cols - p / cols, dc = node % cols - p % cols;
          const int code = (dr + 1) * 3 + (dc + 1);
          if (code != last) turns.emplace_back(node / cols, node % cols);
          last = code;
        }
        return true;
      }
      Expand(best);
    }
  }
  void Expand(int node) {
    static const int dr[8] = {-1, -1, 0, 1, 1, 1, 0, -1}, dc[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    const int r = node / cols, c = node % cols, p = parent[node];
    for (int k = 0; k < 8; ++k) {
      const int nr = r + dr[k], nc = c + dc[k];
      if (nr < 0 || nc < 0 || nr >= rows || nc >= cols) continue;
      const int m = nr * cols + nc;
      if (blocked[m] || closed[m]) continue;
      const bool straight = p < 0 || (r - p / cols == dr[k] && c - p % cols == dc[k]);
      const int d = g[node] + (straight ? 10 : 11);
      const int h = 10 * std::max(std::abs(tr - nr), std::abs(tc - nc));
      if (parent[m] < 0) {
        g[m] = d;
        f[m] = d + h;
        parent[m] = node;
        list.push_back(m);
      } else if (d < g[m]) {
        g[m] = d;
        f[m] = d + h;
        parent[m] = node;
      }
    }
    closed[node] = true;
  }
};

TEST(DiamondFinder, TheBucketsPickAsTheListScanWouldOnRandomFloors) {
  std::mt19937 rng(7);
  // Besides a fresh finder each round, one finder reset and filled again
  // for every search, as the floors' walks use theirs: what a search left
  // behind must not reach the next one.
  Tqel_FindDiamondPath reused;
  reused.SetSize(28, 28);
  reused.SetMaxLength(8 * 28);
  for (int round = 0; round < 300; ++round) {
    const int n = 28;
    std::vector<std::string> rows(n, std::string(n, '.'));
    const int density = static_cast<int>(rng() % 40);
    for (auto& row : rows)
      for (char& ch : row)
        if (static_cast<int>(rng() % 100) < density) ch = '#';
    const int sr = static_cast<int>(rng() % n), sc = static_cast<int>(rng() % n);
    const int tr = static_cast<int>(rng() % n), tc = static_cast<int>(rng() % n);
    rows[static_cast<size_t>(sr)][sc] = '.';
    rows[static_cast<size_t>(tr)][tc] = '.';
    if (sr == tr && sc == tc) continue;
    Tqel_FindDiamondPath finder = DiamondOf(rows);
    ListSearch ref{n, n, {}, {}, {}, {}, {}, {}, {}, {}, 0, 0};
    for (const auto& row : rows)
      for (char ch : row) ref.blocked.push_back(ch == '#');
    const bool expected = ref.Run(sr, sc, tr, tc);
    reused.Reset();
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c)
        reused.SetCell(r, c, rows[static_cast<size_t>(r)][c] == '#' ? 1 : 0);
    ASSERT_EQ(finder.FindPath(sr, sc, tr, tc), expected) << "round " << round;
    ASSERT_EQ(reused.FindPath(sr, sc, tr, tc), expected) << "round " << round;
    if (!expected) continue;
    for (const Tqel_FindDiamondPath* f : {&finder, &reused}) {
      std::vector<std::pair<int, int>> got;
      for (int32_t i = 0; i < f->TurnCount(); ++i)
        got.emplace_back(f->TurnAt(i).Row, f->TurnAt(i).Col);
      EXPECT_EQ(got, ref.turns) << "round " << round;
    }
  }
}

TEST(PathFinders, TheGameStageSizes) {
  CreatePathFinders();
  ASSERT_NE(qel_MapPath, nullptr);
  EXPECT_EQ(qel_MapPath->Width(), 51);
  EXPECT_EQ(qel_MapPath->Height(), 39);
  EXPECT_EQ(qel_MapPath->MaxLength(), 360);
  EXPECT_EQ(qel_ScenePath->Width(), 41);
  EXPECT_EQ(qel_ScenePath->MaxLength(), 288);
  EXPECT_EQ(qel_DiamondPath->Columns(), 28);
  EXPECT_EQ(qel_DiamondPath->MaxLength(), 224);
  EXPECT_NE(qel_ChildMapPath, qel_MapPath);
  EXPECT_NE(qel_CreatureScenePath, qel_ScenePath);
  FreePathFinders();
  EXPECT_EQ(qel_MapPath, nullptr);
}

}  // namespace
