// The burst of messages that follows a scene change, through the game
// stage's dispatcher and its real handlers: the own man enters the map (8),
// 200 men come into view (2), 2,000 ground items are listed (61) and 500
// walk steps of those men arrive (6). Beside it, the same four bodies only
// decoded field by field with the bounds-checked reader the handlers use:
// the floor any handler pays to read them. The entry itself reloads the
// map's drawer and event pack, so a second figure leaves it out. The first
// two figures run on an empty data folder, where every archive the entry
// looks for is missing; a third runs the whole burst on the sample data
// set, where the town's map and archives are found and read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/shell/game_set.h"
#include "app/stage_ctrl.h"
#include "app/standard_windows.h"
#include "foundation/files/resource_paths.h"
#include "foundation/util/frame_clock.h"
#include "net/link_services.h"
#include "net/net_common.h"
#include "net/qel_commute.h"
#include "platform/fs.h"
#include "sampledata/sampledata.h"
#include "testserver/population.h"
#include "world/man/man_manager.h"

namespace {

constexpr int32_t kOwnId = 7;
constexpr int kMen = 200;
constexpr int kItems = 2000;
constexpr int kSteps = 500;
constexpr size_t kManRecord = 90;

struct Le {
  std::string s;
  Le& u8(uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    return *this;
  }
  Le& u16(uint32_t v) { return u8(v).u8(v >> 8); }
  Le& u32(uint32_t v) { return u16(v).u16(v >> 16); }
};

struct Burst {
  std::string enter, men, items, steps;
  explicit Burst(uint16_t map = 1000) {
    enter = Le().u16(map).u16(800).u16(600).u8(2).s;
    Le m;
    for (int i = 0; i < kMen; ++i) {
      std::string record(kManRecord, '\0');
      const uint16_t x = static_cast<uint16_t>(400 + (i % 20) * 32);
      const uint16_t y = static_cast<uint16_t>(300 + (i / 20) * 32);
      record[0] = static_cast<char>(x & 0xFF);
      record[1] = static_cast<char>(x >> 8);
      record[2] = static_cast<char>(y & 0xFF);
      record[3] = static_cast<char>(y >> 8);
      record[4] = static_cast<char>(i % 8);
      m.u32(static_cast<uint32_t>(10000 + i)).u16(1000);
      m.s += record;
    }
    men = m.s;
    Le it;
    for (int i = 0; i < kItems; ++i)
      it.u16(static_cast<uint32_t>(30001 + i % 50))
          .u16(static_cast<uint32_t>(i))
          .u8(1)
          .u16(static_cast<uint32_t>(16 * (i % 100)))
          .u16(static_cast<uint32_t>(16 * (i / 100)));
    items = it.s;
    Le st;
    for (int i = 0; i < kSteps; ++i) {
      const uint32_t x = 400 + static_cast<uint32_t>(i % 20) * 32;
      const uint32_t y = 300 + static_cast<uint32_t>((i / 20) % 10) * 32;
      st.u32(static_cast<uint32_t>(10000 + i % kMen)).u16(x).u16(y).u16(x + 16).u16(y + 16);
    }
    steps = st.s;
  }
};

// A game stage as the program builds it: the start-up's standard windows,
// then the stage controller entered into the game.
struct GameStage {
  std::string dir;
  Tqel_GameSet gameSet;
  std::unique_ptr<Tqel_StageCtrl> stage;
  explicit GameStage(bool sampleData = false) {
    dir = (std::filesystem::temp_directory_path() /
           (sampleData ? "qel_bench_scene_entry_sample" : "qel_bench_scene_entry"))
              .string() +
          "/";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (sampleData) sampledata::WriteAll(dir);
    qel_SharePath = dir;
    qel_VevivPath = dir;
    plat::SetExeFolderForTest(dir);
    qel_NowTime = 500000;
    ResetLinkServices();
    LinkServices().NowTime = [] { return qel_NowTime; };
    CreateStandardWindows();
    qel_GameSet = &gameSet;
    stage = std::make_unique<Tqel_StageCtrl>();
    qel_StageCtrl = stage.get();
    stage->LeaveNewsStage();
    stage->FOwnRoleId = kOwnId;
    stage->FNextStage = kStageGame;
    stage->LeaveStage();
  }
  ~GameStage() {
    stage.reset();
    qel_StageCtrl = nullptr;
    qel_GameSet = nullptr;
    FreeStandardWindows();
    ResetLinkServices();
    std::filesystem::remove_all(dir);
  }
  void DropSent() {
    if (!qel_Commute) return;
    qel_Commute->FPriorityQueue.clear();
    qel_Commute->FNormalQueue.clear();
  }
};

void RunWholeBurst(benchmark::State& state, bool sampleData) {
  GameStage g(sampleData);
  const Burst b(sampleData ? testserver::kTownMap : 1000);
  for (auto _ : state) {
    g.stage->DispatchMessage(8, b.enter);
    g.stage->DispatchMessage(2, b.men);
    g.stage->DispatchMessage(61, b.items);
    g.stage->DispatchMessage(6, b.steps);
    state.PauseTiming();
    g.DropSent();
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(qel_Mans->FManCount);
  state.SetItemsProcessed(state.iterations() * (1 + kMen + kItems + kSteps));
}

void BM_SceneEntryBurst(benchmark::State& state) {
  RunWholeBurst(state, false);
}
BENCHMARK(BM_SceneEntryBurst)->Unit(benchmark::kMicrosecond);

// The same on the sample data, into its town: what a player's entry costs.
void BM_SceneEntryBurstSampleData(benchmark::State& state) {
  RunWholeBurst(state, true);
}
BENCHMARK(BM_SceneEntryBurstSampleData)->Unit(benchmark::kMicrosecond);

// The same burst with the own man's entry done outside the timing: what the
// men, ground-item and walk handlers cost on a map already loaded.
void BM_ViewBurstAfterEntry(benchmark::State& state) {
  GameStage g;
  const Burst b;
  for (auto _ : state) {
    state.PauseTiming();
    g.stage->DispatchMessage(8, b.enter);
    g.DropSent();
    state.ResumeTiming();
    g.stage->DispatchMessage(2, b.men);
    g.stage->DispatchMessage(61, b.items);
    g.stage->DispatchMessage(6, b.steps);
  }
  benchmark::DoNotOptimize(qel_Mans->FManCount);
  state.SetItemsProcessed(state.iterations() * (kMen + kItems + kSteps));
}
BENCHMARK(BM_ViewBurstAfterEntry)->Unit(benchmark::kMicrosecond);

// The peer: every field of the same bodies read with the checked reader.
void BM_CheckedReaderDecode(benchmark::State& state) {
  const Burst b;
  for (auto _ : state) {
    uint64_t sum = 0;
    TNetMsgReader r(b.enter);
    sum += r.ReadWord() + r.ReadWord() + r.ReadWord() + r.ReadByte();
    r.SetData(b.men);
    while (r.Remaining() >= 6 + kManRecord) {
      sum += static_cast<uint32_t>(r.ReadInt32()) + r.ReadWord();
      sum += r.ReadBytes(kManRecord).size();
    }
    r.SetData(b.items);
    while (r.Remaining() >= 9)
      sum += r.ReadWord() + static_cast<uint16_t>(r.ReadInt16()) + r.ReadByte() + r.ReadWord() +
             r.ReadWord();
    r.SetData(b.steps);
    while (r.Remaining() >= 12)
      sum += static_cast<uint32_t>(r.ReadInt32()) + r.ReadWord() + r.ReadWord() + r.ReadWord() +
             r.ReadWord();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (1 + kMen + kItems + kSteps));
}
BENCHMARK(BM_CheckedReaderDecode)->Unit(benchmark::kMicrosecond);

}  // namespace
