// One frame of the login stage (tick and draw of the stage, window painting
// and the present into a headless display) beside a plain 800x600 copy as
// the limit: once the bare stage, once the whole program's frame on the
// sample data with the login form drawn in its pictures and fonts; and dispatch throughput of
// 100,000 small messages through the received queue and the first-level table, beside a loop that
// only moves them through a deque.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/qel_game.h"
#include "foundation/text/common_ini.h"
#include "gui/text/qel_chinese_fonts.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "sampledata/sampledata.h"
#include "app/stage_ctrl.h"
#include "foundation/files/resource_paths.h"
#include "gui/qel_menu_handler.h"
#include "net/net_common.h"
#include "app/message_dispatcher.h"
#include "net/qel_commute.h"
#include "platform/display.h"
#include "platform/input_script.h"
#include "platform/surface.h"
#include "sampledata/startup_files.h"
#include "world/role/role.h"
#include "world/role/role_data_messages.h"

namespace {

struct LoginStage {
  std::string dir;
  Tqel_MenuHandler menu;
  std::unique_ptr<Tqel_StageCtrl> stage;
  LoginStage() {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_app").string() + "/";
    std::filesystem::create_directories(dir);
    sampledata::WriteLoginBackground(dir);
    qel_SharePath = dir;
    qel_VevivPath = dir;
    qel_MenuHandler = &menu;
    stage = std::make_unique<Tqel_StageCtrl>();
    stage->LeaveNewsStage();
  }
  ~LoginStage() {
    stage.reset();
    qel_MenuHandler = nullptr;
    std::filesystem::remove_all(dir);
  }
};

void BM_LoginStageFrame(benchmark::State& state) {
  LoginStage s;
  plat::Surface back(800, 600);
  plat::HeadlessDisplay display(800, 600);
  for (auto _ : state) {
    qel_NowTime += 20;
    s.stage->Tick();
    back.Fill(0);
    s.stage->Draw(back);
    qel_MenuHandler->PaintAll();
    display.Present(back.Pixels(), back.Pitch());
    benchmark::DoNotOptimize(display.LastFrame().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoginStageFrame)->Unit(benchmark::kMicrosecond);

// The program as main() starts it, on the sample data and a headless
// display: start-up, one key to leave the news picture, then login frames
// with the login form, its pictures and its texts drawn.
struct WholeProgram {
  std::string dir;
  std::unique_ptr<TForm1> form;
  plat::HeadlessDisplay* display = nullptr;
  uint32_t clock = 432000;
  std::filesystem::path savedCwd;

  WholeProgram() {
    dir = (std::filesystem::temp_directory_path() / "qel_bench_program").string() + "/";
    std::filesystem::remove_all(dir);
    sampledata::WriteAll(dir);
    // The program's log folder is made in the working folder, as for a
    // player's installation: the data folder, not where the bench started.
    savedCwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    plat::SetExeFolderForTest(dir);
    plat::SetSleeper([](uint32_t) {});  // the log files' creation pauses
    InitResourcePaths();
    InitCommonIni();
    QelGameStartup();
    InitChineseFonts();
    form = std::make_unique<TForm1>(
        [this](plat::WindowMode, std::string&) {
          auto d = std::make_unique<plat::HeadlessDisplay>(800, 600);
          display = d.get();
          return d;
        },
        [this] { return clock; });
    if (form->FormCreate({}) != TStartResult::Running) std::abort();
    Frame();
    plat::InputEvent key;
    key.kind = plat::InputEvent::Kind::KeyDown;
    key.key = ' ';
    display->QueueEvent(key);
    Frame();
    if (qel_StageCtrl->Stage() != kStageLogin) std::abort();
    Frame();
    if (const char* shot = std::getenv("QEL_BENCH_SHOT"))
      plat::SaveScreenshot(shot, display->LastFrame().data(), 800, 600, 1600);
  }
  ~WholeProgram() {
    form->FormDestroy();
    form.reset();
    ReleaseFonts();
    QelGameFinalize();
    plat::SetSleeper({});
    plat::SetExeFolderForTest("");
    std::filesystem::current_path(savedCwd);
    std::filesystem::remove_all(dir);
  }
  void Frame() {
    clock += 20;
    std::vector<plat::InputEvent> events;
    display->PumpEvents(events);
    form->DXTimer1Timer(events);
  }
};

void BM_LoginFrameWithForms(benchmark::State& state) {
  WholeProgram p;
  for (auto _ : state) {
    p.Frame();
    benchmark::DoNotOptimize(p.display->LastFrame().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LoginFrameWithForms)->Unit(benchmark::kMicrosecond);

void BM_LoginFrameCopyLimit(benchmark::State& state) {
  std::vector<uint16_t> a(800 * 600, 1), b(800 * 600);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 2);
    benchmark::DoNotOptimize(b.data());
  }
}
BENCHMARK(BM_LoginFrameCopyLimit)->Unit(benchmark::kMicrosecond);

constexpr int kMessages = 100000;

int g_handled = 0;
void Count(Tqel_StageCtrl&, int, TNetMsgReader& body) {
  g_handled += int(body.Remaining());
}

void BM_Dispatch100k(benchmark::State& state) {
  LoginStage s;
  // Small messages of listed codes, a few of them to an unlisted code.
  TMessageDispatcher& d = s.stage->Dispatcher();
  for (int c : {4, 6, 7, 20}) d.SetHandler(static_cast<uint8_t>(c), &Count);
  const int codes[] = {4, 6, 7, 20, 200};
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kMessages; ++i) {
      qel_Commute->FRecvCodes.push_back(codes[i % 5]);
      qel_Commute->FRecvBodies.push_back(std::string(12, 'b'));
    }
    state.ResumeTiming();
    s.stage->Tick();
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_Dispatch100k)->Unit(benchmark::kMillisecond);

// The same throughput through the real handlers of the role data and
// account messages, with a role to apply them to: the own role's refresh
// (159: the man record and the 879-byte attribute block), another role's
// data (29: read and passed over), another player leaving (5), and an
// unlisted code.
void BM_DispatchRealHandlers100k(benchmark::State& state) {
  LoginStage s;
  Tqel_Role role;
  qel_Role1 = &role;
  const std::string refresh(kEnterRecordSize + kAttributeBlockSize, '\0');
  std::string other(4 + 8 + 2 + kEnterRecordSize + kAttributeBlockSize, '\0');
  other[0] = 0x39;  // role id 12345, not the own one
  other[1] = 0x30;
  const std::string leaving("\x39\x30\x00\x00\x01", 5);
  const int codes[] = {159, 29, 5, 200};
  const std::string* bodies[] = {&refresh, &other, &leaving, &leaving};
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kMessages; ++i) {
      qel_Commute->FRecvCodes.push_back(codes[i % 4]);
      qel_Commute->FRecvBodies.push_back(*bodies[i % 4]);
    }
    state.ResumeTiming();
    s.stage->Tick();
  }
  qel_Role1 = nullptr;
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_DispatchRealHandlers100k)->Unit(benchmark::kMillisecond);

void BM_DequeOnly100k(benchmark::State& state) {
  std::deque<int> codes;
  std::deque<std::string> bodies;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kMessages; ++i) {
      codes.push_back(i % 5);
      bodies.push_back(std::string(12, 'b'));
    }
    state.ResumeTiming();
    int sum = 0;
    while (!codes.empty()) {
      std::string b = std::move(bodies.front());
      sum += codes.front() + int(b.size());
      codes.pop_front();
      bodies.pop_front();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_DequeOnly100k)->Unit(benchmark::kMillisecond);

}  // namespace
