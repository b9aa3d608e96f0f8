#pragma once
// The textbook A* that the path finders are raced against, on a grid of
// blocked cells: bench/path_finders.cpp puts it beside each finder, and the NPC
// frame's peer makes the searches of its chasers with it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace benchastar {

struct BenchGrid {
  int w = 0, h = 0;
  std::vector<uint8_t> blocked;  // row-major
  int sc = 0, sr = 0, tc = 0, tr = 0;
  bool Blocked(int c, int r) const { return blocked[static_cast<size_t>(r) * w + c] != 0; }
};

// The textbook A* raced against each finder, solving the finder's own task: a
// binary heap of (f, g, node) with the usual tie rule (of equal f, the larger
// g first, so that the search runs on along a path instead of widening over
// every node of equal f), a closed set, every array reset for each search,
// stopping when the goal leaves the heap. The grid finder's task is fewest
// cells over 8 neighbours (every step costs 1, the Chebyshev distance is the
// estimate, neighbours N, W, S, E, NW, SW, SE, NE); the diamond finder's is
// 10 a straight step and 11 one that turns from the way into the node, with
// 10 x the Chebyshev distance as the estimate and its own neighbour order.
struct AStar {
  std::vector<int> g;
  std::vector<int> parent;
  std::vector<uint8_t> closed;
  // The cells of the path found (the grid task), or its cost (the diamond
  // task); 0 for none.
  int Run(const BenchGrid& grid, bool diamond) {
    const int n = grid.w * grid.h;
    g.assign(static_cast<size_t>(n), std::numeric_limits<int>::max());
    parent.assign(static_cast<size_t>(n), -1);
    closed.assign(static_cast<size_t>(n), 0);
    const int unit = diamond ? 10 : 1;
    auto h = [&](int c, int r) {
      return unit * std::max(std::abs(c - grid.tc), std::abs(r - grid.tr));
    };
    struct Entry {
      int f, g, node;
    };
    // The heap's top is the smallest f, of those the largest g.
    const auto later = [](const Entry& a, const Entry& b) {
      return a.f != b.f ? a.f > b.f : a.g < b.g;
    };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    const int start = grid.sr * grid.w + grid.sc, target = grid.tr * grid.w + grid.tc;
    g[static_cast<size_t>(start)] = 0;
    open.push({h(grid.sc, grid.sr), 0, start});
    static const int gridDc[8] = {0, -1, 0, 1, -1, -1, 1, 1},
                     gridDr[8] = {-1, 0, 1, 0, -1, 1, 1, -1};
    static const int diamondDc[8] = {0, 1, 1, 1, 0, -1, -1, -1},
                     diamondDr[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const int* dc = diamond ? diamondDc : gridDc;
    const int* dr = diamond ? diamondDr : gridDr;
    while (!open.empty()) {
      const int node = open.top().node;
      open.pop();
      if (closed[static_cast<size_t>(node)]) continue;
      closed[static_cast<size_t>(node)] = 1;
      if (node == target) {
        if (diamond) return g[static_cast<size_t>(node)];
        int len = 1;
        for (int p = node; p != start; p = parent[static_cast<size_t>(p)]) ++len;
        return len;
      }
      const int c = node % grid.w, r = node / grid.w;
      const int p = parent[static_cast<size_t>(node)];
      const int inC = p < 0 ? 0 : c - p % grid.w, inR = p < 0 ? 0 : r - p / grid.w;
      for (int k = 0; k < 8; ++k) {
        const int nc = c + dc[k], nr = r + dr[k];
        if (nc < 0 || nr < 0 || nc >= grid.w || nr >= grid.h || grid.Blocked(nc, nr)) continue;
        const int m = nr * grid.w + nc;
        if (closed[static_cast<size_t>(m)]) continue;
        const bool turns = diamond && p >= 0 && (dc[k] != inC || dr[k] != inR);
        const int d = g[static_cast<size_t>(node)] + unit + (turns ? 1 : 0);
        if (d < g[static_cast<size_t>(m)]) {
          g[static_cast<size_t>(m)] = d;
          parent[static_cast<size_t>(m)] = node;
          open.push({d + h(nc, nr), d, m});
        }
      }
    }
    return 0;
  }
};

}  // namespace benchastar
