// One frame of a crowded map's NPCs and monsters: 800 NPCs (half of them
// pacing) and 500 monsters (wandering, 50 of them chasing the own man),
// every one ticked and put on the draw list, beside the floor of the same
// work done bare: one walk-formula step and one draw-list insert per
// figure. The worst frame has all 50 chasers at a turn: ten of them fill
// their path windows and search new paths (the most a frame searches), the
// others wait at their turns; a plain frame has them walking. The worst
// frame's peer adds to the bare steps and inserts the ten searches made
// plainly: the textbook A* of bench_path_finders over the same ten windows
// (walls, start and goal read from the crowd before the timing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench_astar.h"
#include "bench_field.h"
#include "foundation/util/frame_clock.h"
#include "world/lists/player_list.h"
#include "world/man/man_manager.h"
#include "world/map_view/map_ctrl.h"
#include "world/map_view/map_drawer.h"
#include "world/npcs/hunters.h"
#include "world/npcs/npcs.h"
#include "world/path/find_path.h"
#include "world/world_services.h"

namespace {

constexpr int kNpcs = 800;
constexpr int kMonsters = 500;
constexpr int kChasers = 50;
constexpr uint32_t kFrameMs = 20;

class FieldScene : public TSceneService {
 public:
  uint16_t CurrentMap() const override { return 2000; }
  uint8_t GameHour() const override { return 5; }
};

struct ChaserStart {
  int32_t x, y;
};

struct Crowd {
  std::unique_ptr<Tqel_PlayerManager> players = std::make_unique<Tqel_PlayerManager>();
  std::unique_ptr<Tqel_ManManager> mans;
  std::unique_ptr<Tqel_NPCManager> npcs = std::make_unique<Tqel_NPCManager>();
  std::unique_ptr<Tqel_HunterManager> hunters = std::make_unique<Tqel_HunterManager>();
  std::unique_ptr<Tqel_MapCtrl> view = std::make_unique<Tqel_MapCtrl>();
  BenchFieldDrawer drawer;
  FieldScene scene;
  std::vector<ChaserStart> chaserStarts;
  const int32_t viewX = 1600, viewY = 1200;

  Crowd() {
    qel_NowTime = 100000;
    qel_Players = players.get();
    mans = std::make_unique<Tqel_ManManager>(1);
    qel_Mans = mans.get();
    qel_MapCtrl = view.get();
    view->SetMapSize(4000, 4000);
    qel_MapDrawer = &drawer;
    qel_SceneService = &scene;
    qel_NPCManager = npcs.get();
    qel_HunterManager = hunters.get();
    CreatePathFinders();
    Tqel_Man& own = *mans->MyRole;
    own.NowMap = 2000;
    own.SetX(viewX + 400);
    own.SetY(viewY + 300);
    own.FTargetX = own.GetX();
    own.FTargetY = own.GetY();
    std::mt19937 random(39);
    const auto inView = [&](int32_t margin, int32_t& x, int32_t& y) {
      x = viewX + margin + static_cast<int32_t>(random() % static_cast<uint32_t>(800 - 2 * margin));
      y = viewY + margin + static_cast<int32_t>(random() % static_cast<uint32_t>(600 - 2 * margin));
    };
    for (int i = 0; i < kNpcs; ++i) {
      const int32_t slot = npcs->AddNpc(static_cast<int16_t>(i), 30001, "npc");
      Tqel_NPC& n = *npcs->NpcAt(slot);
      inView(60, n.FX, n.FY);
      n.FHomeX = n.FStartX = n.FTargetX = n.FX;
      n.FHomeY = n.FStartY = n.FTargetY = n.FY;
      // Every other NPC paces between its home and a point nearby.
      n.FWander = i % 2 == 0 ? 1 : 0;
      n.FAltX = n.FX + 40;
      n.FAltY = n.FY + 20;
      n.FVisible = true;
    }
    for (int i = 0; i < kMonsters; ++i) {
      const int32_t slot = hunters->Add(static_cast<uint16_t>(i), static_cast<uint16_t>(i), 300);
      Tqel_Hunter& h = *hunters->GetAt(slot);
      // Homes far enough inside the view that a wander (110 px at most,
      // a free spot up to 50 px beyond) stays in it.
      inView(170, h.FX, h.FY);
      h.FHomeX = h.FStartX = h.FTargetX = h.FX;
      h.FHomeY = h.FStartY = h.FTargetY = h.FY;
      h.FVisible = true;
      if (i < kChasers) {
        // 200..390 px from the own man, inside their leash and the view: at
        // 3.3 px a frame none comes within the 60 px of a catch before the
        // walking frames put it back.
        const double a = i * 0.7;
        h.FX = own.GetX() + static_cast<int32_t>(std::cos(a) * (240 + i * 3));
        h.FY = own.GetY() + static_cast<int32_t>(std::sin(a) * (200 + i * 2));
        h.FHomeX = h.FX;
        h.FHomeY = h.FY;
        chaserStarts.push_back({h.FX, h.FY});
        h.FState = kHunterChasing;
        h.FTarget = &own;
        h.FTargetId = own.FRoleID;
      }
    }
  }
  ~Crowd() {
    FreePathFinders();
    qel_HunterManager = nullptr;
    qel_NPCManager = nullptr;
    qel_SceneService = nullptr;
    qel_MapDrawer = nullptr;
    qel_MapCtrl = nullptr;
    qel_Mans = nullptr;
    qel_Players = nullptr;
  }
  // A chaser back at its place, standing at a turn (start and target
  // alike), so that its next step searches a new path.
  void ChaserAtATurn(int i) {
    Tqel_Hunter& h = *hunters->GetAt(i);
    h.FX = h.FStartX = h.FTargetX = chaserStarts[static_cast<size_t>(i)].x;
    h.FY = h.FStartY = h.FTargetY = chaserStarts[static_cast<size_t>(i)].y;
    h.FState = kHunterChasing;
  }
  void ChasersAtATurn() {
    for (int i = 0; i < kChasers; ++i) ChaserAtATurn(i);
  }
  void Frame() {
    qel_NowTime += kFrameMs;
    view->ClearDrawList();
    npcs->Tick();
    hunters->Tick();
    npcs->AddToDrawList(viewX, viewY);
    hunters->AddToDrawList(viewX, viewY);
  }
};

Crowd& C() {
  static Crowd c;
  return c;
}

int ChasersStillChasing(const Crowd& c) {
  int n = 0;
  for (int i = 0; i < kChasers; ++i) n += c.hunters->GetAt(i)->FState == kHunterChasing;
  return n;
}

void BM_NpcsAndMonstersFrameAllChasersReplan(benchmark::State& state) {
  Crowd& c = C();
  for (auto _ : state) {
    c.ChasersAtATurn();
    c.Frame();
    benchmark::DoNotOptimize(c.view->FDrawCount);
  }
  if (ChasersStillChasing(c) != kChasers) state.SkipWithError("a chaser stopped chasing");
  if (c.view->FDrawCount != kNpcs + kMonsters) {
    static std::string why;
    why = "figures missing on the list: " + std::to_string(c.view->FDrawCount);
    state.SkipWithError(why.c_str());
  }
  state.SetItemsProcessed(state.iterations() * (kNpcs + kMonsters));
}
BENCHMARK(BM_NpcsAndMonstersFrameAllChasersReplan)->Unit(benchmark::kMicrosecond);

void BM_NpcsAndMonstersFrameChasersWalking(benchmark::State& state) {
  Crowd& c = C();
  c.ChasersAtATurn();
  c.Frame();  // every chaser has a path now
  int frames = 0;
  bool allChasing = true;
  for (auto _ : state) {
    // Back to the start every 0.6 s of game time, before anyone arrives: a
    // catch would send every other chaser home and leave a cheaper frame.
    if (++frames % 30 == 0) {
      allChasing = allChasing && ChasersStillChasing(c) == kChasers;
      c.ChasersAtATurn();
      c.Frame();
    }
    c.Frame();
    benchmark::DoNotOptimize(c.view->FDrawCount);
  }
  if (!allChasing || ChasersStillChasing(c) != kChasers)
    state.SkipWithError("a chaser stopped chasing");
  state.SetItemsProcessed(state.iterations() * (kNpcs + kMonsters));
}
BENCHMARK(BM_NpcsAndMonstersFrameChasersWalking)->Unit(benchmark::kMicrosecond);

// The peer: the same 1300 figures go on the list every frame, and as many
// of them walk as walk in an average frame of the crowd (the pacing NPCs
// between their rests, the wandering monsters between theirs, the chasers:
// counted on the crowd itself before the timing, as the figures whose point
// moved in a frame, over 30 s of its frames), each one bare walk step a
// frame toward its target (the distance, a step of speed x 20 ms, the new
// point), turning back at the end of its leg; the others stand. (Figures
// that arrived once and then stood for good would leave the peer with no
// walk step at all after its first frames.)
int WalkersPerFrame(Crowd& c) {
  static const int walkers = [&c] {
    constexpr int kFrames = 1500;
    std::vector<std::pair<int32_t, int32_t>> points(kNpcs + kMonsters);
    const auto pointOf = [&c](int i) {
      if (i < kNpcs) return std::make_pair(c.npcs->NpcAt(i)->FX, c.npcs->NpcAt(i)->FY);
      const Tqel_Hunter& h = *c.hunters->GetAt(i - kNpcs);
      return std::make_pair(h.FX, h.FY);
    };
    for (int i = 0; i < kNpcs + kMonsters; ++i) points[static_cast<size_t>(i)] = pointOf(i);
    int64_t moved = 0;
    // The walking frames' own course: the chasers back at their turns
    // every 30 frames.
    c.ChasersAtATurn();
    for (int f = 1; f <= kFrames; ++f) {
      if (f % 30 == 0) c.ChasersAtATurn();
      c.Frame();
      for (int i = 0; i < kNpcs + kMonsters; ++i) {
        const auto p = pointOf(i);
        moved += p != points[static_cast<size_t>(i)];
        points[static_cast<size_t>(i)] = p;
      }
    }
    return static_cast<int>((moved + kFrames / 2) / kFrames);
  }();
  return walkers;
}

struct BareFigures {
  struct Figure {
    double x, y, tx, ty, ox, oy;
  };
  std::vector<Figure> figures;
  std::unique_ptr<Tqel_MapCtrl> view = std::make_unique<Tqel_MapCtrl>();

  explicit BareFigures(int walking) {
    std::mt19937 random(40);
    constexpr int kFigures = kNpcs + kMonsters;
    for (int i = 0; i < kFigures; ++i) {
      const double x = 1600 + random() % 800, y = 1200 + random() % 600;
      const double tx = x + random() % 200 - 100.0, ty = y + random() % 200 - 100.0;
      // Spread evenly over the list.
      if ((i + 1) * walking / kFigures != i * walking / kFigures)
        figures.push_back({x, y, tx, ty, x, y});
      else
        figures.push_back({tx, ty, tx, ty, tx, ty});
    }
  }
  void Frame() {
    view->ClearDrawList();
    for (Figure& f : figures) {
      const double dx = f.tx - f.x, dy = f.ty - f.y;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double step = 200.0 * kFrameMs / 1000.0;
      if (d > step) {
        f.x += dx * step / d;
        f.y += dy * step / d;
      } else {
        f.x = f.tx;
        f.y = f.ty;
        std::swap(f.tx, f.ox);
        std::swap(f.ty, f.oy);
      }
      view->AddDrawItem(nullptr, 0, static_cast<int32_t>(f.x), static_cast<int32_t>(f.y));
    }
  }
};

void BM_BareWalkStepsAndListInserts(benchmark::State& state) {
  BareFigures bare(WalkersPerFrame(C()));
  for (auto _ : state) {
    bare.Frame();
    benchmark::DoNotOptimize(bare.view->FDrawCount);
  }
  state.counters["walking"] = WalkersPerFrame(C());
  state.SetItemsProcessed(state.iterations() * (kNpcs + kMonsters));
}
BENCHMARK(BM_BareWalkStepsAndListInserts)->Unit(benchmark::kMicrosecond);

// The windows the ten chasers of the worst frame search, placed as a chase
// places one on the map's path grid.
constexpr int32_t kPathCell = kHunterMapCell;

struct ChaserSearch {
  benchastar::BenchGrid grid;
  std::array<uint64_t, 64> walls{};  // the same cells, a word a row
  int32_t originCol = 0, originRow = 0;
};

ChaserSearch ChaserWindow(const Crowd& c, const ChaserStart& start) {
  const Tqel_Man& own = *c.mans->MyRole;
  const int32_t ownCol = start.x / kPathCell, ownRow = start.y / kPathCell;
  const int32_t manCol = own.GetX() / kPathCell, manRow = own.GetY() / kPathCell;
  ChaserSearch s;
  s.originCol = HunterWindowOrigin(ownCol, manCol, kMapPathColumns, kHunterMapSpanX);
  s.originRow = HunterWindowOrigin(ownRow, manRow, kMapPathRows, kHunterMapSpanY);
  benchastar::BenchGrid& g = s.grid;
  g.w = kMapPathColumns;
  g.h = kMapPathRows;
  g.blocked.assign(static_cast<size_t>(g.w) * g.h, 0);
  for (int r = 0; r < g.h; ++r)
    for (int col = 0; col < g.w; ++col) {
      const int32_t mapCol = s.originCol + col, mapRow = s.originRow + r;
      // Cells off the map's top or left are walls, as a chase sees them.
      const bool wall = mapCol < 0 || mapRow < 0 || c.drawer.IsBlockedCell(mapCol, mapRow);
      g.blocked[static_cast<size_t>(r) * g.w + col] = wall;
      if (wall) s.walls[static_cast<size_t>(r)] |= uint64_t{1} << col;
    }
  g.sc = ownCol - s.originCol;
  g.sr = ownRow - s.originRow;
  g.tc = manCol - s.originCol;
  g.tr = manRow - s.originRow;
  return s;
}

// The program's grid finder on a window: the cells of its path, and the
// point a chase walks to next (the first turn, or the end of a straight
// path), each on the map.
struct FinderAnswer {
  std::vector<TPathCell> cells;
  int32_t nextX = 0, nextY = 0;
};
FinderAnswer FinderOn(Tqel_FindPath& f, const ChaserSearch& s) {
  FinderAnswer a;
  const benchastar::BenchGrid& g = s.grid;
  if (!f.FindPathInWalls(s.walls.data(), g.sc, g.sr, g.tr, g.tc)) return a;
  f.MakeTurns();
  for (int32_t i = 0; i < f.PathLength(); ++i) a.cells.push_back(f.PathCell(i));
  if (f.PathLength() > 1) {
    const TPathCell& next = f.PathCell(f.TurnCount() > 1 ? f.Turn(1) : f.PathLength() - 1);
    a.nextX = (next.Col + s.originCol) * kPathCell + kPathCell / 2;
    a.nextY = (next.Row + s.originRow) * kPathCell + kPathCell / 2;
  }
  return a;
}

bool SamePath(const std::vector<TPathCell>& a, const std::vector<TPathCell>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].Col != b[i].Col || a[i].Row != b[i].Row) return false;
  return true;
}

// The ten windows the worst frame searches, read from the crowd: one frame
// with every chaser at a turn shows which ten searched (they alone walk
// on) and the point each took. Each of them is then put back at its turn
// and ticked alone, so that the finder holds its own search: the window
// must give the finder that path and point, and the A* a path as long;
// otherwise why says what failed and the race is void.
std::vector<benchastar::BenchGrid> WorstFrameSearches(Crowd& c, std::string& why) {
  c.ChasersAtATurn();
  c.Frame();
  std::vector<int> searched;
  std::vector<ChaserStart> took;
  for (int i = 0; i < kChasers; ++i) {
    const Tqel_Hunter& h = *c.hunters->GetAt(i);
    const ChaserStart& start = c.chaserStarts[static_cast<size_t>(i)];
    if (h.FTargetX == start.x && h.FTargetY == start.y) continue;  // waits at its turn
    searched.push_back(i);
    took.push_back({h.FTargetX, h.FTargetY});
  }
  if (searched.size() != static_cast<size_t>(THunterWallRows::kSearchesPerTick)) {
    why = std::to_string(searched.size()) + " chasers searched in the frame";
    return {};
  }
  Tqel_FindPath& finder = *qel_CreatureMapPath;
  benchastar::AStar astar;
  std::vector<benchastar::BenchGrid> grids;
  for (size_t k = 0; k < searched.size(); ++k) {
    const int i = searched[k];
    Tqel_Hunter& h = *c.hunters->GetAt(i);
    c.ChaserAtATurn(i);
    h.Tick();
    std::vector<TPathCell> ownSearch;
    for (int32_t n = 0; n < finder.PathLength(); ++n) ownSearch.push_back(finder.PathCell(n));
    const ChaserSearch s = ChaserWindow(c, c.chaserStarts[static_cast<size_t>(i)]);
    const FinderAnswer window = FinderOn(finder, s);
    if (h.FTargetX != took[k].x || h.FTargetY != took[k].y || window.cells.empty() ||
        !SamePath(ownSearch, window.cells) || window.nextX != took[k].x ||
        window.nextY != took[k].y) {
      why = "chaser " + std::to_string(i) + "'s window is not the one it searched";
      return {};
    }
    if (astar.Run(s.grid, false) != static_cast<int>(window.cells.size())) {
      why = "the finder and the A* disagree on chaser " + std::to_string(i) + "'s path";
      return {};
    }
    grids.push_back(s.grid);
  }
  return grids;
}

// The worst frame's peer: the bare steps and inserts, and the ten searches
// of its chasers made by the textbook A*.
void BM_BareWalkStepsTenSearchesAndListInserts(benchmark::State& state) {
  static std::string why;
  const std::vector<benchastar::BenchGrid> searches = WorstFrameSearches(C(), why);
  if (searches.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  BareFigures bare(WalkersPerFrame(C()));
  benchastar::AStar astar;
  for (auto _ : state) {
    bare.Frame();
    for (const benchastar::BenchGrid& grid : searches)
      benchmark::DoNotOptimize(astar.Run(grid, false));
    benchmark::DoNotOptimize(bare.view->FDrawCount);
  }
  state.SetItemsProcessed(state.iterations() * (kNpcs + kMonsters));
}
BENCHMARK(BM_BareWalkStepsTenSearchesAndListInserts)->Unit(benchmark::kMicrosecond);

}  // namespace
