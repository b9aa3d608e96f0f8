// Start-up of the whole client, headless, from the process start to its
// first frame of the login stage: the sample data folder, the client
// program beside it, an input script that leaves the news picture with a
// key, and "--frames 3" (the news frame, the key's frame, the first login
// frame), after which the client shuts down. The figure is the process's
// wall time, shutdown included, so it overstates the start-up a little.
// The client runs on its stepped clock, which never runs ahead of the wall
// clock: the three 100 ms pauses of the log files' creation (which wait
// between the files on purpose) still take their 300 ms of wall time, and
// the frame waits take none once the start-up has put the wall clock ahead.
// The figure besides the pauses is the whole run less those 300 ms. Every
// run starts a fresh process, so there is no warm peer: the goal is an
// absolute one (under 300 ms besides the pauses).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sampledata/sampledata.h"

extern char** environ;

namespace {

std::filesystem::path OwnFolder() {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::filesystem::current_path();
  buf[n] = '\0';
  return std::filesystem::path(buf).parent_path();
}

class StartupFolder {
 public:
  StartupFolder() {
    root_ =
        std::filesystem::temp_directory_path() / ("qel_bench_startup_" + std::to_string(getpid()));
    sampledata::WriteAll(root_.string());
    const std::filesystem::path client = OwnFolder() / "client";
    if (!std::filesystem::exists(client)) return;
    std::filesystem::copy_file(client, root_ / "client",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(root_ / "leave-news.txt") << "20 key Space\n";
    ready_ = true;
  }
  ~StartupFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  bool ready() const { return ready_; }

  // One run of the client; false when it did not end with status 0.
  bool Run() const {
    const std::string exe = (root_ / "client").string();
    const std::string script = (root_ / "leave-news.txt").string();
    std::vector<std::string> args = {exe, "--stepped-clock", "--script", script, "--frames", "3"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The client finds its data beside itself and writes its logs there.
    posix_spawn_file_actions_addchdir_np(&actions, root_.c_str());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  std::filesystem::path root_;
  bool ready_ = false;
};

void BM_StartupToLoginFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const StartupFolder folder;
  if (!folder.ready()) {
    state.SkipWithError("the client program is not built beside the benchmark");
    return;
  }
  // The log files' three pauses of 100 ms, in wall time.
  constexpr double kLogPausesMs = 300.0;
  double besidePausesMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!folder.Run()) {
      state.SkipWithError("the client did not start and stop cleanly");
      return;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    besidePausesMs = took.count() * 1000.0 - kLogPausesMs;
  }
  state.counters["besides_pauses_ms"] = besidePausesMs;
}
BENCHMARK(BM_StartupToLoginFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
