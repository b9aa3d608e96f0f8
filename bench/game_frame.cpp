// A whole game frame of the program in the sample town: the client as
// main() starts it, on the sample data and a headless display, logged in
// against the test server in the same thread. The world road's player
// stands on the high street with the town's NPCs and monsters, 200 more
// men (with the town's followers: carts, pets, hired guards) round him,
// forty items on the ground, the town's light, the control bar, the chat
// log and the inventory window open. The frame is the program's own
// (ticks, scene, windows, the present), the server's answers included.
// Beside it: a memcpy of the 800x600 frame (the limit) and the bare keyed
// blits of the same layers (a plain copy of the ground and of the windows'
// area, and one keyed blit of a 56x96 figure frame per layer a figure
// draws). The resident memory in the town is reported as a counter. And
// the battle view's frame with 40 units: the own unit against 39 wolves and
// bandits that the server opens the battle with.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/qel_game.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "foundation/tables/item_table.h"
#include "foundation/text/common_ini.h"
#include "graphics/pictures/qel_graph.h"
#include "graphics/sprites/mainrole.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/fs.h"
#include "platform/input_script.h"
#include "sampledata/sampledata.h"
#include "testserver/battle_script.h"
#include "testserver/ground_lists.h"
#include "testserver/population.h"
#include "testserver/testserver.h"
#include "testserver/world_road.h"
#include "bench_runs.h"

namespace {

constexpr int kMoreMen = 200;
constexpr int kGroundItems = 40;
// The high street: the view's origin is (800, 320) there.
constexpr uint16_t kStreetX = 1260, kStreetY = 620;

// Resident memory of this process in MB.
double ResidentMb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

plat::InputEvent Key(plat::InputEvent::Kind kind, int32_t key) {
  plat::InputEvent e;
  e.kind = kind;
  e.key = key;
  return e;
}
plat::InputEvent Mouse(plat::InputEvent::Kind kind, int32_t x, int32_t y) {
  plat::InputEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.button = 1;
  e.clicks = 1;
  return e;
}

struct TownGame {
  std::string dir;
  testserver::TestServer server{testserver::Scenario::Accounts};
  std::unique_ptr<TForm1> form;
  plat::HeadlessDisplay* display = nullptr;
  uint32_t clock = 432000;
  std::filesystem::path savedCwd;
  double residentMb = 0;

  // battle: the server then opens a battle against 39 opponents, which
  // the frames show.
  explicit TownGame(bool battle = false) {
    dir = (std::filesystem::temp_directory_path() / ("qel_bench_game_" + std::to_string(getpid())))
              .string() +
          "/";
    std::filesystem::remove_all(dir);
    sampledata::WriteAll(dir);
    savedCwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    plat::SetExeFolderForTest(dir);
    plat::SetSleeper([](uint32_t) {});
    plat::SetTickSource([this] { return clock; });
    InitResourcePaths();
    InitCommonIni();
    QelGameStartup();
    InitChineseFonts();
    testserver::SetUpWorldRoad(server);
    server.Clock = [this] { return clock; };
    if (!server.Start(0)) std::abort();
    form = std::make_unique<TForm1>(
        [this](plat::WindowMode, std::string&) {
          auto d = std::make_unique<plat::HeadlessDisplay>(800, 600);
          display = d.get();
          return d;
        },
        [this] { return clock; });
    if (form->FormCreate({"-gwsip", "127.0.0.1", "-gwsport", std::to_string(server.Port())}) !=
        TStartResult::Running)
      std::abort();
    using K = plat::InputEvent::Kind;
    const auto press = [this](int32_t key) {
      display->QueueEvent(Key(K::KeyDown, key));
      Frames(1);
      display->QueueEvent(Key(K::KeyUp, key));
      Frames(5);
    };
    const auto type = [this](const char* text) {
      plat::InputEvent e;
      e.kind = K::Text;
      e.text = text;
      display->QueueEvent(e);
      Frames(5);
    };
    Frames(5);
    press(' ');
    Frames(10);
    type("veteran");
    press('\t');
    type("secret2");
    press('\r');
    if (!FramesUntil([this] { return SceneReadies() >= 1; })) std::abort();
    // The walkers' first round puts the own man on the town's entry once:
    // the move to the street waits for it.
    Frames(static_cast<int>(testserver::kTownWalkPeriodMs / 20) + 10);
    server.SendSceneChange(testserver::kTownMap, kStreetX, kStreetY, 4);
    if (!FramesUntil([this] { return SceneReadies() >= 2; })) std::abort();
    // The crowd: the town's men again and again under new ids, standing
    // round the high street, each with the followers his record carries.
    const std::vector<testserver::TownMan>& town = testserver::TownPopulation();
    for (int i = 0; i < kMoreMen; ++i) {
      testserver::TownMan m = town[static_cast<size_t>(i) % town.size()];
      m.RoleId = 60000 + i;
      m.Point = {static_cast<uint16_t>(840 + (i * 37) % 720),
                 static_cast<uint16_t>(360 + (i * 53) % 520)};
      m.Route.clear();
      server.SendToClient(2, testserver::TownManEnterBody(m));
    }
    std::string ground;
    for (int i = 0; i < kGroundItems; ++i) {
      const uint16_t code = testserver::TownGroundItems()[static_cast<size_t>(i) % 5].Code;
      for (uint16_t v : {code, uint16_t{0}}) ground += {char(v & 0xFF), char(v >> 8)};
      ground += char(200);
      for (int v : {820 + (i * 71) % 760, 340 + (i * 43) % 540})
        ground += {char(v & 0xFF), char(v >> 8)};
    }
    server.SendToClient(61, ground);
    // The inventory window, opened with its button (the town's frame).
    if (!battle) {
      display->QueueEvent(Mouse(K::MouseMove, 778, 150));
      Frames(2);
      display->QueueEvent(Mouse(K::MouseDown, 778, 150));
      Frames(1);
      display->QueueEvent(Mouse(K::MouseUp, 778, 150));
    }
    Frames(100);
    if (const char* shot = std::getenv("QEL_BENCH_SHOT"))
      plat::SaveScreenshot(shot, display->LastFrame().data(), 800, 600, 1600);
    residentMb = ResidentMb();
    if (battle) {
      server.BattleOpponents = testserver::kBattleMaxOpponents;
      server.StartBattle();
      Frames(150);
      if (const char* shot = std::getenv("QEL_BENCH_BATTLE_SHOT"))
        plat::SaveScreenshot(shot, display->LastFrame().data(), 800, 600, 1600);
    }
    if (std::getenv("QEL_BENCH_TRACE"))
      for (const auto& r : server.Requests()) std::fprintf(stderr, "%s\n", r.fields.c_str());
  }
  ~TownGame() {
    form->FormDestroy();
    form.reset();
    server.Stop();
    ReleaseFonts();
    QelGameFinalize();
    plat::SetTickSource({});
    plat::SetSleeper({});
    plat::SetExeFolderForTest("");
    std::filesystem::current_path(savedCwd);
    std::filesystem::remove_all(dir);
  }
  int SceneReadies() const {
    int n = 0;
    for (const auto& r : server.Requests()) n += r.code == 114;
    return n;
  }
  void Frame() {
    clock += 20;
    server.Poll(0);
    std::vector<plat::InputEvent> events;
    display->PumpEvents(events);
    form->DXTimer1Timer(events);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  template <typename Done>
  bool FramesUntil(Done done) {
    for (int i = 0; i < 1000; ++i) {
      if (done()) return true;
      Frame();
    }
    return false;
  }
};

void BM_TownGameFrame(benchmark::State& state) {
  TownGame game;
  for (auto _ : state) {
    game.Frame();
    benchmark::DoNotOptimize(game.display->LastFrame().data());
  }
  state.counters["resident_MB"] = game.residentMb;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TownGameFrame)->Unit(benchmark::kMicrosecond)->Iterations(500);

// The battle view with 40 units: the own unit and 39 wolves and bandits.
void BM_BattleFrame40Units(benchmark::State& state) {
  TownGame game(true);
  for (auto _ : state) {
    game.Frame();
    benchmark::DoNotOptimize(game.display->LastFrame().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleFrame40Units)->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<uint16_t> a(800 * 600, 1), b(800 * 600);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);

// The floor of the same layers: the ground and the windows' area copied
// plain, and a keyed blit of a figure frame for each layer the town's
// figures draw (four a man: shadow, body, clothes, weapon; two an NPC or
// monster or follower: shadow and body).
void BM_TownFrameBareKeyedBlits(benchmark::State& state) {
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("qel_bench_layers_" + std::to_string(getpid())))
          .string() +
      "/";
  std::filesystem::create_directories(dir);
  sampledata::WriteAll(dir);
  qel_SharePath = dir;
  LoadItemTable();
  BuildItemCodeIndex();
  Tmainrole role;
  role.SetBudgetsForMemoryClass(3);
  int32_t slot = -1;
  role.GetBodySprite(1, 1, 0, 0, slot);
  const BodySpriteSlot& body = role.BodySlots[slot];
  const SpriteFrameRecord& f = body.Frames[0];
  role.Expander.ExpandFrame(0, 0, 0, f.Width, f.Height, body.FramePixels[0], body.Palette.data(),
                            0);
  Tqel_PlainPic figure(role.Expander.Width, role.Expander.Height);
  for (int i = 0; i < figure.FWidth * figure.FHeight; ++i)
    figure.FPixels[i] = role.Expander.Buffer[i];
  figure.SetTransparent(true);
  figure.SetKeyColor(0);
  Tqel_PlainPic ground(800, 600), frame(800, 600);
  // The town's own men (8) and NPCs and monsters (12) besides the crowd,
  // and about a follower for every second man.
  const int men = kMoreMen + 8, others = 12 + men / 2;
  const int layers = 4 * men + 2 * others;
  const benchruns::RunsPicture figureRuns(figure);
  for (auto _ : state) {
    frame.Draw(0, 0, ground, Keying::Off);
    for (int i = 0; i < layers; ++i)
      figureRuns.Draw(frame, 30 + (i * 37) % 740 - 28, 100 + (i * 53) % 500 - 150);
    frame.Draw(0, 0, ground, Keying::Off);  // the windows' area, drawn over
    benchmark::ClobberMemory();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TownFrameBareKeyedBlits)->Unit(benchmark::kMicrosecond);

}  // namespace
